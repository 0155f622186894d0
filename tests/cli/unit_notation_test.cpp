/*
 * Checks how a glazing unit is read from a layer notation such as 6/12A/6 and a list of
 * SURFACE=EMISSIVITY coatings. Two tables drive most of it: accepted notations are compared slot
 * by slot with the expected unit, and refused ones must give an error that contains the expected
 * words. The reader writes over a default unit, so the accepted cases also check which slots keep
 * their default and which must not. Blends and laminates have a test of their own, because the
 * table of accepted cases has room for one gas per space and one thickness per pane.
 */
#include "text/notation/unit_notation.h"

#include <gtest/gtest.h>

#include <map>

#include "cli_test_support.h"

namespace {

// An expected gas space. The fraction is in percent and is 100 where the notation names a gas
// without a number.
struct Space {
    double widthMm;
    GasKind gas;
    double fraction;
};

// An accepted notation and the unit it must give. There must be one space fewer than panes, since
// the test reads spaces[k] for every k below PaneCount - 1 without a further check.
struct NotationCase {
    const char* name;
    const char* notation;
    // Surfaces are counted from 1 here, as a user types them, while coatedSurfaces below counts
    // from 0: "2=0.04" is expected as {1, 0.04}.
    std::vector<std::string> coatings;
    std::vector<double> panesMm;
    std::vector<Space> spaces;
    std::map<int, double> coatedSurfaces;  // index from 0 → emissivity
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const NotationCase& c, std::ostream* os) {
    *os << c.name;
}

class ValidNotation : public testing::TestWithParam<NotationCase> {};

// Compares every slot of the fixed-size arrays, not only those the notation fills, so that a
// reader that writes too far or leaves an old value behind is caught.
TEST_P(ValidNotation, BuildsTheUnitOverTheDefaults) {
    const NotationCase& c = GetParam();
    const UnitReading reading = ReadUnitNotation(c.notation, c.coatings);
    // ASSERT stops here and shows the reader's message; comparing the unit of a failed reading
    // would only bury it.
    ASSERT_TRUE(reading.ok()) << reading.error;
    const GlazingUnit& unit = reading.unit;
    const GlazingUnit defaults = DefaultUnit();

    // The loops below index the expected lists by PaneCount, so a wrong count has to end the test
    // before they run.
    ASSERT_EQ(unit.PaneCount, static_cast<int>(c.panesMm.size()));
    for (int p = 0; p < kMaxPanes; ++p) {
        // Panes beyond the unit keep the thickness of the default unit. Doubles are compared
        // exactly, because the typed number and the literal in the table should give the same
        // value.
        const double expected = p < unit.PaneCount ? c.panesMm[p] : defaults.GlassThickness[p];
        EXPECT_EQ(unit.GlassThickness[p], expected) << "pane " << p;
    }
    for (int k = 0; k < kMaxGasSpaces; ++k) {
        // A unit of n panes owns the first n - 1 spaces: three panes own 0 and 1, a single pane
        // owns none. The others must still hold their defaults.
        const bool own = k < unit.PaneCount - 1;
        EXPECT_EQ(unit.GapWidth[k], own ? c.spaces[k].widthMm : defaults.GapWidth[k]) << k;
        EXPECT_EQ(unit.GasType[k], own ? c.spaces[k].gas : defaults.GasType[k]) << k;
        EXPECT_EQ(unit.GasFraction[k], own ? c.spaces[k].fraction : defaults.GasFraction[k]) << k;
    }
    for (int s = 0; s < kMaxSurfaces; ++s) {
        const auto coated = c.coatedSurfaces.find(s);
        // Three sources, tried in this order: a coating from the case, clear glass for the unit's
        // other surfaces, the default beyond the unit. For the single pane 8.76 with 2=0.04, index
        // 0 is clear glass, index 1 is 0.04 and index 2 onwards is the default. The middle rule
        // matters because the default unit is coated on surface 2: an uncoated 6/12A/6 must not
        // inherit that coating.
        const double expected = coated != c.coatedSurfaces.end() ? coated->second
                                : s < 2 * unit.PaneCount         ? kClearGlassEmissivity
                                                                 : defaults.SurfaceEmissivity[s];
        EXPECT_EQ(unit.SurfaceEmissivity[s], expected) << "surface index " << s;
    }
    // Coatings change single surfaces only; the emissivity kept for clear glass must stay as it
    // was.
    EXPECT_EQ(unit.ClearGlassEmissivity, kClearGlassEmissivity);
}

// Several cases sit where a symbol could be split in two ways. 12SF650 is 12 mm of SF6 at 50 %,
// since the 6 belongs to the gas, and 12Ar must not be taken for air followed by letters. Symbols
// may be in lower case, and spaces around a layer are ignored. Others stand on a limit that still
// counts as valid: fractions of 0 and 100, an emissivity of 1, and five panes with a coating on
// surface 10, the last one.
INSTANTIATE_TEST_SUITE_P(
    Forms, ValidNotation,
    testing::Values(
        NotationCase{"default_unit",
                     kDefaultUnitNotation,
                     {kDefaultUnitCoating},
                     {6, 6},
                     {{12, Air, 100}},
                     {{1, 0.04}}},
        NotationCase{"air_spelled_out_uncoated", "6/12Air/6", {}, {6, 6}, {{12, Air, 100}}, {}},
        NotationCase{"argon_with_percentage",
                     "6/16Ar90/6",
                     {"2=0.04"},
                     {6, 6},
                     {{16, Argon, 90}},
                     {{1, 0.04}}},
        NotationCase{
            "krypton_without_percentage", "4/14Kr/4", {}, {4, 4}, {{14, Krypton, 100}}, {}},
        NotationCase{"lower_case_xenon_and_sf6",
                     "6/10xe/6/10sf6/6",
                     {},
                     {6, 6, 6},
                     {{10, Xenon, 100}, {10, SF6, 100}},
                     {}},
        NotationCase{"sf6_with_percentage", "6/12SF650/6", {}, {6, 6}, {{12, SF6, 50}}, {}},
        NotationCase{"percent_sign_and_decimals",
                     "8.76/12.5Ar85.5%/6",
                     {},
                     {8.76, 6},
                     {{12.5, Argon, 85.5}},
                     {}},
        NotationCase{"spaces_around_layers", " 6 / 12A / 6 ", {}, {6, 6}, {{12, Air, 100}}, {}},
        NotationCase{"several_coatings",
                     "6/12Ar90/6/12Ar90/6",
                     {"2=0.04", "5=0.02", "6=0.16"},
                     {6, 6, 6},
                     {{12, Argon, 90}, {12, Argon, 90}},
                     {{1, 0.04}, {4, 0.02}, {5, 0.16}}},
        NotationCase{"single_pane", "8.76", {"2=0.04"}, {8.76}, {}, {{1, 0.04}}},
        NotationCase{"five_panes",
                     "4/12A/4/12Ar/4/12Kr70/4/12Xe/4",
                     {"1=0.9", "10=0.09"},
                     {4, 4, 4, 4, 4},
                     {{12, Air, 100}, {12, Argon, 100}, {12, Krypton, 70}, {12, Xenon, 100}},
                     {{0, 0.9}, {9, 0.09}}},
        NotationCase{"emissivity_of_one", "6/12A/6", {"3=1"}, {6, 6}, {{12, Air, 100}}, {{2, 1.0}}},
        NotationCase{"fraction_bounds",
                     "6/12Ar0/6/12Ar100/6",
                     {},
                     {6, 6, 6},
                     {{12, Argon, 0}, {12, Argon, 100}},
                     {}}),
    [](const testing::TestParamInfo<NotationCase>& info) { return info.param.name; });

// Covers what the table cannot express: more than one gas in a space and more than one layer in a
// pane.
TEST(ValidNotation, BlendsAndLaminatesAreStoredInTheirOrder) {
    const UnitReading reading = ReadUnitNotation("6+1.52pvb+6/16Kr30Ar60/4+0.38EVA+4.5", {});
    ASSERT_TRUE(reading.ok()) << reading.error;
    const GlazingUnit& unit = reading.unit;
    // The blend is written krypton first, yet argon with its 60 % takes the main slot and krypton
    // goes to the further gases. Code that reads these slots must not expect the order of the
    // text.
    EXPECT_EQ(unit.GasType[0], Argon);
    EXPECT_EQ(unit.GasFraction[0], 60);
    EXPECT_EQ(unit.FurtherGasType[0][0], Krypton);
    // Further gases have an index of their own: the first number is the gas space and the second
    // the place after the main gas. A fraction of 0 marks the next place as unused.
    EXPECT_EQ(unit.FurtherGasFraction[0][0], 30);
    EXPECT_EQ(unit.FurtherGasFraction[0][1], 0);
    // The pane thickness is the sum of all plies, 13.52 mm here and 8.88 mm for the inner pane.
    // The sums are written out ply by ply because the comparison is exact, and a rounded literal
    // could differ in the last bit.
    EXPECT_EQ(unit.GlassThickness[0], 6 + 1.52 + 6);
    EXPECT_EQ(unit.GlassThickness[1], 4 + 0.38 + 4.5);
    const Laminate& outer = unit.PaneLaminate[0];
    // Interlayers are counted apart from the glass: 6+1.52pvb+6 has one interlayer between two
    // glass plies. The lower-case pvb is accepted like the gas symbols.
    EXPECT_EQ(outer.InterlayerCount, 1);
    EXPECT_EQ(outer.InterlayerType[0], PVB);
    EXPECT_EQ(outer.InterlayerThickness[0], 1.52);
    EXPECT_EQ(unit.PaneLaminate[1].InterlayerType[0], EVA);
    // Index 1 is the second glass ply, not the second layer; the EVA between the two plies is kept
    // in the interlayer arrays.
    EXPECT_EQ(unit.PaneLaminate[1].GlassPlyThickness[1], 4.5);
    // A plain number stays glass, whatever a European designation would read into it.
    const UnitReading glass = ReadUnitNotation("44.2/12A/6", {});
    ASSERT_TRUE(glass.ok());
    EXPECT_EQ(glass.unit.GlassThickness[0], 44.2);
    // Without a plus sign no laminate is recorded, so 44.2 is a single glass 44.2 mm thick.
    EXPECT_FALSE(IsLaminated(glass.unit, 0));
}

// A refused notation. The texts are std::string so that the long cases at the end of the table can
// be put together from repeated characters.
struct RefusedCase {
    const char* name;
    std::string notation;
    std::vector<std::string> coatings;
    std::string reason;  // a part of the message
};

// googletest finds this overload by the argument's type, so it has to stay in the same namespace
// as RefusedCase.
void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusedNotation : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedNotation, SaysWhy) {
    const RefusedCase& c = GetParam();
    const UnitReading reading = ReadUnitNotation(c.notation, c.coatings);
    // An accepted notation ends the test here, before its empty error text is searched for a
    // reason.
    ASSERT_FALSE(reading.ok());
    EXPECT_NE(reading.error.find(c.reason), std::string::npos) << reading.error;
}

// In most cases one rule is broken and the others hold, so the message shows which check spoke.
// The shares of blend_gas_twice add up to 90, and those of blend_of_four to 40 + 30 + 10 + 5 = 85
// because SF65 is SF6 at 5 %; neither fails on the sum, while blend_above_100 does with 60 + 30 +
// 20 = 110. 1e999 overflows a double and is refused as no number at all. For long_unit_shortened
// the text has 60 sixes and "/12A", so its last 20 characters are 16 sixes and those four.
INSTANTIATE_TEST_SUITE_P(
    Errors, RefusedNotation,
    testing::Values(
        RefusedCase{"empty", "", {}, "pane 1: '' is not a thickness in mm"},
        RefusedCase{"ends_with_gas_space", "6/12A", {}, "must start and end with a pane"},
        RefusedCase{"empty_gas_space", "6//6", {}, "gas space 1: '' is not a width"},
        RefusedCase{"gas_missing", "6/12/6", {}, "gas space 1: '12' is not a width"},
        RefusedCase{"unknown_gas", "6/12Ne/6", {}, "'12Ne' is not a width in mm followed by"},
        RefusedCase{"width_missing", "6/Ar/6", {}, "'Ar' is not a width"},
        RefusedCase{"junk_after_percentage",
                    "6/16Ar9x/6",
                    {},
                    "gas space 1, argon: '9x' is not a percentage; fraction must be 0 to 100 % "
                    "(第 1 个气体间隔层，氩气：'9x' 不是百分比；气体比例必须在 0 到 100 % 之间)"},
        // Letters that only start like a gas symbol are the percentage of the gas before them.
        RefusedCase{"letters_after_argon",
                    "6/12Arabc/6",
                    {},
                    "gas space 1, argon: 'abc' is not a percentage; fraction must be 0 to 100 %"},
        RefusedCase{
            "width_not_a_number_in_chinese",
            "6/1x2Ar/6",
            {},
            "gas space 1: '1x2' is not a width in mm; width must be above 0 mm "
            "(第 1 个气体间隔层：'1x2' 不是以 mm 为单位的厚度；气体间隔层厚度必须大于 0 mm)"},
        RefusedCase{"emissivity_not_a_number_in_chinese",
                    "6/12A/6",
                    {"2=abc"},
                    "surface 2: 'abc' is not an emissivity; emissivity must be above 0 and at most "
                    "1 (第 2 面：'abc' 不是校正辐射率；校正辐射率必须大于 0 且不大于 1)"},
        RefusedCase{"form_in_chinese", "6/12/6", {}, "(第 1 个气体间隔层：'12' 不是以 mm"},
        RefusedCase{"air_with_percentage", "6/12A90/6", {}, "air takes no percentage"},
        RefusedCase{"pane_not_a_number", "6x/12A/6", {}, "pane 1: '6x' is not a thickness"},
        RefusedCase{"comma_in_number", "6,5/12A/6", {}, "pane 1: '6,5' is not a thickness"},
        RefusedCase{"overflowing_width", "6/1e999A/6", {}, "'1e999' is not a width in mm"},
        RefusedCase{"zero_thickness", "6/12A/0", {}, "pane 2: thickness must be above 0 mm"},
        // The same words as the window's, with their Chinese line.
        RefusedCase{"zero_thickness_in_chinese",
                    "6/12A/0",
                    {},
                    "got 0 mm (第 2 片玻璃：玻璃厚度必须大于 0 mm，输入为 0 mm)"},
        RefusedCase{"pane_not_a_number_in_chinese",
                    "6/12A/abc",
                    {},
                    "pane 2: 'abc' is not a thickness in mm; thickness must be above 0 mm "
                    "(第 2 片玻璃：'abc' 不是以 mm 为单位的厚度；玻璃厚度必须大于 0 mm)"},
        RefusedCase{"fraction_in_chinese",
                    "6/12Kr120/6",
                    {},
                    "(第 1 个气体间隔层，氪气：气体比例必须在 0 到 100 % 之间，输入为 120 %)"},
        RefusedCase{"emissivity_in_chinese",
                    "6/12A/6",
                    {"3=0"},
                    "(第 3 面：校正辐射率必须大于 0 且不大于 1，输入为 0)"},
        RefusedCase{"negative_width", "6/-12A/6", {}, "gas space 1: width must be above 0 mm"},
        RefusedCase{"fraction_above_100", "6/12Ar100.5/6", {}, "fraction must be 0 to 100 %"},
        RefusedCase{"negative_fraction", "6/12Ar-1/6", {}, "fraction must be 0 to 100 %"},
        RefusedCase{"six_panes", "6/12A/6/12A/6/12A/6/12A/6/12A/6", {}, "1 to 5 panes, got 6"},
        RefusedCase{"surface_beyond_unit", "6/12A/6", {"5=0.04"}, "has surfaces 1 to 4"},
        RefusedCase{"surface_zero", "6/12A/6", {"0=0.04"}, "has surfaces 1 to 4"},
        RefusedCase{"zero_emissivity", "6/12A/6", {"2=0"}, "surface 2: emissivity must be above 0"},
        RefusedCase{"emissivity_above_one", "6/12A/6", {"2=1.01"}, "at most 1, got 1.01"},
        RefusedCase{"coating_without_equals", "6/12A/6", {"2:0.04"}, "is not SURFACE=EMISSIVITY"},
        RefusedCase{"coating_without_value", "6/12A/6", {"2="}, "is not SURFACE=EMISSIVITY"},
        RefusedCase{
            "blend_gas_twice", "6/16Ar60Kr20Ar10/6", {}, "gas space 1: argon is named twice"},
        RefusedCase{"blend_without_every_percentage",
                    "6/16ArKr30/6",
                    {},
                    "gas space 1: in a blend every gas carries its percentage"},
        RefusedCase{"blend_naming_air", "6/16Ar60A/6", {}, "every gas carries its percentage"},
        RefusedCase{"blend_above_100",
                    "6/16Ar60Kr30Xe20/6",
                    {},
                    "gas space 1: the gases of a blend add up to at most 100 %, got 110 % (第 1 "
                    "个气体间隔层：混合气体的比例合计不能超过 100 %，输入合计为 110 %)"},
        RefusedCase{"blend_share_zero",
                    "6/16Ar90Kr0/6",
                    {},
                    "gas space 1: krypton must be above 0 and at most 100 %, got 0 % (第 1 "
                    "个气体间隔层：krypton 的比例必须大于 0 且不大于 100 %，输入为 0 %)"},
        RefusedCase{"blend_of_four",
                    "6/16Ar40Kr30Xe10SF65/6",
                    {},
                    "gas space 1: a blend has at most 3 gases, got 4"},
        RefusedCase{"laminate_ending_in_interlayer",
                    "6+1.52PVB/12A/6",
                    {},
                    "pane 1: '6+1.52PVB' is not a laminate: glass and interlayers alternate"},
        RefusedCase{"laminate_two_glass_plies_touching",
                    "6/12A/4+4",
                    {},
                    "pane 2: '4+4' is not a laminate"},
        RefusedCase{"laminate_unknown_interlayer",
                    "6+1.52TPU+6/12A/6",
                    {},
                    "pane 1: '6+1.52TPU+6' is not a laminate of glass and interlayers"},
        RefusedCase{"laminate_empty_ply", "6++6/12A/6", {}, "is not a laminate of glass"},
        RefusedCase{"laminate_ply_zero",
                    "6+0PVB+6/12A/6",
                    {},
                    "pane 1: every ply of '6+0PVB+6' must be above 0 mm, got 0 mm (第 1 片玻璃："
                    "'6+0PVB+6' 的每层厚度必须大于 0 mm，输入为 0 mm)"},
        RefusedCase{"laminate_of_six_glass_plies",
                    "1+1PVB+1+1PVB+1+1PVB+1+1PVB+1+1PVB+1/12A/6",
                    {},
                    "pane 1: a laminate has at most 5 glass plies"},
        RefusedCase{
            "coating_surface_not_a_number", "6/12A/6", {"two=0.04"}, "is not SURFACE=EMISSIVITY"},
        RefusedCase{
            "surface_coated_twice", "6/12A/6", {"2=0.04", "2=0.09"}, "surface 2 is coated twice"},
        // A pasted text keeps its first and last 20 characters, so that the message stays short.
        RefusedCase{
            "long_unit_shortened",
            std::string(60, '6') + "/12A",
            {},
            "unit '" + std::string(20, '6') + "\u2026" + std::string(16, '6') + "/12A' must start"},
        RefusedCase{
            "long_coating_shortened",
            "6/12A/6",
            {"2=" + std::string(60, 'x')},
            "surface 2: '" + std::string(20, 'x') + "\u2026" + std::string(20, 'x') + "' is not"}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

}  // namespace
