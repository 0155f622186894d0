// The text forms of a result's make-up: its figures, the table blocks, the window's tooltip,
// and --detail in every output form of the command line.
#include "text/outputs/make_up_output.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "calc/unit_evaluation.h"
#include "calc/uvalue_engine.h"
#include "cli_test_support.h"
#include "text/batch/json_unit_line.h"
#include "text/numbers/shortest_number.h"
#include "text/numbers/significant_figures.h"
#include "text/outputs/make_up_figures.h"
#include "text/outputs/result_output.h"
#include "text/outputs/result_tooltip.h"

namespace {

// A value and its expected text at three significant figures with a decimal point.
struct SignificantCase {
    double value;
    const char* text;
};

TEST(FormatSignificant, ThreeFiguresWithoutExponent) {
    // Rounding can add a digit in front, and the decimals must follow: 9.996 becomes "10.0", not
    // "10.00", and 999.6 becomes "1000". Digits left of the point beyond the third turn into
    // zeros, as in 7206 to "7210". Small values are written out without an exponent, and zero gets
    // two decimals.
    const SignificantCase cases[] = {
        {2.2485392726716635, "2.25"},
        {0.17880907222941228, "0.179"},
        {7206.170655797436, "7210"},
        {19.144033935428975, "19.1"},
        {9.996, "10.0"},
        {999.6, "1000"},
        {1.0, "1.00"},
        {0.0, "0.00"},
        {-16.50438, "-16.5"},
        {1.234e-5, "0.0000123"},
        {-0.0001, "-0.000100"},
    };
    for (const SignificantCase& c : cases) {
        EXPECT_EQ(FormatSignificant(c.value, 3, "."), c.text) << c.value;
    }
    EXPECT_EQ(FormatSignificant(0.4119721844211668, 3, ","), "0,412");
    // A value that is not finite, or a request for no figures at all, gives an empty text rather
    // than "nan" or "inf".
    EXPECT_EQ(FormatSignificant(std::numeric_limits<double>::quiet_NaN(), 3, "."), "");
    EXPECT_EQ(FormatSignificant(std::numeric_limits<double>::infinity(), 3, "."), "");
    EXPECT_EQ(FormatSignificant(1.0, 0, "."), "");
}

// A sentence that compares two temperatures must not write different ones alike.
TEST(DistinctTemperatureTexts, AddsDecimalsOnlyWhereTenthsWouldMatch) {
    struct Case {
        double first_C, second_C;
        const char* separator;
        const char* first;
        const char* second;
    };
    // Both texts of a pair get the same number of decimals. 13.2049 and 13.2041 are alike as
    // tenths and as hundredths, so they go to thousandths, where the search ends even if they
    // still match. Equal values have nothing to tell apart and stay at tenths.
    const Case cases[] = {
        {13.2, 14.8, ".", "13.2", "14.8"},
        {13.21, 13.24, ".", "13.21", "13.24"},          // the glass just above the dew point
        {13.2049, 13.2041, ",", "13,205", "13,204"},    // needs the third decimal
        {13.20001, 13.20002, ".", "13.200", "13.200"},  // no closer than a thousandth
        {-0.04, 0.04, ".", "-0.04", "0.04"},            // both "0.0" to a tenth
        {5.0, 5.0, ".", "5.0", "5.0"},
    };
    for (const Case& c : cases) {
        const std::array<std::string, 2> texts =
            DistinctTemperatureTexts(c.first_C, c.second_C, c.separator);
        EXPECT_EQ(texts[0], c.first) << c.first_C;
        EXPECT_EQ(texts[1], c.second) << c.second_C;
    }
}

UnitResults DefaultWithMakeUp() {
    UnitResults results = EvaluateUnit(DefaultUnit(), ResultDetail::WithMakeUp);
    // The function returns a value, so the ASSERT macros cannot be used in it. A failure is
    // reported here and the caller carries on.
    EXPECT_TRUE(results.ok()) << results.error;
    return results;
}

TEST(MakeUpOutput, TableBlocksOfTheDefaultUnit) {
    const UnitResults results = DefaultWithMakeUp();
    // The printed figures can be checked against each other. The resistance is 1 / (h + hr): 1 /
    // (2.2485 + 0.1788) = 0.412. The temperature factor is the glass's place between the two air
    // temperatures: (11.8 + 20) / 40 = 0.795 from the rounded temperature, and 0.796 from the full
    // one.
    EXPECT_EQ(MakeUpTableBlock((*results.makeUp)[JgjT151], "."),
              "JGJ/T 151: 102 sweeps, indoor air 20 C, outdoor air -20 C\n"
              "  Surface temperatures from outdoors, C: -16.5 -16.1 11.4 11.8\n"
              "  Films: outdoor 19.1, indoor 7.80 W/(m2 K)\n"
              "  Gas space 1: Ra 7206, Nu 1.13, h 2.25, hr 0.179 W/(m2 K), R 0.412 m2 K/W\n"
              "  Indoor glass 11.8 C: temperature factor 0.796, no condensation up to 59 % RH\n");
    // A simplified standard has neither surface temperatures nor films of its own to show, only
    // the gas space and the number of passes. Here 1 / (2.08 + 0.204) gives 0.438, written with
    // the separator passed in.
    EXPECT_EQ(MakeUpTableBlock((*results.makeUp)[En673], ","),
              "EN 673: 2 passes\n"
              "  Gas space 1: Nu 1,00, hg 2,08, hr 0,204 W/(m2 K), R 0,438 m2 K/W\n");

    // In the window's order ISO 15099 starts from what JGJ/T 151 left: 92 sweeps, not 84.
    EXPECT_EQ(MakeUpTableBlock((*results.makeUp)[Iso15099], ".").substr(0, 22),
              "ISO 15099: 92 sweeps, ");

    const std::string table = ResultTable(results, ".");
    // rfind with position 0 succeeds only if the output begins with the plain table, so the detail
    // may follow it but not change it.
    EXPECT_EQ(table.rfind(kDefaultUnitTable, 0), 0u) << "the plain table comes first";
    // The two line feeds check the empty line that separates one standard's block from the
    // previous one.
    EXPECT_NE(table.find("\n\nNFRC 100: 113 sweeps"), std::string::npos) << table;
}

TEST(MakeUpOutput, SinglePaneHasNoGasSpaces) {
    GlazingUnit unit = DefaultUnit();
    // Only the pane count changes. The gap and the second pane's values stay in the unit, and
    // nothing of them may reach the output.
    unit.PaneCount = 1;
    const UnitResults results = EvaluateUnit(unit, ResultDetail::WithMakeUp);
    ASSERT_TRUE(results.ok()) << results.error;
    EXPECT_EQ(MakeUpTableBlock((*results.makeUp)[En673], "."),
              "EN 673: a single pane, no iteration\n");
    // Compares the text itself, so the order of the fields is fixed here too, which a parsed
    // object would not show.
    EXPECT_EQ(MakeUpJson((*results.makeUp)[En673]),
              R"({"gaps":[],"passes":0,"tilt":90,"indoor_film":"standard"})");
    const auto detailed = nlohmann::json::parse(MakeUpJson((*results.makeUp)[JgjT151]));
    EXPECT_EQ(detailed["surface_temperatures_C"].size(), 2u);
    EXPECT_TRUE(detailed["gaps"].empty());
}

TEST(ResultTooltip, BothDecimalConventions) {
    const UnitResults results = EvaluateUnit(DefaultUnit(), ResultDetail::WithMakeUp);
    const ResultMakeUp& jgj = (*results.makeUp)[JgjT151];
    // The tooltip writes negative temperatures with the typographic minus sign, while the table
    // block uses the ASCII hyphen. The two look alike in an editor, so take care when changing
    // these strings.
    EXPECT_EQ(
        ResultTooltip(jgj, "."),
        "Indoor glass 11.8 °C at 20 °C inside, −20 °C outside; no condensation up to 59 % RH\n"
        "室内侧玻璃 11.8 °C（室内 20 °C，室外 −20 °C），相对湿度 59 % 以下不结露\n"
        "Temperature factor 温度因子 0.796\n"
        "Surfaces from outdoors 各表面温度（由室外起）: −16.5 °C −16.1 °C 11.4 °C 11.8 °C\n"
        "Films 表面换热系数: outdoor 室外 19.1, indoor 室内 7.80 W/(m²·K)\n"
        "Gas space 1 气体间层 1: Ra 7206, Nu 1.13, h 2.25, hr 0.179 W/(m²·K), R 0.412 m²·K/W\n"
        "102 sweeps, 迭代 102 次");
    const std::string comma = ResultTooltip(jgj, ",");
    EXPECT_EQ(
        comma.substr(0, comma.find('\n')),
        "Indoor glass 11,8 °C at 20 °C inside, −20 °C outside; no condensation up to 59 % RH");
    EXPECT_NE(comma.find("Temperature factor 温度因子 0,796\n"), std::string::npos) << comma;
    // Catches a figure below one that was still written with a point, such as the temperature
    // factor or the gas space's resistance.
    EXPECT_EQ(comma.find("0.", 0), std::string::npos) << comma;

    // Without surface temperatures there is no condensation sentence, so the text starts with the
    // gas space.
    EXPECT_EQ(ResultTooltip((*results.makeUp)[En673], ","),
              "Gas space 1 气体间层 1: Nu 1,00, hg 2,08, hr 0,204 W/(m²·K), R 0,438 m²·K/W\n"
              "2 passes, 迭代 2 次");
}

// Every field of the JSON detail against the make-up the evaluation kept, exactly.
void ExpectDetailJson(const nlohmann::json& detail, const UnitResults& expected) {
    ASSERT_EQ(detail.size(), static_cast<std::size_t>(kStandardCount));
    for (int id = 0; id < kStandardCount; ++id) {
        const ResultMakeUp& makeUp = (*expected.makeUp)[id];
        // at() throws when the standard's name is absent, which ends the test as a failure instead
        // of comparing against an empty entry.
        const nlohmann::json& entry = detail.at(kStandardNames[id]);
        const nlohmann::json& gaps = entry.at("gaps");
        ASSERT_EQ(gaps.size(), static_cast<std::size_t>(makeUp.gasSpaceCount));
        for (int k = 0; k < makeUp.gasSpaceCount; ++k) {
            const GasSpaceMakeUp& space = makeUp.gasSpaces[k];
            // The extra field of the detailed standards is the Rayleigh number. The counts hold
            // for units without a blend, whose records also name their gases, so pass only plain
            // units to this function.
            EXPECT_EQ(gaps[k].size(), makeUp.Detailed() ? 5u : 4u);
            // Exact equality is intended: the JSON has to carry enough digits for the same double
            // to come back.
            EXPECT_EQ(gaps[k].at("nusselt").get<double>(), space.nusselt);
            EXPECT_EQ(gaps[k].at("convective_W_m2K").get<double>(), space.convective_W_per_m2K);
            EXPECT_EQ(gaps[k].at("radiative_W_m2K").get<double>(), space.radiative_W_per_m2K);
            EXPECT_EQ(gaps[k].at("resistance_m2K_W").get<double>(), space.resistance_m2K_per_W);
            if (makeUp.Detailed()) {
                EXPECT_EQ(gaps[k].at("rayleigh").get<double>(), space.rayleigh);
            }
        }
        EXPECT_EQ(entry.at("tilt").get<double>(), makeUp.tilt_deg);
        EXPECT_EQ(entry.at("indoor_film").get<std::string>(),
                  makeUp.indoorFilm == IndoorFilm::Computed ? "computed" : "standard");
        if (!makeUp.Detailed()) {
            // The four are the gaps, the passes, the tilt and the indoor film. Checking the size
            // catches a field that was added without a check here.
            EXPECT_EQ(entry.size(), 4u) << kStandardNames[id];
            // The same iteration count is called "passes" for the simplified standards and
            // "sweeps" for the detailed ones.
            EXPECT_EQ(entry.at("passes").get<int>(), makeUp.iterations);
            continue;
        }
        // The three fields shared with the simplified standards, namely gaps, tilt and indoor
        // film, plus the eight checked below.
        EXPECT_EQ(entry.size(), 11u) << kStandardNames[id];
        const nlohmann::json& temperatures = entry.at("surface_temperatures_C");
        ASSERT_EQ(temperatures.size(), static_cast<std::size_t>(makeUp.surfaceCount));
        for (int s = 0; s < makeUp.surfaceCount; ++s) {
            EXPECT_EQ(temperatures[s].get<double>(), makeUp.surfaceTemperature_C[s]);
        }
        EXPECT_EQ(entry.at("outdoor_film_W_m2K").get<double>(), makeUp.outdoorFilm_W_per_m2K);
        EXPECT_EQ(entry.at("indoor_film_W_m2K").get<double>(), makeUp.indoorFilm_W_per_m2K);
        EXPECT_EQ(entry.at("sweeps").get<int>(), makeUp.iterations);
        EXPECT_EQ(entry.at("indoor_air_C").get<double>(), makeUp.indoorAir_C);
        EXPECT_EQ(entry.at("outdoor_air_C").get<double>(), makeUp.outdoorAir_C);
        EXPECT_EQ(entry.at("temperature_factor").get<double>(), makeUp.temperatureFactor);
        EXPECT_EQ(entry.at("condensation_free_up_to_rh_percent").get<double>(),
                  makeUp.condensationFreeUpToRh_percent);
    }
}

TEST(DetailOption, JsonOfOneUnit) {
    const CalcRun run = RunWith({"6/12Ar90/6/12Ar90/6", "--coat", "2=0.04", "--detail", "--json"});
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    const auto parsed = nlohmann::json::parse(run.out);
    // ordered_json keeps the order of the text. The ordinary json type sorts its keys and would
    // put "EN 673" first, whatever was written.
    EXPECT_EQ(nlohmann::ordered_json::parse(run.out).at("detail").begin().key(), "GB/T 22476");
    // The same unit as the notation above, given as a batch line. Surface 2 of "--coat" counts
    // from 1 and is therefore the second entry of the emissivities.
    const UnitResults expected = EvaluateUnit(
        ReadJsonUnit(R"({"panes":[6,6,6],"gaps":[{"width":12,"gas":"argon","fraction":90},)"
                     R"({"width":12,"gas":"argon","fraction":90}],)"
                     R"("emissivity":[0.837,0.04,0.837,0.837,0.837,0.837]})")
            .unit,
        ResultDetail::WithMakeUp);
    ASSERT_TRUE(expected.ok());
    EXPECT_EQ(parsed.at("ISO 15099").get<double>(), expected.uValue[Iso15099]);
    ExpectDetailJson(parsed.at("detail"), expected);

    // Without the option the output stays as it was.
    EXPECT_EQ(RunWith({"--json"}).out, kDefaultUnitJson + "\n");
}

TEST(DetailOption, CsvOfOneUnitIsAsWideAsItsPanes) {
    const CalcRun run = RunWith({"--detail", "--csv"});
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = SplitLines(run.out);
    const std::string& header = lines.front();
    // For a simplified standard the gap's columns begin with the Nusselt number. The detailed ones
    // put the Rayleigh number ahead of it, which a check further down covers.
    EXPECT_NE(header.find(",NFRC 100 label,GB/T 22476 gap 1 nusselt,"), std::string::npos);
    EXPECT_NE(header.find(",JGJ/T 151 surface 4 temperature_C,JGJ/T 151 outdoor_film_W_m2K,"),
              std::string::npos);
    EXPECT_EQ(header.find("surface 5"), std::string::npos) << "a double glazing has 4 surfaces";
    EXPECT_NE(header.find(",ISO 15099 gap 1 rayleigh,ISO 15099 gap 1 nusselt,"), std::string::npos);
    EXPECT_NE(header.find(",NFRC 100 condensation_free_up_to_rh_percent,NFRC 100 tilt,"
                          "NFRC 100 indoor_film"),
              std::string::npos);
    // 4 simplified columns per gas space and a pass count; 4 surfaces, 2 films, 5 gas-space
    // columns and 5 more for each detailed standard; tilt and indoor film for every one; then
    // the gas space's gas and fraction and each pane's plies and resistance, once.
    const std::size_t plainColumns = 6 + 1 + 4;
    // For the default unit this is 3 * 7 + 3 * 18 + 2 + 4 = 81, which with the 11 plain columns
    // makes 92. A new column in the detail has to be added to this sum.
    const std::size_t detailColumns = 3 * (4 + 1 + 2) + 3 * (4 + 2 + 5 + 5 + 2) + 2 + 2 * 2;
    // One more column than commas, which is true as long as no column name contains a comma.
    EXPECT_EQ(std::count(header.begin(), header.end(), ',') + 1, plainColumns + detailColumns);
    EXPECT_NE(header.find(",NFRC 100 indoor_film,gap 1 gas,gap 1 fraction,pane 1 plies,"
                          "pane 1 resistance_m2K_W,pane 2 plies,pane 2 resistance_m2K_W"),
              std::string::npos);
    // The wanted cells end the record, so the last line holds them even if a quoted field earlier
    // in it contains line feeds. A plain pane's resistance is its thickness in metres over 1
    // W/(m·K), so 6 mm gives 0.006.
    EXPECT_NE(lines.back().find(",56.005021337134586,90,standard,air,100,6,0.006,6,0.006"),
              std::string::npos);
}

// A unit with a blend or a laminate names them in every form, each record as the batch line
// would write it; a plain one-gas unit's table and JSON records gain nothing.
struct CompositionCase {
    const char* name;
    std::vector<std::string> args;
    std::vector<std::string> tableLines;  // in every standard's block
    const char* gapGases;                 // each gap record's "gas" and "fraction", as JSON
    int laminatedPane;                    // from 1; 0 for none
    const char* plies;
    double resistance_m2K_per_W;  // worked by hand
    std::vector<std::pair<std::string, std::string>> csvCells;
};

TEST(DetailOption, BlendsAndLaminatesInEveryForm) {
    // A blend's percentages are part of its gas, so its fraction cell stays empty. An empty object
    // in the expected gaps means that the record must not name its gas at all, as for a laminate
    // beside a single gas. The resistances add up ply by ply: 0.006 + 0.00152 / 0.23 + 0.006 =
    // 0.0186, and 0.012 + 2 * 0.00076 / 0.2 = 0.0196 with the conductivity given on the command
    // line.
    const CompositionCase cases[] = {
        {"blend",
         {"6/16Ar60Kr30/6", "--coat", "2=0.04"},
         {"  Gas space 1 (argon 60 %, krypton 30 %): "},
         R"([{"gas":{"argon":60,"krypton":30}}])",
         0,
         "",
         0.0,
         {{"gap 1 gas", R"({"argon":60,"krypton":30})"},
          {"gap 1 fraction", ""},
          {"pane 2 plies", "6"},
          {"pane 2 resistance_m2K_W", "0.006"}}},
        {"blend beside one gas",
         {"6/12Ar90/6/12Kr90Xe10/6"},
         {"  Gas space 1 (argon 90 %): ", "  Gas space 2 (krypton 90 %, xenon 10 %): "},
         R"([{"gas":"argon","fraction":90},{"gas":{"krypton":90,"xenon":10}}])",
         0,
         "",
         0.0,
         {{"gap 1 gas", "argon"},
          {"gap 1 fraction", "90"},
          {"gap 2 gas", R"({"krypton":90,"xenon":10})"},
          {"gap 2 fraction", ""}}},
        {"laminate",
         {"6/16Ar90/6+1.52PVB+6", "--coat", "2=0.04"},
         {"  Pane 2: 6+1.52PVB+6, R 0.0186 m2 K/W\n", "  Gas space 1: "},
         "[{}]",
         2,
         "6+1.52PVB+6",
         0.006 + 0.00152 / 0.23 + 0.006,
         {{"gap 1 gas", "argon"},
          {"gap 1 fraction", "90"},
          {"pane 1 plies", "6"},
          {"pane 2 plies", "6+1.52PVB+6"}}},
        {"own interlayer conductivity",
         {"4+0.76PVB+4+0.76PVB+4/16Ar90/6", "--interlayer", "PVB=0.2"},
         {"  Pane 1: 4+0.76PVB+4+0.76PVB+4, R 0.0196 m2 K/W\n"},
         "[{}]",
         1,
         "4+0.76PVB+4+0.76PVB+4",
         0.012 + 2 * 0.00076 / 0.2,
         {{"pane 1 plies", "4+0.76PVB+4+0.76PVB+4"}, {"pane 2 resistance_m2K_W", "0.006"}}},
    };
    for (const CompositionCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = c.args;
        args.push_back("--detail");
        const CalcRun table = RunWith(args);
        ASSERT_EQ(table.status, 0) << table.err;
        for (const std::string& line : c.tableLines) {
            std::size_t blocks = 0;
            // Counts how often the text occurs. It has to be once per standard, so a block that
            // lacks the line fails, and so does a line printed twice.
            for (std::size_t at = table.out.find(line); at != std::string::npos;
                 at = table.out.find(line, at + 1)) {
                ++blocks;
            }
            EXPECT_EQ(blocks, std::size_t{kStandardCount}) << line;
        }

        args.push_back("--json");
        const CalcRun json = RunWith(args);
        ASSERT_EQ(json.status, 0) << json.err;
        const auto gapGases = nlohmann::json::parse(c.gapGases);
        const auto output = nlohmann::json::parse(json.out);
        for (const auto& [standard, record] : output.at("detail").items()) {
            SCOPED_TRACE(standard);
            const auto& gaps = record.at("gaps");
            ASSERT_EQ(gaps.size(), gapGases.size());
            for (std::size_t k = 0; k < gaps.size(); ++k) {
                // Copies just the two keys under test and only if present, so the comparison below
                // also fails when a record names a gas or a fraction that it should leave out.
                nlohmann::json named = nlohmann::json::object();
                for (const char* key : {"gas", "fraction"}) {
                    if (gaps[k].contains(key)) named[key] = gaps[k].at(key);
                }
                EXPECT_EQ(named, gapGases[k]) << "gap " << k + 1;
            }
            // The key is absent, not an empty array, when no pane is a laminate.
            ASSERT_EQ(record.contains("laminates"), c.laminatedPane > 0);
            if (c.laminatedPane == 0) continue;
            const auto& laminates = record.at("laminates");
            ASSERT_EQ(laminates.size(), 1u);
            EXPECT_EQ(laminates[0].at("pane"), c.laminatedPane);
            EXPECT_EQ(laminates[0].at("plies"), c.plies);
            // The tolerance leaves room for the last bits, which depend on the order in which the
            // plies are added.
            EXPECT_NEAR(laminates[0].at("resistance_m2K_W").get<double>(), c.resistance_m2K_per_W,
                        1e-15);
        }

        // Takes the place of "--json", since the program refuses the two together.
        args.back() = "--csv";
        const CalcRun csv = RunWith(args);
        ASSERT_EQ(csv.status, 0) << csv.err;
        const std::vector<std::vector<std::string>> records = CsvRecords(csv.out);
        ASSERT_EQ(records.size(), 2u);
        ASSERT_EQ(records[0].size(), records[1].size());
        // Finds a cell by its column's name. A missing column gives a text that matches none of
        // the expected cells, so the failure itself says which name was not found.
        const auto cell = [&records](const std::string& name) {
            const auto found = std::find(records[0].begin(), records[0].end(), name);
            return found == records[0].end() ? std::string("no column " + name)
                                             : records[1][found - records[0].begin()];
        };
        for (const auto& [name, expected] : c.csvCells) EXPECT_EQ(cell(name), expected) << name;
        if (c.laminatedPane > 0) {
            const std::string pane = "pane " + std::to_string(c.laminatedPane);
            EXPECT_NEAR(std::stod(cell(pane + " resistance_m2K_W")), c.resistance_m2K_per_W, 1e-15);
        }
    }
}

TEST(DetailOption, BatchWithBadLinesMixedIn) {
    const std::string triple =
        R"({"panes":[6,6,6],"gaps":[{"width":12,"gas":"argon","fraction":90},)"
        R"({"width":12,"gas":"argon","fraction":90}],)"
        R"("emissivity":[0.837,0.04,0.837,0.837,0.837,0.837]})";
    const std::string input = kDefaultUnitLine + "\nnot json\n" + triple + "\n{\"panes\":[6,6]}\n" +
                              kDefaultUnitLine + "\n";
    // The input by line, with an empty string where a refusal is expected. The loops below use it
    // to choose what to check.
    const std::vector<std::string> units = {kDefaultUnitLine, "", triple, "", kDefaultUnitLine};

    // Two jobs may finish out of order, but the results must still come in the order of the input,
    // which the comparison by index checks.
    const CalcRun json = RunWith({"--batch", "-", "--detail", "--jobs", "2"}, input);
    EXPECT_EQ(json.status, 1);
    EXPECT_EQ(json.err, "");
    const std::vector<std::string> lines = SplitLines(json.out);
    ASSERT_EQ(lines.size(), units.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto output = nlohmann::json::parse(lines[i]);
        if (units[i].empty()) {
            // Line numbers in the output count from 1, and refused lines count too.
            EXPECT_EQ(output.at("line"), i + 1);
            EXPECT_TRUE(output.contains("error"));
            continue;
        }
        // The unit is evaluated anew from the same text. Because the iteration counts are compared
        // as well, a batch has to start each unit as a single evaluation does.
        ExpectDetailJson(output.at("detail"),
                         EvaluateUnit(ReadJsonUnit(units[i]).unit, ResultDetail::WithMakeUp));
    }

    // CSV: every row as wide as the header, which fits the largest unit a line may hold; the
    // refused lines keep their reason in the last column.
    const CalcRun csv = RunWith({"--batch", "-", "--detail", "--csv", "--jobs", "2"}, input);
    EXPECT_EQ(csv.status, 1);
    EXPECT_EQ(csv.err, "");
    const std::vector<std::vector<std::string>> records = CsvRecords(csv.out);
    // One record for the column names, then one for each input line, refused or not.
    ASSERT_EQ(records.size(), units.size() + 1);
    const std::vector<std::string>& header = records.front();
    EXPECT_EQ(header.back(), "error");
    // Returns the index of a column and reports a name that is not in the header. It returns a
    // value, so ASSERT is not available here.
    const auto column = [&header](const std::string& name) {
        const auto found = std::find(header.begin(), header.end(), name);
        EXPECT_NE(found, header.end()) << name;
        return static_cast<std::size_t>(found - header.begin());
    };
    const std::size_t sixthSurface = column("JGJ/T 151 surface 6 temperature_C");
    // A unit has at most five panes, hence ten surfaces and four gas spaces. The header has
    // columns for them although the widest unit in this input has three panes.
    const std::size_t lastSurface = column("JGJ/T 151 surface 10 temperature_C");
    const std::size_t sweeps = column("ISO 15099 sweeps");
    const std::size_t passes = column("EN 673 passes");
    // Called only for the check inside it, that the column exists.
    column("EN 673 gap 4 resistance_m2K_W");
    for (std::size_t i = 0; i < units.size(); ++i) {
        const std::vector<std::string>& row = records[i + 1];
        // Refused lines are padded to the full width too, which keeps the error column last in
        // every row.
        ASSERT_EQ(row.size(), header.size()) << "line " << i + 1;
        EXPECT_EQ(row.front(), std::to_string(i + 1));
        if (units[i].empty()) {
            EXPECT_NE(row.back(), "") << "line " << i + 1;
            EXPECT_EQ(row[sweeps], "");
            continue;
        }
        const UnitResults expected =
            EvaluateUnit(ReadJsonUnit(units[i]).unit, ResultDetail::WithMakeUp);
        const ResultMakeUp& jgj = (*expected.makeUp)[JgjT151];
        EXPECT_EQ(row.back(), "");
        EXPECT_EQ(row[sweeps], std::to_string((*expected.makeUp)[Iso15099].iterations));
        EXPECT_EQ(row[passes], std::to_string((*expected.makeUp)[En673].iterations));
        // Surface 6 has index 5 and exists only for the triple glazing. The double glazing has
        // four surfaces and leaves the cell empty rather than writing a zero.
        EXPECT_EQ(row[sixthSurface],
                  jgj.surfaceCount == 6 ? ShortestNumberText(jgj.surfaceTemperature_C[5]) : "");
        EXPECT_EQ(row[lastSurface], "");
    }
}

}  // namespace
