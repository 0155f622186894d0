// Tilt, indoor film and own conditions through every text form: the batch line, the notation
// line, the command line and the result outputs.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "../case_name.h"
#include "calc/unit_evaluation.h"
#include "cli_test_support.h"
#include "text/batch/batch_line.h"
#include "text/batch/json_unit_line.h"
#include "text/notation/notation_line.h"
#include "text/numbers/shortest_number.h"
#include "text/outputs/result_output.h"

namespace {

using case_listing::operator<<;

// The note is expected word for word by the JSON and table tests below. A tilt of 20 is none of
// the three angles it lists, so it brings the note out. GB/T 22476 and ISO 10292 are expected to
// give this same text, although it names EN 673 alone.
const std::string kNoValue =
    "EN 673 gives gas-space convection for 0°, 45° and 90° only; EN 673 只给出 0°、45° 和 90° "
    "倾角的气体间隔层对流换热";
// One key with its value, without the braces of the line around it, for use with DefaultLineWith.
// Its last character must stay the closing brace of the conditions object, because the
// conditions_extra case cuts off exactly one character to slip in another key.
const std::string kConditions =
    R"("conditions":{"indoor_C":20,"outdoor_C":-10,"indoor_convective_W_m2K":3.6,)"
    R"("outdoor_convective_W_m2K":20,"room_emissivity":0.9})";

// The default unit's line with more keys before its closing brace.
std::string DefaultLineWith(const std::string& keys) {
    // The last character of kDefaultUnitLine has to be its closing brace, with no line feed after
    // it, since one character is dropped unseen. With keys "tilt":20 the line ends in ,"tilt":20}
    // and stays one JSON object.
    return kDefaultUnitLine.substr(0, kDefaultUnitLine.size() - 1) + "," + keys + "}";
}

// Compares the tilt, the film mode and the own conditions, not the glass or the gaps. The numbers
// are compared exactly, so a form that rounded them would fail. The ASSERT leaves only this
// helper; the calling test goes on.
void ExpectSamePosition(const GlazingUnit& actual, const GlazingUnit& expected) {
    EXPECT_EQ(actual.Tilt, expected.Tilt);
    EXPECT_EQ(actual.IndoorFilmMode, expected.IndoorFilmMode);
    ASSERT_EQ(actual.Custom.has_value(), expected.Custom.has_value());
    // Past the ASSERT both sides are known to agree, so an empty expected value means an empty
    // actual one, and there is nothing to dereference.
    if (!expected.Custom) return;
    const CustomConditions& a = *actual.Custom;
    const CustomConditions& e = *expected.Custom;
    EXPECT_EQ(a.IndoorTemperature, e.IndoorTemperature);
    EXPECT_EQ(a.OutdoorTemperature, e.OutdoorTemperature);
    EXPECT_EQ(a.IndoorConvection, e.IndoorConvection);
    // With a computed film the word "computed" stands in the text where the coefficient would be,
    // so the number cannot come back from it and is not compared.
    if (e.IndoorConvection == IndoorFilm::Standard) {
        EXPECT_EQ(a.IndoorConvectiveCoefficient, e.IndoorConvectiveCoefficient);
    }
    EXPECT_EQ(a.OutdoorConvectiveCoefficient, e.OutdoorConvectiveCoefficient);
    EXPECT_EQ(a.RoomEmissivity, e.RoomEmissivity);
}

// Units placed and conditioned in every way the forms can say, each written to both forms and
// read back.
std::vector<GlazingUnit> PlacedUnits() {
    // The position in this list matters: the test of the written forms picks units 1, 2 and 3 by
    // index and expects the tilts 20, 45 and 90 there. Append new tilts at the end, or change
    // those expectations with them.
    std::vector<GlazingUnit> units;
    // Both ends of the accepted range, 0 and 180, are included, and 127.25 checks that a fraction
    // survives the text.
    for (const double tilt : {0.0, 20.0, 45.0, 90.0, 127.25, 180.0}) {
        GlazingUnit unit = DefaultUnit();
        unit.Tilt = tilt;
        units.push_back(unit);
    }
    units[1].IndoorFilmMode = IndoorFilm::Computed;
    // The same values as kConditions, in the order indoor air, outdoor air, indoor coefficient,
    // indoor film, outdoor coefficient, room emissivity. The film mode sits between the two
    // coefficients, unlike in the notation, where "computed" replaces the indoor number.
    units[2].Custom = CustomConditions{20, -10, 3.6, IndoorFilm::Standard, 20, 0.9};
    // An indoor coefficient of 0 is refused when it is given as a number, but here the film is
    // computed and the 0 is never written. The outdoor coefficient 1000 and the emissivity 1 are
    // the highest values accepted.
    units[3].Custom = CustomConditions{-5.5, 35.25, 0, IndoorFilm::Computed, 1000, 1};
    units[4].IndoorFilmMode = IndoorFilm::Computed;
    // The unit's own film is computed while the conditions state a standard one, so a form that
    // mixed up the two settings would fail here. The air temperatures sit on both limits, 100 and
    // -100.
    units[4].Custom = CustomConditions{100, -100, 1e-3, IndoorFilm::Standard, 7.7, 0.05};
    return units;
}

TEST(PositionForms, BatchLineAndNotationRoundTrip) {
    for (const GlazingUnit& unit : PlacedUnits()) {
        // This line is the reference for the whole round: it is read back itself, and the
        // notation's unit has to produce it again.
        const std::string line = WriteJsonUnit(unit);
        const UnitReading fromLine = ReadJsonUnit(line);
        // A failed read ends the test here, since comparing the fields of a unit that was not read
        // would only add noise. The message shows the text that failed.
        ASSERT_TRUE(fromLine.ok()) << line << ": " << fromLine.error;
        ExpectSamePosition(fromLine.unit, unit);

        const std::string notation = NotationLineText(WriteUnitNotation(unit));
        const UnitReading fromNotation = ReadNotationLine(notation);
        ASSERT_TRUE(fromNotation.ok()) << notation << ": " << fromNotation.error;
        ExpectSamePosition(fromNotation.unit, unit);
        // ExpectSamePosition leaves out the glass, gaps and coatings. Writing the notation's unit
        // as a batch line compares whatever that line holds, so the two forms must describe the
        // same unit.
        EXPECT_EQ(WriteJsonUnit(fromNotation.unit), line);
    }
}

TEST(PositionForms, WrittenOnlyWhereTheyDifferFromTheWindowsRating) {
    // The default unit is upright with a standard indoor film and no own conditions, so neither
    // form mentions any of the three.
    EXPECT_EQ(WriteJsonUnit(DefaultUnit()), kDefaultUnitLine);
    EXPECT_EQ(NotationLineText(WriteUnitNotation(DefaultUnit())), "6/12A/6 --coat 2=0.04");
    const std::vector<GlazingUnit> units = PlacedUnits();
    // Tilt and film both differ from the default here, and the tilt comes first. It is written as
    // 20, without decimals.
    EXPECT_EQ(NotationLineText(WriteUnitNotation(units[1])),
              "6/12A/6 --coat 2=0.04 --tilt 20 --indoor-film computed");
    // This unit has a tilt of 90, the default, so no --tilt appears although the conditions are
    // written. The third value is the word "computed", not the 0 held in the unit.
    EXPECT_EQ(NotationLineText(WriteUnitNotation(units[3])),
              "6/12A/6 --coat 2=0.04 --conditions -5.5,35.25,computed,1000,1");
    // The expected line fixes the order of the keys, tilt before conditions, and the spelling of
    // the numbers. There is no indoor_film key because the unit's own film is standard.
    EXPECT_EQ(WriteJsonUnit(units[2]), DefaultLineWith(R"("tilt":45,)" + kConditions));
}

TEST(PositionForms, NotationLineTakesBothSpellingsOfEachOption) {
    // Mixes the equals sign with a separate value, puts --tilt before --coat and uses a tab
    // between two options, so the reader may rely neither on one order nor on single spaces.
    const UnitReading reading = ReadNotationLine(
        "6/16Ar90/6 --tilt=20 --coat 2=0.04\t--indoor-film computed "
        "--conditions=20,-10,3.6,20,0.9");
    ASSERT_TRUE(reading.ok()) << reading.error;
    EXPECT_EQ(reading.unit.Tilt, 20.0);
    // Surfaces are counted from 1 in the notation and from 0 in the array, so --coat 2=0.04 lands
    // at index 1.
    EXPECT_EQ(reading.unit.SurfaceEmissivity[1], 0.04);
    EXPECT_EQ(reading.unit.IndoorFilmMode, IndoorFilm::Computed);
    // Has to stop the test when the conditions are empty, because the next line dereferences them.
    ASSERT_TRUE(reading.unit.Custom);
    EXPECT_EQ(reading.unit.Custom->OutdoorTemperature, -10.0);
}

// One refused input for either reader: a notation line in the first suite, a batch line in the
// second. The name becomes the end of the test's name, so it must be unique within its suite and
// hold only letters, digits and underscores.
struct RefusalCase {
    const char* name;
    std::string input;
    std::string message;
};

class NotationRefusals : public testing::TestWithParam<RefusalCase> {};

TEST_P(NotationRefusals, SayWhatIsWrong) {
    const UnitReading reading = ReadNotationLine(GetParam().input);
    // The whole message is compared, so a change of wording in either language has to be made here
    // as well.
    EXPECT_EQ(reading.error, GetParam().message);
}

// Text that cannot be read is refused with the option and the text quoted; a number that reads but
// lies out of range is refused by the name of the quantity. The cases sit at or just past the
// limits: 180.5 degrees, -100.5 °C, a coefficient of 0 or 1000.5, an emissivity of 0. A decimal
// comma, as in 20,5, is not a number, "Computed" fails for its capital, and "computed" is accepted
// for the indoor coefficient but not for the outdoor one.
INSTANTIATE_TEST_SUITE_P(
    Options, NotationRefusals,
    testing::Values(
        RefusalCase{"tilt_range", "6/12A/6 --tilt 180.5",
                    "tilt must be 0 to 180 degrees from horizontal, got 180.5 (倾角必须在 0 到 180 "
                    "度之间，输入为 180.5)"},
        RefusalCase{"tilt_negative", "6/12A/6 --tilt -1",
                    "tilt must be 0 to 180 degrees from horizontal, got -1 (倾角必须在 0 到 180 "
                    "度之间，输入为 -1)"},
        RefusalCase{"tilt_word", "6/12A/6 --tilt steep",
                    "--tilt 'steep' is not a number of degrees from horizontal (e.g. --tilt 20) "
                    "(--tilt 'steep' 不是与水平面夹角的度数，例如 --tilt 20)"},
        RefusalCase{"tilt_comma", "6/12A/6 --tilt 20,5",
                    "--tilt '20,5' is not a number of degrees from horizontal (e.g. --tilt 20) "
                    "(--tilt '20,5' 不是与水平面夹角的度数，例如 --tilt 20)"},
        RefusalCase{"tilt_missing", "6/12A/6 --tilt",
                    "--tilt needs DEGREES (e.g. --tilt 20) (--tilt 缺少取值，应为 DEGREES (e.g. "
                    "--tilt 20))"},
        RefusalCase{"tilt_twice", "6/12A/6 --tilt 20 --tilt 30",
                    "--tilt is given twice (--tilt 给了两次)"},
        RefusalCase{"film", "6/12A/6 --indoor-film Computed",
                    "--indoor-film must be standard or computed, got 'Computed' (--indoor-film "
                    "须为 standard 或 computed，输入为 'Computed')"},
        RefusalCase{"conditions_four", "6/12A/6 --conditions 20,-10,3.6,20",
                    "--conditions '20,-10,3.6,20' is not "
                    "INDOOR_C,OUTDOOR_C,INDOOR_H|computed,OUTDOOR_H,ROOM_EMISSIVITY (e.g. "
                    "--conditions 20,-10,3.6,20,0.9) (--conditions '20,-10,3.6,20' "
                    "须为室内气温、室外气温、室内对流换热系数或 "
                    "computed、室外对流换热系数、室内环境发射率，例如 20,-10,3.6,20,0.9)"},
        RefusalCase{"conditions_computed_outdoors", "6/12A/6 --conditions 20,-10,3.6,computed,0.9",
                    "--conditions '20,-10,3.6,computed,0.9' is not "
                    "INDOOR_C,OUTDOOR_C,INDOOR_H|computed,OUTDOOR_H,ROOM_EMISSIVITY (e.g. "
                    "--conditions 20,-10,3.6,20,0.9) (--conditions '20,-10,3.6,computed,0.9' "
                    "须为室内气温、室外气温、室内对流换热系数或 "
                    "computed、室外对流换热系数、室内环境发射率，例如 20,-10,3.6,20,0.9)"},
        RefusalCase{"equal_air", "6/12A/6 --conditions 20,20,3.6,20,0.9",
                    "conditions: indoor and outdoor air must differ, both are 20 °C "
                    "(自定义条件：室内外气温不能相同，均为 20 °C)"},
        RefusalCase{"cold", "6/12A/6 --conditions 20,-100.5,3.6,20,0.9",
                    "conditions: outdoor air must be -100 to 100 °C, got -100.5 °C "
                    "(自定义条件：室外气温必须在 -100 到 100 °C 之间，输入为 -100.5 °C)"},
        RefusalCase{
            "indoor_film_zero", "6/12A/6 --conditions 20,-10,0,20,0.9",
            "conditions: indoor convective coefficient must be above 0 and at most 1000 W/(m²·K), "
            "got 0 (自定义条件：室内对流换热系数必须大于 0 且不大于 1000 W/(m²·K)，输入为 0)"},
        RefusalCase{"outdoor_film_high", "6/12A/6 --conditions 20,-10,3.6,1000.5,0.9",
                    "conditions: outdoor convective coefficient must be above 0 and at most 1000 "
                    "W/(m²·K), got 1000.5 (自定义条件：室外对流换热系数必须大于 0 且不大于 1000 "
                    "W/(m²·K)，输入为 1000.5)"},
        RefusalCase{"room_emissivity", "6/12A/6 --conditions 20,-10,3.6,20,0",
                    "conditions: room emissivity must be above 0 and at most 1, got 0 "
                    "(自定义条件：室内环境发射率必须大于 0 且不大于 1，输入为 0)"}),
    [](const auto& info) { return std::string(info.param.name); });

// A suite of its own, because a parameterized test runs every case of its suite and these inputs
// need the JSON reader instead of the notation reader.
class BatchLineRefusals : public testing::TestWithParam<RefusalCase> {};

TEST_P(BatchLineRefusals, SayWhatIsWrong) {
    const UnitReading reading = ReadJsonUnit(GetParam().input);
    EXPECT_EQ(reading.error, GetParam().message);
}

// Faults of shape, such as a wrong type or a missing or unknown key, are told in English with the
// JSON value quoted as written. Range faults carry the same two-language text as the notation
// line. The string "20" is not turned into a number, and null is refused instead of being taken as
// a key left out. The conditions_extra case cuts the closing brace off kConditions, then adds
// ,"solar_W_m2":0 and a new brace.
INSTANTIATE_TEST_SUITE_P(
    Keys, BatchLineRefusals,
    testing::Values(
        RefusalCase{"tilt_text", DefaultLineWith(R"("tilt":"20")"),
                    R"(tilt is not a finite number: "20")"},
        RefusalCase{"tilt_null", DefaultLineWith(R"("tilt":null)"),
                    "tilt is not a finite number: null"},
        RefusalCase{"tilt_range", DefaultLineWith(R"("tilt":181)"),
                    "tilt must be 0 to 180 degrees from horizontal, got 181 (倾角必须在 0 到 180 "
                    "度之间，输入为 181)"},
        RefusalCase{"film", DefaultLineWith(R"("indoor_film":"calculated")"),
                    R"(indoor_film must be "standard" or "computed", got "calculated")"},
        RefusalCase{"conditions_array", DefaultLineWith(R"("conditions":[20,-10,3.6,20,0.9])"),
                    R"("conditions" must be an object)"},
        RefusalCase{"conditions_missing",
                    DefaultLineWith(R"("conditions":{"indoor_C":20,"outdoor_C":-10,)"
                                    R"("indoor_convective_W_m2K":3.6,)"
                                    R"("outdoor_convective_W_m2K":20})"),
                    R"(conditions: missing field "room_emissivity")"},
        RefusalCase{
            "conditions_extra",
            DefaultLineWith(kConditions.substr(0, kConditions.size() - 1) + R"(,"solar_W_m2":0})"),
            R"(conditions: unknown field "solar_W_m2")"},
        RefusalCase{"conditions_indoor_word",
                    DefaultLineWith(R"("conditions":{"indoor_C":20,"outdoor_C":-10,)"
                                    R"("indoor_convective_W_m2K":"auto",)"
                                    R"("outdoor_convective_W_m2K":20,"room_emissivity":0.9})"),
                    R"(conditions.indoor_convective_W_m2K must be a number or "computed", )"
                    R"(got "auto")"},
        RefusalCase{
            "conditions_outdoor_word",
            DefaultLineWith(R"("conditions":{"indoor_C":20,"outdoor_C":-10,)"
                            R"("indoor_convective_W_m2K":3.6,)"
                            R"("outdoor_convective_W_m2K":"computed","room_emissivity":0.9})"),
            R"(conditions.outdoor_convective_W_m2K is not a finite number: "computed")"},
        RefusalCase{"conditions_equal",
                    DefaultLineWith(R"("conditions":{"indoor_C":-10,"outdoor_C":-10,)"
                                    R"("indoor_convective_W_m2K":3.6,)"
                                    R"("outdoor_convective_W_m2K":20,"room_emissivity":0.9})"),
                    "conditions: indoor and outdoor air must differ, both are -10 °C "
                    "(自定义条件：室内外气温不能相同，均为 -10 °C)"},
        RefusalCase{"conditions_hot",
                    DefaultLineWith(R"("conditions":{"indoor_C":101,"outdoor_C":-10,)"
                                    R"("indoor_convective_W_m2K":3.6,)"
                                    R"("outdoor_convective_W_m2K":20,"room_emissivity":0.9})"),
                    "conditions: indoor air must be -100 to 100 °C, got 101 °C "
                    "(自定义条件：室内气温必须在 -100 到 100 °C 之间，输入为 101 °C)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PositionResults, JsonHoldsNullsWithTheirReasonAndCustomBesideTheSix) {
    // A tilt of 20 makes three standards go without a value, while the result as a whole still
    // counts as ok. WithMakeUp is asked for because the checks below read the "detail" key.
    const UnitResults results =
        EvaluateUnit(ReadJsonUnit(DefaultLineWith(R"("tilt":20,)" + kConditions)).unit,
                     ResultDetail::WithMakeUp);
    ASSERT_TRUE(results.ok()) << results.error;
    // The ordered type is needed: plain nlohmann::json sorts its keys, and the comparison of their
    // order below would then say nothing about the output.
    const auto json = nlohmann::ordered_json::parse(ResultJson(results, "."));
    std::vector<std::string> keys;
    for (const auto& item : json.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"GB/T 22476", "ISO 10292", "EN 673", "JGJ/T 151",
                                              "ISO 15099", "NFRC 100", "Custom", "clipboard",
                                              "labels", "notes", "detail"}));
    // Each standard without a value appears three times, as a null result, a note with the reason
    // and a null detail, so a reader of the JSON finds the keys in place either way.
    for (const char* simplified : {"GB/T 22476", "ISO 10292", "EN 673"}) {
        EXPECT_TRUE(json.at(simplified).is_null());
        EXPECT_EQ(json.at("notes").at(simplified), kNoValue);
        EXPECT_TRUE(json.at("detail").at(simplified).is_null());
    }
    // Exactly three, so no standard that did compute carries a note.
    EXPECT_EQ(json.at("notes").size(), 3u);
    EXPECT_EQ(json.at("JGJ/T 151").get<double>(), results.uValue[JgjT151]);
    EXPECT_EQ(json.at("Custom").get<double>(), *results.custom);
    // The window's rule: a value missing, nothing copied.
    EXPECT_EQ(json.at("clipboard"), "");
    // Label 1 belongs to EN 673, the second of the four standards that have a label. Its missing
    // value also empties the whole clipboard checked above, not just its own line.
    EXPECT_EQ(json.at("labels").at(1), "U = n/a");
    const auto& custom = json.at("detail").at("Custom");
    EXPECT_EQ(custom.at("indoor_air_C"), 20);
    EXPECT_EQ(custom.at("outdoor_air_C"), -10);
    EXPECT_EQ(custom.at("tilt"), 20);
    // The film comes from the conditions, where the indoor coefficient is the number 3.6 and not
    // "computed".
    EXPECT_EQ(custom.at("indoor_film"), "standard");
    // The unit's tilt applies to the rated standards as well as to the own conditions.
    EXPECT_EQ(json.at("detail").at("NFRC 100").at("tilt"), 20);
}

TEST(PositionResults, TableAndCsvShowTheMissingValues) {
    // The unit asks for a computed film while kConditions gives a number for it, so the output
    // must show each film with the result it belongs to.
    const UnitResults results = EvaluateUnit(
        ReadJsonUnit(DefaultLineWith(R"("tilt":20,"indoor_film":"computed",)" + kConditions)).unit,
        ResultDetail::WithMakeUp);
    ASSERT_TRUE(results.ok()) << results.error;
    // Asks for a decimal comma; the Custom value expected below is formatted with the same
    // separator.
    const std::string table = ResultTable(results, ",");
    EXPECT_NE(table.find("EN 673        n/a (" + kNoValue + ")\n"), std::string::npos) << table;
    EXPECT_NE(table.find("\nCustom        " + FixedDecimals(*results.custom, ",") + "\n"),
              std::string::npos)
        << table;
    EXPECT_NE(table.find("EN 673:       U = n/a\n"), std::string::npos) << table;
    EXPECT_NE(table.find("\nEN 673: no value\n"), std::string::npos) << table;
    EXPECT_NE(table.find("\nCustom: "), std::string::npos) << table;
    // The film here is the one of the conditions. The next check finds the same sentence with
    // "computed", which comes from the unit's own setting.
    EXPECT_NE(table.find("indoor air 20 C, outdoor air -10 C\n  Tilt 20 degrees from horizontal, "
                         "indoor film standard\n"),
              std::string::npos)
        << table;
    EXPECT_NE(table.find("  Tilt 20 degrees from horizontal, indoor film computed\n"),
              std::string::npos);

    // Header and row are asked for separately, so both calls need the same last two arguments, 2
    // and true, or their cells would not line up.
    const std::vector<std::string> header = CsvRecords(CsvHeader(false, 2, true)).front();
    const std::vector<std::string> row = CsvRecords(ResultCsv(results, ".", 2, true)).front();
    // The lookup below uses a column's place in the header as an index into the row, which holds
    // only when both have the same length.
    ASSERT_EQ(row.size(), header.size());
    // Finds a cell by its column name, so the checks do not depend on where a column stands.
    const auto cell = [&](const std::string& name) {
        const auto found = std::find(header.begin(), header.end(), name);
        EXPECT_NE(found, header.end()) << name;
        return row[static_cast<std::size_t>(found - header.begin())];
    };
    // A missing value is an empty cell in the CSV, not "n/a" as in the table, and the detail
    // columns of that standard are empty too.
    EXPECT_EQ(cell("EN 673"), "");
    EXPECT_EQ(cell("EN 673 passes"), "");
    EXPECT_EQ(cell("EN 673 gap 1 nusselt"), "");
    EXPECT_EQ(cell("Custom"), ShortestNumberText(*results.custom));
    EXPECT_EQ(cell("Custom indoor_air_C"), "20");
    EXPECT_EQ(cell("JGJ/T 151 indoor_film"), "computed");
    EXPECT_EQ(cell("Custom tilt"), "20");
}

TEST(PositionBatch, CommandLineOptionsHoldForLinesWithoutTheKeys) {
    const std::string input = kDefaultUnitLine + "\n" + DefaultLineWith(R"("tilt":90)") + "\n" +
                              DefaultLineWith(R"("tilt":200)") + "\n";
    const CalcRun run =
        RunWith({"--batch", "-", "--tilt", "45", "--conditions", "21,-5,computed,25,0.9"}, input);
    // One refused line is enough for status 1, though the other two were computed. The refusal
    // goes into the output in that line's place, so the error stream stays empty.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = SplitLines(run.out);
    ASSERT_EQ(lines.size(), 3u);
    const auto sloped = nlohmann::json::parse(lines[0]);
    const auto upright = nlohmann::json::parse(lines[1]);
    EXPECT_EQ(upright.at("EN 673").get<double>(), 1.6137025416235469);
    EXPECT_NE(sloped.at("EN 673").get<double>(), 1.6137025416235469);
    EXPECT_TRUE(sloped.contains("Custom") && upright.contains("Custom"));
    // Lines are counted from 1, and the error takes the place of the third result, so the output
    // still matches the input line for line.
    EXPECT_EQ(
        lines[2],
        R"line({"line":3,"error":"tilt must be 0 to 180 degrees from horizontal, got 200 (倾角必须在 0 到 180 度之间，输入为 200)"})line");

    // A bad option is the command line's fault, said once.
    const CalcRun bad = RunWith({"--batch", "-", "--tilt", "200"}, input);
    // Status 2 sets a faulty command apart from the 1 of a faulty line, and the empty output shows
    // that no line of the batch was answered.
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.out, "");
    EXPECT_NE(bad.err.find("tavrilo-calc: tilt must be 0 to 180 degrees from horizontal, got 200 "
                           "(倾角必须在 0 到 180 "
                           "度之间，输入为 200)\n"),
              std::string::npos);
}

TEST(PositionBatch, CsvNeedsTheCustomColumnsForConditions) {
    const std::string withConditions = DefaultLineWith(kConditions);
    const std::string input = kDefaultUnitLine + "\n" + withConditions + "\n";
    // The first line is an ordinary unit and the second brings its own conditions, which this
    // header has no columns for.
    const CalcRun without = RunWith({"--batch", "-", "--csv"}, input);
    EXPECT_EQ(without.status, 1);
    const auto records = CsvRecords(without.out);
    ASSERT_EQ(records.size(), 3u);
    // Column 0 is the line number and columns 1 to 6 are the six standards, so "clipboard" at 7
    // means there is no Custom column.
    EXPECT_EQ(records[0][7], "clipboard");
    // The refusal is in the last column, the one for errors, and only the row with conditions gets
    // it.
    EXPECT_EQ(records[2].back(),
              "\"conditions\" in a CSV batch need --conditions on the command line, which adds "
              "the Custom columns");
    const CalcRun with =
        RunWith({"--batch", "-", "--csv", "--conditions", "20,-10,3.6,20,0.9"}, input);
    EXPECT_EQ(with.status, 0) << with.out;
    const auto rows = CsvRecords(with.out);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][7], "Custom");
    EXPECT_EQ(rows[1][7], rows[2][7]) << "the same conditions, from the line or the command line";
}

TEST(PositionCommandLine, OptionsInEveryOutputForm) {
    // The same unit as in the notation below, but already split into arguments as a shell would
    // pass them.
    const std::vector<std::string> unit = {"6/16Ar90/6", "--coat",       "2=0.04",
                                           "--tilt",     "20",           "--indoor-film",
                                           "computed",   "--conditions", "20,-10,computed,20,0.9"};
    // Evaluated without going through the command line, so that each output can be compared whole
    // with what the writers give for this unit.
    const UnitResults expected =
        EvaluateUnit(ReadNotationLine("6/16Ar90/6 --coat 2=0.04 --tilt 20 --indoor-film computed "
                                      "--conditions 20,-10,computed,20,0.9")
                         .unit);
    ASSERT_TRUE(expected.ok());
    std::vector<std::string> args = unit;
    // The output option is kept last so that the next run can swap it through back().
    args.push_back("--json");
    const CalcRun json = RunWith(args);
    EXPECT_EQ(json.status, 0);
    // The command line adds the final line feed to the JSON and the CSV. The table is compared
    // without one added.
    EXPECT_EQ(json.out, ResultJson(expected, ".") + "\n");
    args.back() = "--csv";
    const CalcRun csv = RunWith(args);
    EXPECT_EQ(csv.out, CsvHeader(false, 0, true) + "\n" + ResultCsv(expected, ".", 0, true) + "\n");
    const CalcRun table = RunWith(unit);
    EXPECT_EQ(table.out, ResultTable(expected, "."));
    // The default unit takes them too.
    EXPECT_EQ(RunWith({"--tilt", "0", "--json"}).status, 0);
}

TEST(PositionCommandLine, RefusalsAreUsageErrors) {
    // Text that does not read and values out of range are treated alike. The case with an equals
    // sign begins its value with a minus and fails for equal air, -5 on both sides; the last one
    // has a blank inside a number, "2 0".
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"6/12A/6", "--tilt", "x"},
                                               {"6/12A/6", "--tilt", "181"},
                                               {"--indoor-film", "auto"},
                                               {"--conditions", "20,-10,3.6,20"},
                                               {"--conditions", "20,20,3.6,20,0.9"},
                                               {"--conditions=-5,-5,3.6,20,0.9"},
                                               {"--conditions", "2 0,-10,3.6,20,0.9"}}) {
        const CalcRun run = RunWith(args);
        // The last argument holds the faulty value in each case, so printing it tells which one
        // failed.
        EXPECT_EQ(run.status, 2) << args.back();
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("Run 'tavrilo-calc --help' for the usage."), std::string::npos);
    }
}

// As the manual says: spaces around the values, as around a notation's layers, not inside one.
TEST(PositionCommandLine, ConditionsTakeBlanksAroundTheirValues) {
    const CalcRun tight = RunWith({"--json", "--conditions", "20,-10,3.6,20,0.9"});
    const CalcRun spaced = RunWith({"--json", "--conditions", " 20, -10 ,3.6,  20, 0.9 "});
    EXPECT_EQ(tight.status, 0) << tight.err;
    EXPECT_EQ(spaced.status, 0) << spaced.err;
    // The whole outputs are compared, so the blanks may change no digit of the result.
    EXPECT_EQ(spaced.out, tight.out);
}

}  // namespace
