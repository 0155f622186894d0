/*
 * Checks how one JSON line of a batch becomes a glazing unit, or a message saying why it was
 * refused. Accepted lines are compared with units built by hand on top of the defaults. Refused
 * ones come from a table of lines and message parts. Another table reads plain lines both straight
 * from their text and through nlohmann's document, and wants the same outcome from both. Most
 * lines in the tables are the default unit's line with one part replaced, so a failure points at
 * that part.
 */
#include "text/batch/json_unit_line.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli_test_support.h"
#include "text/notation/unit_notation.h"

namespace {

// Compares the arrays up to their full capacity, not just up to PaneCount, so a value left in an
// unused slot shows as well. The doubles must be equal exactly, because a number read from text
// should be the same double as the literal in the test.
void ExpectSameUnit(const GlazingUnit& actual, const GlazingUnit& expected) {
    EXPECT_EQ(actual.PaneCount, expected.PaneCount);
    for (int p = 0; p < kMaxPanes; ++p)
        EXPECT_EQ(actual.GlassThickness[p], expected.GlassThickness[p]);
    for (int k = 0; k < kMaxGasSpaces; ++k) {
        EXPECT_EQ(actual.GapWidth[k], expected.GapWidth[k]) << k;
        EXPECT_EQ(actual.GasType[k], expected.GasType[k]) << k;
        EXPECT_EQ(actual.GasFraction[k], expected.GasFraction[k]) << k;
    }
    for (int s = 0; s < kMaxSurfaces; ++s) {
        EXPECT_EQ(actual.SurfaceEmissivity[s], expected.SurfaceEmissivity[s]) << s;
    }
    EXPECT_EQ(actual.ClearGlassEmissivity, expected.ClearGlassEmissivity);
}

// Ties the line in the support header to LoadDefaults: if either changes alone, this fails, and
// the other tests that build on the default line lose their footing.
TEST(JsonUnitLine, TheDefaultUnitLineGivesTheDefaultUnit) {
    const UnitReading reading = ReadJsonUnit(kDefaultUnitLine);
    // The unit is only worth comparing after a successful reading, so a refusal ends the test here
    // and prints its reason.
    ASSERT_TRUE(reading.ok()) << reading.error;
    ExpectSameUnit(reading.unit, DefaultUnit());
}

TEST(JsonUnitLine, FractionDefaultsToPureGasAndGasNamesIgnoreCase) {
    // The fields come in another order than in the default line, with the gaps ahead of the panes
    // and the gas ahead of the width. The reader therefore cannot count on knowing the number of
    // panes when it meets the gaps.
    const UnitReading reading = ReadJsonUnit(
        R"({"gaps":[{"gas":"Argon","width":16}],"emissivity":[0.837,0.04,0.837,0.837],)"
        R"("panes":[6,6]})");
    ASSERT_TRUE(reading.ok()) << reading.error;
    EXPECT_EQ(reading.unit.GasType[0], Argon);
    // No fraction was given, so the single gas fills the space at 100 %.
    EXPECT_EQ(reading.unit.GasFraction[0], 100.0);
    EXPECT_EQ(reading.unit.GapWidth[0], 16.0);
}

TEST(JsonUnitLine, EntriesBeyondTheUnitHoldTheDefaultValues) {
    // The values include limits that are still accepted: an emissivity of exactly 1, and a
    // fraction of 0 for a gas given by name. A blend of one gas at 0 % is refused instead, as the
    // error table below shows.
    const UnitReading reading = ReadJsonUnit(
        R"({"panes":[4,5,8],"gaps":[{"width":10,"gas":"krypton","fraction":90},)"
        R"({"width":14,"gas":"xenon","fraction":0}],"emissivity":[1,0.02,0.5,0.837,0.837,0.09]})");
    ASSERT_TRUE(reading.ok()) << reading.error;
    // Starting from the defaults and overwriting only what the line names is what makes this test
    // work: slots from the fourth pane, third gas space and seventh surface on must still hold the
    // default values.
    GlazingUnit expected = DefaultUnit();
    expected.PaneCount = 3;
    const double thickness[] = {4, 5, 8};
    const double emissivity[] = {1, 0.02, 0.5, 0.837, 0.837, 0.09};
    for (int p = 0; p < 3; ++p) expected.GlassThickness[p] = thickness[p];
    expected.GapWidth[0] = 10;
    expected.GasType[0] = Krypton;
    expected.GasFraction[0] = 90;
    expected.GapWidth[1] = 14;
    expected.GasType[1] = Xenon;
    expected.GasFraction[1] = 0;
    for (int s = 0; s < 6; ++s) expected.SurfaceEmissivity[s] = emissivity[s];
    ExpectSameUnit(reading.unit, expected);
}

TEST(JsonUnitLine, SinglePaneHasNoGasSpaces) {
    // A unit has one gas space fewer than panes and two surfaces per pane, so a single pane takes
    // an empty "gaps" array and two emissivities. The array itself is still written out.
    const UnitReading reading = ReadJsonUnit(R"({"panes":[6],"gaps":[],"emissivity":[0.837,0.2]})");
    ASSERT_TRUE(reading.ok()) << reading.error;
    EXPECT_EQ(reading.unit.PaneCount, 1);
    EXPECT_EQ(reading.unit.SurfaceEmissivity[1], 0.2);
}

// A blend's gas named twice, by its two names or by one name twice, is refused in the notation's
// words.
TEST(JsonUnitLine, AGasTwiceIsRefusedAsTheNotationRefusesIt) {
    const std::string notation = ReadUnitNotation("6/12Ar60Ar30/6", {}).error;
    // Without a message on the notation's side the comparison below would pass for a line that was
    // wrongly accepted with an empty error.
    ASSERT_FALSE(notation.empty());
    // The first blend repeats the very same key, which a parsed document would merge into one
    // entry. The second differs in case only, so its keys stay apart until the gas names are
    // matched.
    for (const char* blend : {R"({"argon":60,"argon":30})", R"({"argon":60,"Argon":30})"}) {
        // The fraction is cut out together with the gas name, because a blend with a "fraction"
        // beside it is refused for that reason first or instead.
        const std::string line =
            std::string(kDefaultUnitLine)
                .replace(kDefaultUnitLine.find(R"("gas":"air","fraction":100)"),
                         std::string_view(R"("gas":"air","fraction":100)").size(),
                         std::string(R"("gas":)") + blend);
        EXPECT_EQ(ReadJsonUnit(line).error, notation) << blend;
    }
}

// One refused line and the reason expected for it. The name becomes part of the test's name, so it
// must be unique in the table and hold only letters, digits and underscores.
struct BadLine {
    const char* name;
    // A std::string rather than a C string, because some of the lines contain NUL bytes.
    std::string line;
    std::string reason;  // a part of the message
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const BadLine& c, std::ostream* os) {
    *os << c.name;
}

class RefusedLine : public testing::TestWithParam<BadLine> {};

// Looks for the reason anywhere in the message, so a table entry may leave out the position in
// front of it or the parser's details after it.
TEST_P(RefusedLine, SaysWhy) {
    const UnitReading reading = ReadJsonUnit(GetParam().line);
    ASSERT_FALSE(reading.ok());
    EXPECT_NE(reading.error.find(GetParam().reason), std::string::npos) << reading.error;
}

// The default unit's line with one part replaced.
std::string DefaultWith(const std::string& from, const std::string& to) {
    std::string line = kDefaultUnitLine;
    // Replaces the first occurrence only: "12" hits the gap's width and "100" the fraction. The
    // part must occur in the default line, since replace throws std::out_of_range when find
    // returns npos. A replacement that ends in "panes" again inserts a field ahead of it.
    line.replace(line.find(from), from.size(), to);
    return line;
}

// Lines of plain JSON are read without nlohmann's document; each gives the unit, or the refusal
// word for word, that nlohmann's document of it gives.
class PlainLine : public testing::TestWithParam<std::string> {};

// The same line is read twice, once from its text and once from a document that nlohmann has
// already parsed, and both readings must agree whether the line is accepted or refused.
TEST_P(PlainLine, ReadsAsItsParsedDocument) {
    const UnitReading fromText = ReadJsonUnit(GetParam());
    const UnitReading fromDocument = ReadParsedJsonUnit(nlohmann::json::parse(GetParam()));
    EXPECT_EQ(fromText.error, fromDocument.error);
    // Compares the written forms rather than the members, because == on doubles takes -0.0 and 0.0
    // as equal.
    EXPECT_EQ(WriteJsonUnit(fromText.unit), WriteJsonUnit(fromDocument.unit));
}

// Entries must be valid JSON, or parse throws before anything is compared. They must not repeat a
// key exactly either, because the document keeps one entry per key and its reading could not see
// the repetition. Accepted and refused lines are mixed on purpose. nlohmann sorts keys, so with
// the unknown fields "zeta" and "alpha" the document meets "alpha" first, and the reading from
// text has to agree on the message.
INSTANTIATE_TEST_SUITE_P(
    Lines, PlainLine,
    testing::Values(
        kDefaultUnitLine,
        R"({"panes":["4+0.76pvb+4+0.76SGP+4",6,"8.76"],"tilt":20,"indoor_film":"computed",)"
        R"("gaps":[{"width":16,"gas":{"xenon":20,"Krypton":70,"argon":5}},)"
        R"({"gas":"Argon","width":12,"fraction":90}],)"
        R"("emissivity":[0.837,0.04,0.837,0.837,0.03,0.837],)"
        R"("interlayer_conductivity":{"SGP":0.3,"EVA":0.25},)"
        R"("conditions":{"indoor_C":20,"outdoor_C":-10,"indoor_convective_W_m2K":"computed",)"
        R"("outdoor_convective_W_m2K":20,"room_emissivity":0.9},)"
        R"("window":{"width_mm":1230,"height_mm":1480,"psi_W_mK":0.06,"frame_u_W_m2K":0.96,)"
        R"("frame_mm":{"left":90,"right":90,"top":90,"bottom":120},"mullions":1,"transoms":1,)"
        R"("bar_mm":80}})",
        // An integer zero has no sign, a decimal one has.
        DefaultWith(R"("panes")", R"("tilt":-0,"panes")"),
        DefaultWith(R"("panes")", R"("tilt":-0.0,"panes")"),
        // Two names of one interlayer, and a blend of one gas at 0 %.
        DefaultWith(R"("panes")", R"("interlayer_conductivity":{"pvb":0.2,"PVB":0.3},"panes")"),
        DefaultWith(R"("gas":"air","fraction":100)", R"("gas":{"argon":0})"),
        // The blend's first gas in nlohmann's order, argon, is the one refused.
        DefaultWith(R"("gas":"air","fraction":100)", R"("gas":{"krypton":200,"argon":200})"),
        DefaultWith(R"("air")", "5.50"), DefaultWith(R"("air")", "[1,{}]"),
        DefaultWith(R"("panes")", R"("indoor_film":1.0,"panes")"),
        DefaultWith(R"("panes")", R"("zeta":1,"alpha":2,"panes")"),
        DefaultWith(R"("width":12,)", ""), DefaultWith("0.04", "1e22"),
        DefaultWith("0.04", "0.0000000000000000000001")));

// Two ways of counting appear in the messages. Places in the JSON count from 0, as in "panes[1]",
// while the checks of values count panes, gas spaces and surfaces from 1, so a zero in "[6,0]" is
// reported for pane 2. Sums are tested just past the limit: 60 + 41 gives 101 %. The line with
// garbage after a NUL passes its length of 9, since a plain C string would end at the NUL, and the
// byte reported is the default line's length plus 1.
INSTANTIATE_TEST_SUITE_P(
    Errors, RefusedLine,
    testing::Values(
        BadLine{"not_json", "panes: 6, 6", "not valid JSON: parse error"},
        BadLine{"truncated", kDefaultUnitLine.substr(0, 40), "not valid JSON"},
        BadLine{"not_an_object", "[6, 6]", "a line must be a JSON object"},
        BadLine{"missing_panes", R"({"gaps":[],"emissivity":[0.837,0.837]})",
                "missing field \"panes\""},
        BadLine{"missing_emissivity", R"({"panes":[6],"gaps":[]})", "missing field \"emissivity\""},
        BadLine{"missing_width", DefaultWith(R"("width":12,)", ""),
                "gaps[0]: missing field \"width\""},
        BadLine{"missing_gas", DefaultWith(R"(,"gas":"air")", ""),
                "gaps[0]: missing field \"gas\""},
        BadLine{"unknown_field", DefaultWith(R"("panes")", R"("colour":"green","panes")"),
                "unknown field \"colour\""},
        BadLine{"misspelt_fraction", DefaultWith(R"("fraction")", R"("fration")"),
                "gaps[0]: unknown field \"fration\""},
        BadLine{"panes_not_an_array", DefaultWith("[6,6]", "6"), "\"panes\" must be an array"},
        BadLine{"gap_not_an_object",
                DefaultWith(R"({"width":12,"gas":"air","fraction":100})", "12"),
                "gaps[0] must be an object"},
        BadLine{"too_few_emissivities",
                DefaultWith("[0.837,0.04,0.837,0.837]", "[0.837,0.04,0.837]"),
                "2 panes need 4 emissivities, got 3"},
        BadLine{"too_many_gaps",
                R"({"panes":[6],"gaps":[{"width":12,"gas":"air"}],"emissivity":[1,1]})",
                "1 panes need 0 gas spaces, got 1"},
        BadLine{"no_panes", R"({"panes":[],"gaps":[],"emissivity":[]})", "1 to 5 panes, got 0"},
        BadLine{"six_panes", R"({"panes":[6,6,6,6,6,6],"gaps":[],"emissivity":[]})",
                "1 to 5 panes, got 6"},
        BadLine{"unknown_gas", DefaultWith(R"("air")", R"("neon")"),
                "gaps[0].gas must be one of air, argon, krypton, xenon, sf6, got \"neon\""},
        BadLine{"gas_not_a_string", DefaultWith(R"("air")", "1"), "gaps[0].gas must be one of"},
        BadLine{"thickness_as_words", DefaultWith("[6,6]", R"([6,"six"])"),
                "panes[1] is not a thickness in mm or a laminate such as \"6+1.52PVB+6\": "
                "\"six\""},
        BadLine{"thickness_null", DefaultWith("[6,6]", "[6,null]"),
                "panes[1] is not a thickness in mm or a laminate"},
        BadLine{"thickness_boolean", DefaultWith("[6,6]", "[true,6]"),
                "panes[0] is not a thickness in mm or a laminate"},
        BadLine{"laminate_not_alternating", DefaultWith("[6,6]", R"([6,"6+6+1.52PVB"])"),
                "pane 2: '6+6+1.52PVB' is not a laminate"},
        BadLine{"blend_with_fraction", DefaultWith(R"("gas":"air")", R"("gas":{"argon":60})"),
                "gaps[0]: a blend gives each gas its percentage, not \"fraction\""},
        BadLine{"blend_naming_air",
                DefaultWith(R"("gas":"air","fraction":100)", R"("gas":{"argon":60,"air":40})"),
                "gaps[0].gas: air is the rest of a blend and is not named in it"},
        BadLine{"blend_unknown_gas",
                DefaultWith(R"("gas":"air","fraction":100)", R"("gas":{"argon":60,"neon":4})"),
                "gaps[0].gas must be one of air, argon, krypton, xenon, sf6, got \"neon\""},
        BadLine{"blend_percentage_as_text",
                DefaultWith(R"("gas":"air","fraction":100)", R"("gas":{"argon":"60"})"),
                "gaps[0].gas.argon is not a finite number: \"60\""},
        BadLine{"blend_empty", DefaultWith(R"("gas":"air","fraction":100)", R"("gas":{})"),
                "gaps[0].gas names no gas"},
        BadLine{"blend_above_100",
                DefaultWith(R"("gas":"air","fraction":100)", R"("gas":{"argon":60,"xenon":41})"),
                "gas space 1: the gases of a blend add up to at most 100 %, got 101 % (第 1 "
                "个气体间隔层："
                "混合气体的比例合计不能超过 100 %，输入合计为 101 %)"},
        BadLine{"blend_same_gas_in_two_cases",
                DefaultWith(R"("gas":"air","fraction":100)", R"("gas":{"argon":60,"Argon":30})"),
                "gas space 1: argon is named twice"},
        // A key given twice, which JSON readers commonly settle by taking the last.
        BadLine{"blend_same_gas_twice",
                DefaultWith(R"("gas":"air","fraction":100)", R"("gas":{"argon":60,"argon":30})"),
                "gas space 1: argon is named twice"},
        BadLine{"tilt_twice", DefaultWith(R"("panes")", R"("tilt":20,"tilt":90,"panes")"),
                "\"tilt\" is named twice"},
        BadLine{"panes_twice", DefaultWith(R"("gaps")", R"("panes":[4,4],"gaps")"),
                "\"panes\" is named twice"},
        BadLine{"gap_width_twice", DefaultWith(R"("width":12,)", R"("width":12,"width":16,)"),
                "gaps[0]: \"width\" is named twice"},
        BadLine{"gap_width_twice_in_an_escaped_line",
                DefaultWith(R"("width":12,)", R"("width":12,"wid\u0074h":16,)"),
                "gaps[0]: \"width\" is named twice"},
        BadLine{"second_gap_gas_twice",
                R"({"panes":[6,6,6],"gaps":[{"width":12,"gas":"air"},)"
                R"({"width":12,"gas":{"argon":60,"xenon":1,"argon":30}}],)"
                R"("emissivity":[0.837,0.837,0.837,0.837,0.837,0.837]})",
                "gas space 2: argon is named twice"},
        BadLine{"condition_twice",
                DefaultWith(R"("panes")",
                            R"("conditions":{"indoor_C":20,"outdoor_C":0,"outdoor_C":-10,)"
                            R"("indoor_convective_W_m2K":3.6,"outdoor_convective_W_m2K":20,)"
                            R"("room_emissivity":0.9},"panes")"),
                "conditions: \"outdoor_C\" is named twice"},
        BadLine{
            "frame_face_twice",
            DefaultWith(R"("panes")", R"("window":{"width_mm":1230,"height_mm":1480,"frame_mm":)"
                                      R"({"left":90,"right":90,"top":90,"bottom":120,"left":10},)"
                                      R"("frame_u_W_m2K":1,"psi_W_mK":0.06},"panes")"),
            "window.frame_mm: \"left\" is named twice"},
        BadLine{
            "interlayer_twice",
            DefaultWith(R"("panes")", R"("interlayer_conductivity":{"PVB":0.2,"PVB":1},"panes")"),
            "interlayer_conductivity: \"PVB\" is named twice"},
        BadLine{
            "interlayer_in_two_cases",
            DefaultWith(R"("panes")", R"("interlayer_conductivity":{"PVB":0.2,"pvb":1},"panes")"),
            "interlayer_conductivity: \"pvb\" is named twice"},
        // A blend keeps its rules with one gas, in its own words rather than a fraction's.
        BadLine{"blend_of_one_gas_at_zero",
                DefaultWith(R"("gas":"air","fraction":100)", R"("gas":{"argon":0})"),
                "gas space 1: argon must be above 0 and at most 100 %, got 0 %"},
        BadLine{"blend_of_one_gas_above_100",
                DefaultWith(R"("gas":"air","fraction":100)", R"("gas":{"krypton":100.5})"),
                "gas space 1: krypton must be above 0 and at most 100 %, got 100.5 %"},
        // nlohmann's reader stops at a NUL as at the end of a C string.
        BadLine{
            "nul_after_the_object", kDefaultUnitLine + std::string("\0 garbage", 9),
            "not valid JSON: a NUL byte at byte " + std::to_string(kDefaultUnitLine.size() + 1)},
        BadLine{"nul_at_the_end", kDefaultUnitLine + std::string(1, '\0'), "a NUL byte"},
        BadLine{"interlayer_unknown",
                DefaultWith(R"("panes")", R"("interlayer_conductivity":{"TPU":0.2},"panes")"),
                "interlayer_conductivity: \"TPU\" is not an interlayer: PVB, SGP or EVA"},
        BadLine{"interlayer_not_an_object",
                DefaultWith(R"("panes")", R"("interlayer_conductivity":0.2,"panes")"),
                "\"interlayer_conductivity\" must be an object"},
        BadLine{"interlayer_zero",
                DefaultWith(R"("panes")", R"("interlayer_conductivity":{"EVA":0},"panes")"),
                "interlayer EVA: conductivity must be above 0 W/(m·K), got 0"},
        BadLine{"emissivity_nested", DefaultWith("0.04", "[0.04]"),
                "emissivity[1] is not a finite number: an array"},
        BadLine{"width_too_large_for_a_double", DefaultWith("12", "1e999"),
                "not a finite number: '1e999' is too large for a double"},
        BadLine{"fraction_as_text", DefaultWith("100", "\"90\""),
                "gaps[0].fraction is not a finite number"},
        BadLine{"zero_thickness", DefaultWith("[6,6]", "[6,0]"),
                "pane 2: thickness must be above 0 mm, got 0 mm"},
        BadLine{"underflowing_thickness", DefaultWith("[6,6]", "[1e-999,6]"),
                "pane 1: thickness must be above 0"},
        BadLine{"negative_width", DefaultWith("12", "-12"),
                "gas space 1: width must be above 0 mm, got -12 mm"},
        BadLine{"zero_emissivity", DefaultWith("0.04", "0"),
                "surface 2: emissivity must be above 0"},
        BadLine{"emissivity_above_one", DefaultWith("0.04", "1.0000001"),
                "at most 1, got 1.0000001"},
        BadLine{"fraction_above_100", DefaultWith("100", "100.5"),
                "fraction must be 0 to 100 %, got 100.5 %"},
        BadLine{"negative_fraction", DefaultWith("100", "-0.5"), "fraction must be 0 to 100 %"},
        BadLine{"deep_nesting", std::string(5000, '[') + std::string(5000, ']'),
                "a line must be a JSON object"},
        BadLine{"long_unknown_field_is_shortened",
                DefaultWith(R"("panes")",
                            std::string(1, '"') + std::string(1000, 'x') + R"(":1,"panes")"),
                std::string("unknown field \"") + std::string(39, 'x') + "..."},
        // 39 bytes after the opening quote end halfway through the twentieth "é".
        BadLine{"long_unknown_field_is_shortened_at_a_character",
                DefaultWith(R"("panes")",
                            [] {
                                // Thirty characters of two bytes each in UTF-8 make a name of 60
                                // bytes, well past the length at which a name is shortened.
                                std::string field = "\"";
                                for (int i = 0; i < 30; ++i) field += "\u00e9";
                                return field + R"(":1,"panes")";
                            }()),
                [] {
                    std::string message = "unknown field \"";
                    // Nineteen characters take 38 bytes. The twentieth would fill bytes 39 and 40,
                    // so a cut after 39 would leave half of it, and the message must stop one byte
                    // earlier.
                    for (int i = 0; i < 19; ++i) message += "\u00e9";
                    return message + "...";
                }()}),
    [](const testing::TestParamInfo<BadLine>& info) { return info.param.name; });

}  // namespace
