// The unit's input rules give the rule broken, its place and its values, with no words: a table
// of descriptions, each breaking one rule (or the first of several).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "case_name.h"
#include "model/unit_description.h"
#include "model/window_rules.h"

namespace {

using case_listing::operator<<;

// The valid starting point that each case spoils: two single-ply panes, one gas space and two
// emissivities per pane, with the coating on surface index 1. It has to break no rule itself, or
// the cases would report its fault instead of their own.
UnitDescription DoubleGlazing() {
    UnitDescription description;
    description.panes = {{{{kGlassPly, 6.0}}}, {{{kGlassPly, 6.0}}}};
    description.gasSpaces = {GasSpaceDescription{12.0, {GasShare{Argon, 90.0}}}};
    description.surfaceEmissivity = {0.837, 0.04, 0.837, 0.837};
    return description;
}

// A window that passes its rules, with 132 mm of frame on each side. That leaves 1230 - 264 = 966
// mm of glass in width and 1480 - 264 = 1216 mm in height.
WholeWindow Window() {
    WholeWindow window;
    window.widthMm = 1230;
    window.heightMm = 1480;
    window.frame = {132, 132, 132, 132};
    window.frameU_W_m2K = 0.96;
    window.edgePsi_W_mK = 0.06;
    return window;
}

struct RuleCase {
    const char* name;
    std::function<void(UnitDescription&)> change;
    InputRefusalKind kind;
    // What the index counts depends on the kind: a pane, a gas space, a surface, an interlayer
    // material, a side or a window dimension, from 0. Kinds without a place give 0.
    int index;
    double value;
    // The limit or the expected count, where the kind reports one, and 0 otherwise. A percentage
    // of 101, for instance, comes with bound 0.
    double bound;
};

class InputRules : public testing::TestWithParam<RuleCase> {};

TEST_P(InputRules, NameTheRuleThePlaceAndTheValues) {
    const RuleCase& c = GetParam();
    UnitDescription description = DoubleGlazing();
    c.change(description);
    const DescribedUnit described = UnitFromDescription(description);
    // Ends the case here if nothing was refused, since the lines below read through the optional.
    ASSERT_TRUE(described.refusal.has_value());
    EXPECT_EQ(described.refusal->kind, c.kind);
    EXPECT_EQ(described.refusal->index, c.index);
    // Exact comparison works because the values are either passed on as given or come from sums
    // that are exact in binary, such as 60 + 50.
    EXPECT_EQ(described.refusal->value, c.value);
    EXPECT_EQ(described.refusal->bound, c.bound);
}

using K = InputRefusalKind;
// The counts follow from the panes: two panes need 2 - 1 = 1 gas space and 2 * 2 = 4 emissivities.
// Six panes with one gas space would break those rules as well, so the case also fixes that the
// number of panes is checked first.
INSTANTIATE_TEST_SUITE_P(
    Rules, InputRules,
    testing::Values(
        RuleCase{"six_panes", [](UnitDescription& d) { d.panes.resize(6, d.panes[0]); },
                 K::PaneCount, 0, 6, kMaxPanes},
        RuleCase{"two_gas_spaces", [](UnitDescription& d) { d.gasSpaces.resize(2); },
                 K::GasSpaceCount, 0, 2, 1},
        RuleCase{"three_emissivities", [](UnitDescription& d) { d.surfaceEmissivity.pop_back(); },
                 K::EmissivityCount, 0, 3, 4},
        RuleCase{"second_pane_thin",
                 [](UnitDescription& d) { d.panes[1].plies[0].thicknessMm = 0; }, K::GlassThickness,
                 1, 0, 0},
        RuleCase{"laminate_ends_in_interlayer",
                 [](UnitDescription& d) {
                     // A laminate needs glass at both ends. The refusal names only the pane, here
                     // index 1, and carries no value.
                     d.panes[1].plies = {{kGlassPly, 6}, {PVB, 1.52}};
                 },
                 K::NotALaminate, 1, 0, 0},
        RuleCase{"six_glass_plies",
                 [](UnitDescription& d) {
                     d.panes[0].plies = {{kGlassPly, 4}};
                     // Adds five pairs of interlayer and glass to the first ply, giving 6 glass
                     // plies with glass at both ends. The build-up is then a proper laminate and
                     // only the number of plies is wrong.
                     for (int i = 0; i < 5; ++i) {
                         d.panes[0].plies.push_back({PVB, 0.76});
                         d.panes[0].plies.push_back({kGlassPly, 4});
                     }
                 },
                 K::TooManyGlassPlies, 0, 6, kMaxGlassPlies},
        RuleCase{"interlayer_of_nothing",
                 [](UnitDescription& d) {
                     // The faulty ply is the middle one, yet the index expected is 0: it gives the
                     // pane, not the ply.
                     d.panes[0].plies = {{kGlassPly, 4}, {SGP, -1}, {kGlassPly, 4}};
                 },
                 K::PlyThickness, 0, -1, 0},
        RuleCase{"gap_negative", [](UnitDescription& d) { d.gasSpaces[0].widthMm = -2; },
                 K::GapWidth, 0, -2, 0},
        RuleCase{"argon_101", [](UnitDescription& d) { d.gasSpaces[0].gases[0].percent = 101; },
                 K::GasFraction, 0, 101, 0},
        RuleCase{"blend_of_four",
                 [](UnitDescription& d) {
                     // The shares add up to only 40, so the number of gases is the one thing
                     // wrong.
                     d.gasSpaces[0].gases = {{Argon, 10}, {Krypton, 10}, {Xenon, 10}, {SF6, 10}};
                 },
                 K::TooManyBlendGases, 0, 4, kMaxBlendGases},
        RuleCase{"blend_over_100",
                 [](UnitDescription& d) {
                     // Each share is possible by itself; it is their sum, 60 + 50 = 110, that is
                     // refused and reported as the value.
                     d.gasSpaces[0].gases = {{Argon, 60}, {Krypton, 50}};
                 },
                 K::BlendTotal, 0, 110, 100},
        RuleCase{"surface_3_black_plus", [](UnitDescription& d) { d.surfaceEmissivity[2] = 1.5; },
                 K::Emissivity, 2, 1.5, 0},
        RuleCase{"tilt_past_180", [](UnitDescription& d) { d.position.tiltDegrees = 181; }, K::Tilt,
                 0, 181, 0},
        RuleCase{"eva_conducting_nothing",
                 [](UnitDescription& d) { d.position.interlayerConductivity[EVA] = 0; },
                 K::InterlayerConductivity, EVA, 0, 0},
        RuleCase{"outdoor_air_too_hot",
                 [](UnitDescription& d) {
                     // The conditions have to exist before a member is set through the arrow,
                     // which must not be used on an empty optional.
                     d.position.conditions = CustomConditions{};
                     d.position.conditions->OutdoorTemperature = 150;
                 },
                 K::AirTemperature, OutdoorSide, 150, 0},
        RuleCase{"outdoor_film_zero",
                 [](UnitDescription& d) {
                     d.position.conditions = CustomConditions{};
                     d.position.conditions->OutdoorConvectiveCoefficient = 0;
                 },
                 K::ConvectiveCoefficient, OutdoorSide, 0, 0},
        RuleCase{"window_height_zero",
                 [](UnitDescription& d) {
                     d.position.window = Window();
                     // Zero is refused with the largest size as its bound, so the bound is
                     // reported even when the value is too small.
                     d.position.window->heightMm = 0;
                 },
                 K::WindowSize, WindowHeight, 0, kLargestWindowMm},
        RuleCase{"half_a_transom",
                 [](UnitDescription& d) {
                     d.position.window = Window();
                     // Half a bar is refused because the number of bars must be whole.
                     d.position.window->transoms = 0.5;
                 },
                 K::BarCount, Transoms, 0.5, kMostBars},
        RuleCase{"fields_too_narrow",
                 [](UnitDescription& d) {
                     d.position.window = Window();
                     // The frame takes 132 + 132 = 264 mm, which leaves 0.5 mm of glass. The value
                     // reported is that remaining field, not the window's width.
                     d.position.window->widthMm = 264.5;
                 },
                 K::GlassFieldWidth, 0, 0.5, kSmallestGlassFieldMm},
        RuleCase{"psi_above_1",
                 [](UnitDescription& d) {
                     d.position.window = Window();
                     d.position.window->edgePsi_W_mK = 1.5;
                 },
                 K::EdgePsi, 0, 1.5, kHighestEdgePsi_W_mK},
        // The panes are checked before the gas spaces, and both before the position.
        RuleCase{"first_fault_wins",
                 [](UnitDescription& d) {
                     // Three faults at once, with the gas space set before the pane, to show that
                     // the order of checking decides and not the order of the changes. Only one
                     // fault is returned.
                     d.gasSpaces[0].widthMm = 0;
                     d.panes[1].plies[0].thicknessMm = -1;
                     d.position.tiltDegrees = -5;
                 },
                 K::GlassThickness, 1, -1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Stands outside the table because the refusal names a gas, for which RuleCase has no field. The
// shares add up to 60, so the total cannot be what is refused.
TEST(InputRules, NameTheGasOfABlend) {
    UnitDescription description = DoubleGlazing();
    description.gasSpaces[0].gases = {{Krypton, 30}, {Argon, 20}, {Krypton, 10}};
    const DescribedUnit described = UnitFromDescription(description);
    ASSERT_TRUE(described.refusal.has_value());
    EXPECT_EQ(described.refusal->kind, InputRefusalKind::GasNamedTwice);
    EXPECT_EQ(described.refusal->gas, Krypton);
}

TEST(InputRules, BuildTheUnitWithItsBlendInGasOrder) {
    UnitDescription description = DoubleGlazing();
    // Given with krypton first and expected back with argon first. The shares add up to 90, which
    // is accepted, and the missing 10 does not appear as a third share.
    description.gasSpaces[0].gases = {{Krypton, 30}, {Argon, 60}};
    const DescribedUnit described = UnitFromDescription(description);
    ASSERT_FALSE(described.refusal.has_value());
    const GasFilling filling = FillingOf(described.unit, 0);
    ASSERT_EQ(filling.count, 2);
    EXPECT_EQ(filling.shares[0].gas, Argon);
    EXPECT_EQ(filling.shares[1].gas, Krypton);
    EXPECT_EQ(described.unit.PaneCount, 2);
}

TEST(InputRules, NameTheOpticalValueAtFault) {
    UnitDescription description = DoubleGlazing();
    // On the front τe + ρe = 0.6 + 0.3 = 0.9 is possible; on the back 0.6 + 0.45 = 1.05 exceeds
    // the incident energy. Item 1 points to that second sum.
    PaneOptics optics{0.6, 0.3, 0.45, 0.7, 0.06, 0.05};
    description.position.solar.paneOptics = {{1, optics}};
    DescribedUnit described = UnitFromDescription(description);
    ASSERT_TRUE(described.refusal.has_value());
    EXPECT_EQ(described.refusal->kind, InputRefusalKind::PaneOpticalSum);
    EXPECT_EQ(described.refusal->index, 1);
    EXPECT_EQ(described.refusal->item, 1);  // τe + ρ'e
    // Written as a sum because the comparison is exact, and the rounded sum of two doubles need
    // not equal the literal 1.05.
    EXPECT_EQ(described.refusal->value, 0.6 + 0.45);

    // The description is reused from here on, and the assignment replaces the faulty list. Both
    // entries now name pane 0.
    description.position.solar.paneOptics = {{0, {}}, {0, {}}};
    described = UnitFromDescription(description);
    ASSERT_TRUE(described.refusal.has_value());
    EXPECT_EQ(described.refusal->kind, InputRefusalKind::OpticsPaneTwice);

    // The list must be emptied, or its fault would be in the way of the frame's.
    description.position.solar.paneOptics.clear();
    description.position.solar.frameAbsorptance = 0.5;
    described = UnitFromDescription(description);
    ASSERT_TRUE(described.refusal.has_value());
    EXPECT_EQ(described.refusal->kind, InputRefusalKind::FrameAbsorptanceWithoutWindow);
    // Adding the window is the only change, and it turns the refusal into a unit. The frame's
    // absorptance alone is enough to set SolarWanted.
    description.position.window = Window();
    described = UnitFromDescription(description);
    ASSERT_FALSE(described.refusal.has_value());
    EXPECT_TRUE(described.unit.SolarWanted);
    EXPECT_EQ(described.unit.Window->frameSolarAbsorptance, 0.5);
}

// Checks the starting point of the window cases: if Window() broke a rule by itself, they could be
// refused for something they did not change.
TEST(WindowRules, AcceptAWindowThatComputes) {
    EXPECT_FALSE(WindowRefusal(Window()).has_value());
}

}  // namespace
