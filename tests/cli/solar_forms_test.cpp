// The solar and light figures as the command line and a batch take and write them: the
// published NFRC 200 check through the maker's unit figures, the refusals naming the pane and
// value in both languages, and output left alone where nobody asks for them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../case_name.h"
#include "calc/unit_evaluation.h"
#include "cli_test_support.h"
#include "text/batch/json_unit_line.h"
#include "text/notation/notation_line.h"
#include "text/notation/notation_writer.h"
#include "text/outputs/result_output.h"

namespace {

using case_listing::operator<<;

// Two 3.048 mm panes around 12.7 mm of air. All four surfaces are given 0.84, so none falls back
// to the clear-glass emissivity. The figures after --unit-optics are tau_e of the whole unit and
// then one absorptance per pane, outer pane first: 0.703296 + 0.096490 + 0.072257 is about 0.872,
// within the limit of 1.
const std::vector<std::string> kPublishedNfrcDouble = {"3.048/12.7A/3.048",
                                                       "--coat",
                                                       "1=0.84",
                                                       "--coat",
                                                       "2=0.84",
                                                       "--coat",
                                                       "3=0.84",
                                                       "--coat",
                                                       "4=0.84",
                                                       "--unit-optics",
                                                       "0.703296,0.096489921212,0.072256758809",
                                                       "--json"};

TEST(SolarForms, PublishedNfrc200DoubleThroughTheMakersFigures) {
    const CalcRun run = RunWith(kPublishedNfrcDouble);
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json line = nlohmann::json::parse(run.out);
    // A computed result, so it is held to the published figure within 1e-4. tau_e below is only
    // passed through and must come back exactly as typed.
    EXPECT_NEAR(line["SHGC NFRC 200"].get<double>(), 0.763304, 1e-4);
    EXPECT_EQ(line["optics"]["tau_e"].get<double>(), 0.703296);
    // --unit-optics carries solar figures only, so the light transmittance has no source and stays
    // null while tau_e beside it is filled.
    EXPECT_TRUE(line["optics"]["tau_v"].is_null());
    // A surface named by --coat counts as coated even at 0.84. The unit figures are enough for the
    // SHGC but do not describe the single panes, so the optics note still asks for pane 1's data.
    // English comes first, then the Chinese sentence after a semicolon.
    EXPECT_EQ(line["notes"]["optics"],
              "pane 1 is coated: give its optical data from the maker's data sheet"
              "; 第 1 片玻璃有镀膜：请按厂家数据表给出其光学数据");
}

TEST(SolarForms, CommandLineAndBatchLineGiveTheSameBytes) {
    // The six values of --optics run tau_e, rho_e, rho_e_back, tau_v, rho_v, rho_v_back, as the
    // keys of the batch line below show. Swapping two of them in either place would make the
    // outputs differ.
    const CalcRun alone = RunWith({"6/12A/6", "--coat", "2=0.04", "--optics",
                                   "1=0.42,0.33,0.28,0.70,0.06,0.05", "--json", "--detail"});
    // The same unit as a batch line. Emissivities are listed by surface, so the second entry,
    // 0.04, stands for --coat 2=0.04, and the null in optics says that pane 2 has no data of its
    // own.
    const std::string line =
        R"({"panes":[6,6],"gaps":[{"width":12,"gas":"air"}],"emissivity":[0.837,0.04,0.837,0.837],)"
        R"("optics":[{"tau_e":0.42,"rho_e":0.33,"rho_e_back":0.28,"tau_v":0.70,"rho_v":0.06,)"
        R"("rho_v_back":0.05},null]})";
    // With "-" as the batch file the units are read from standard input, here the second argument
    // of RunWith, one JSON object per line.
    const CalcRun batch = RunWith({"--batch", "-", "--json", "--detail"}, line + "\n");
    ASSERT_EQ(alone.status, 0) << alone.err;
    EXPECT_EQ(alone.out, batch.out);
    const nlohmann::json json = nlohmann::json::parse(alone.out);
    // Equal bytes alone would also hold if both forms left the solar results out, so these two
    // checks make sure that the figures and their detail are really there. Pane 2 without data
    // does not block them, since it is uncoated.
    EXPECT_TRUE(json["g EN 410"].is_number());
    EXPECT_TRUE(json["detail"]["SHGC NFRC 200"]["surface_temperatures_C"].is_array());
}

TEST(SolarForms, NoDataNamesThePaneAndLeavesEveryResultNull) {
    // Surface 3 is the outer face of pane 2, because each pane has two surfaces counted from
    // outside. That is why the notes below name pane 2. --solar asks for the figures without
    // giving any data.
    const CalcRun run = RunWith({"6/12A/6", "--coat", "3=0.04", "--solar", "--json"});
    // Lacking optical data is not a refusal: the run still ends with 0 and the reason goes into
    // the notes.
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json line = nlohmann::json::parse(run.out);
    for (const char* name :
         {"g EN 410", "g JGJ/T 151", "g ISO 15099", "SHGC NFRC 200", "SC JGJ/T 151"}) {
        EXPECT_TRUE(line[name].is_null()) << name;
        EXPECT_EQ(line["notes"][name],
                  "pane 2 is coated: give its optical data from the maker's data sheet"
                  "; 第 2 片玻璃有镀膜：请按厂家数据表给出其光学数据");
    }
    // The whole optics object is null here. With unit figures, as in the first test, it is an
    // object in which only the unknown members are null.
    EXPECT_TRUE(line["optics"].is_null());
}

// One refused command line. The message is a fragment to be found in the error text, so a case may
// quote just the part that matters to it.
struct Refusal {
    const char* name;
    std::vector<std::string> args;
    const char* message;
};

class SolarRefusal : public testing::TestWithParam<Refusal> {};

TEST_P(SolarRefusal, NamesThePaneAndTheValueInBothLanguages) {
    const CalcRun run = RunWith(GetParam().args);
    // Status 2 marks a command line that was refused before any result; a batch with a failed line
    // ends with 1 instead.
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
}

// Most cases break one rule only. In tau_plus_rho_back the front sum 0.6 + 0.1 passes and the back
// sum 0.6 + 0.5 = 1.1 fails. In absorptance_negative the total 0.5 + 0.3 - 0.1 = 0.7 would pass,
// so only the range check of the single value can refuse it. In value_above_one tau_e + rho_e is
// 1.7 as well, which shows that the range of a value is reported before the sums.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, SolarRefusal,
    testing::Values(
        Refusal{"value_above_one",
                {"6/12A/6", "--optics", "2=0.5,1.2,0.1,0.7,0.1,0.1"},
                "pane 2's optical data: rho_e must be 0 to 1, got 1.2 (第 2 片玻璃的光学数据："},
        Refusal{"tau_plus_rho_back",
                {"6/12A/6", "--optics", "1=0.6,0.1,0.5,0.7,0.1,0.1"},
                "pane 1's optical data: tau_e + rho_e_back must be at most 1, got 1.1"},
        Refusal{"light_sum",
                {"6/12A/6", "--optics", "1=0.6,0.1,0.1,0.7,0.4,0.1"},
                "tau_v + rho_v must be at most 1, got 1.1"},
        Refusal{"not_six", {"6/12A/6", "--optics", "1=0.6,0.1"}, "all six values of pane P"},
        Refusal{"pane_beyond",
                {"6/12A/6", "--optics", "3=0.6,0.1,0.1,0.7,0.1,0.1"},
                "optical data for pane 3, but the unit has 2 panes (给出了第 3 片"},
        Refusal{"pane_twice",
                {"6/12A/6", "--optics", "1=0.6,0.1,0.1,0.7,0.1,0.1", "--optics",
                 "1=0.6,0.1,0.1,0.7,0.1,0.1"},
                "pane 1's optical data are given twice"},
        Refusal{"absorptances_short",
                {"6/12A/6", "--unit-optics", "0.5,0.3"},
                "give tau_e and one absorptance per pane (2), got 1 absorptances"},
        Refusal{"unit_sum",
                {"6/12A/6", "--unit-optics", "0.5,0.3,0.4"},
                "tau_e and the absorptances must add up to at most 1, got 1.2 ("},
        Refusal{"absorptance_negative",
                {"6/12A/6", "--unit-optics", "0.5,0.3,-0.1"},
                "the absorptance of pane 2 must be 0 to 1, got -0.1"},
        Refusal{"frame_without_window",
                {"6/12A/6", "--frame-absorptance", "0.5"},
                "the frame's solar absorptance needs a window"}),
    [](const testing::TestParamInfo<Refusal>& info) { return info.param.name; });

TEST(SolarForms, BatchRefusalsNameTheKey) {
    // The members without their braces, so that each line below can add one faulty key and close
    // the object itself.
    const std::string unit =
        R"("panes":[6,6],"gaps":[{"width":12,"gas":"air"}],"emissivity":[0.837,0.837,0.837,0.837])";
    const std::string input =
        "{" + unit + R"(,"optics":[null]})" + "\n{" + unit + R"(,"optics":[null,{"tau_e":0.4}]})" +
        "\n{" + unit + R"(,"solar":"yes"})" + "\n{" + unit +
        R"(,"unit_optics":{"tau_e":0.4,"absorptance":[0.1,0.1],"x":1}})" + "\n";
    const CalcRun run = RunWith({"--batch", "-", "--json"}, input);
    const std::vector<std::string> lines = SplitLines(run.out);
    // A refused line still gives one output line in its own place, so the index here is the number
    // of the input line, counted from 0.
    ASSERT_EQ(lines.size(), 4u) << run.out;
    EXPECT_NE(lines[0].find("optics must have one entry per pane (2)"), std::string::npos);
    // The search runs over the raw JSON output, where quotes inside the error text are escaped;
    // hence the backslashes in the raw string. The key optics[1] counts from 0 and means pane 2.
    EXPECT_NE(lines[1].find(R"(optics[1]: missing field \"rho_e\")"), std::string::npos)
        << lines[1];
    EXPECT_NE(lines[2].find("solar must be true or false"), std::string::npos);
    EXPECT_NE(lines[3].find(R"(unit_optics: unknown field \"x\")"), std::string::npos) << lines[3];
}

TEST(SolarForms, CsvColumnsComeWithSolarAndAreRefusedWithoutIt) {
    const std::string line =
        R"({"panes":[6,6],"gaps":[{"width":12,"gas":"air"}],"emissivity":[0.837,0.837,0.837,0.837],"solar":true})";
    const CalcRun without = RunWith({"--batch", "-", "--csv"}, line + "\n");
    // A line's own "solar":true cannot add columns to a CSV batch, so the line is refused with the
    // option that would.
    EXPECT_NE(without.out.find("need --solar on the command line"), std::string::npos);
    const CalcRun with = RunWith({"--batch", "-", "--csv", "--solar"}, line + "\n");
    EXPECT_EQ(with.status, 0) << with.err;
    // The columns do not depend on the unit: A1 to A5 cover the largest unit of five panes, and
    // the two window columns appear though this line has no window.
    EXPECT_NE(with.out.find(
                  "tau_v,rho_v,tau_e,rho_e,A1,A2,A3,A4,A5,g EN 410,g JGJ/T 151,"
                  "g ISO 15099,SHGC NFRC 200,SC JGJ/T 151,window tau_v,window g JGJ/T 151,error\n"),
              std::string::npos);
    // The clear double's g EN 410 after its optics and two absorptances, three panes' cells empty.
    EXPECT_NE(with.out.find(",0.16822437386552305,0.12339991323229246,,,,0.6960245345197149,"),
              std::string::npos)
        << with.out;
}

// A page link and a batch line written from a unit with solar data read back to the same
// figures: what the notation and the line write is all that the unit asked.
TEST(SolarForms, NotationAndLineWriteTheRequestBack) {
    // Both kinds of optical data, for one pane and for the whole unit, stand together with a
    // window and a frame absorptance, so one round trip covers them all.
    const UnitReading reading = ReadJsonUnit(
        R"({"panes":[6,6],"gaps":[{"width":12,"gas":"air"}],"emissivity":[0.837,0.04,0.837,0.837],)"
        R"("optics":[{"tau_e":0.42,"rho_e":0.33,"rho_e_back":0.28,"tau_v":0.7,"rho_v":0.06,)"
        R"("rho_v_back":0.05},null],"unit_optics":{"tau_e":0.38,"absorptance":[0.31,0.04]},)"
        R"("window":{"width_mm":1230,"height_mm":1480,"frame_mm":132,"frame_u_W_m2K":0.96,)"
        R"("psi_W_mK":0.06},"frame_absorptance":0.5})");
    ASSERT_TRUE(reading.ok()) << reading.error;
    const std::string notation = NotationLineText(WriteUnitNotation(reading.unit));
    // Surfaces at 0.837 are clear glass and get no --coat, and 0.70 would be written as 0.7. The
    // options come in a fixed order, and --solar is not written because the data already ask for
    // the figures.
    EXPECT_EQ(notation,
              "6/12A/6 --coat 2=0.04 --window 1230,1480 --frame 132 --frame-u 0.96 --psi 0.06 "
              "--optics 1=0.42,0.33,0.28,0.7,0.06,0.05 --unit-optics 0.38,0.31,0.04 "
              "--frame-absorptance 0.5");
    // Results are compared rather than units: a figure lost or changed on the way would show in
    // the JSON as soon as the calculation uses it.
    const std::string expected = ResultJson(EvaluateUnit(reading.unit), ".");
    const UnitReading fromNotation = ReadNotationLine(notation);
    ASSERT_TRUE(fromNotation.ok()) << fromNotation.error;
    EXPECT_EQ(ResultJson(EvaluateUnit(fromNotation.unit), "."), expected);
    const UnitReading fromLine = ReadJsonUnit(WriteJsonUnit(reading.unit));
    ASSERT_TRUE(fromLine.ok()) << fromLine.error;
    EXPECT_EQ(ResultJson(EvaluateUnit(fromLine.unit), "."), expected);

    // With no optical data, SolarWanted is the only trace of the request, so the notation must
    // spell it out as --solar.
    GlazingUnit plain = DefaultUnit();
    plain.SolarWanted = true;
    EXPECT_EQ(NotationLineText(WriteUnitNotation(plain)), "6/12A/6 --coat 2=0.04 --solar");
    EXPECT_TRUE(ReadNotationLine("6/12A/6 --solar").unit.SolarWanted);
}

}  // namespace
