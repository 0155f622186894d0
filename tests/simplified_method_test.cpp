/*
 * Checks the U-values of the simplified standards against worked figures, from whole units down to
 * single terms. A table runs one engine per unit through three standards in turn; the other tests
 * look at intermediate values, at one pass started by hand and at the effect of coated faces. The
 * engine keeps the state of its latest calculation in its unit and iteration record, so those
 * fields have to be read before the next call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_name.h"
#include "unit_builder.h"

namespace {

using case_listing::operator<<;

constexpr double kU4 = 5e-5;  // the published U-values carry four decimals

struct SimplifiedCase {
    const char* name;
    // Panes in mm from the outside in, then the gas space as width, gas and percentage, then the
    // coated faces. Faces count from 0 outdoors, two to a pane, so the room face is 3 in a double
    // unit and 1 in a single pane.
    UnitLayout unit;
    double uEn673;
    double uGbT22476;  // also ISO 10292, which shares its film coefficients
    int passes;        // 0 for a single pane, which does not iterate
    // One entry per gas space, in K; they add up to 15 apart from rounding, as in 10.7512 +
    // 4.2488. The coated space resists more and takes the larger share.
    std::vector<double> finalGapDeltaT;
};

class SimplifiedMethod : public testing::TestWithParam<SimplifiedCase> {};

TEST_P(SimplifiedMethod, WorkedUnits) {
    const SimplifiedCase& c = GetParam();
    UValueEngine engine = EngineFor(c.unit);

    engine.Calculate(GbT22476);
    EXPECT_NEAR(engine.Unit.UValue, c.uGbT22476, kU4) << "GB/T 22476";
    engine.Calculate(Iso10292);
    EXPECT_NEAR(engine.Unit.UValue, c.uGbT22476, kU4) << "ISO 10292";

    // Runs last because the pass count and temperature differences checked below are those of the
    // latest calculation.
    engine.Calculate(En673);
    EXPECT_NEAR(engine.Unit.UValue, c.uEn673, kU4) << "EN 673";
    EXPECT_EQ(engine.LastIteration.Passes, c.passes);
    for (std::size_t k = 0; k < c.finalGapDeltaT.size(); ++k) {
        EXPECT_NEAR(engine.Unit.GapDeltaT[k], c.finalGapDeltaT[k], 5e-5) << "gas space " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SimplifiedMethod,
    testing::Values(
        SimplifiedCase{"double_lowe_air", kDefaultUnit, 1.6137, 1.6173, 2, {15}},
        SimplifiedCase{
            "double_lowe_argon90_16mm", {{6, 6}, {16, Argon, 90}, {1}}, 1.1301, 1.1319, 2, {15}},
        SimplifiedCase{"triple_lowe_air",
                       {{6, 6, 6}, {12, Air, 100}, {1}},
                       1.2520,
                       1.2542,
                       2,
                       {10.7512, 4.2488}},
        SimplifiedCase{"triple_lowe_argon_20mm",
                       {{6, 6, 6}, {20, Argon, 100}, {1}},
                       0.8460,
                       0.8470,
                       4,
                       {11.6798, 3.3202}},
        SimplifiedCase{"quadruple_lowe_air_4mm",
                       {{4, 4, 4, 4}, {12, Air, 100}, {1}},
                       1.0312,
                       1.0327,
                       2,
                       {8.3781, 3.3110, 3.3110}},
        SimplifiedCase{"single_clear", {{6}, {12, Air, 100}, {}}, 5.6860, 5.7314, 0, {}},
        SimplifiedCase{"single_lowe_room_side", {{6}, {12, Air, 100}, {1}}, 3.2316, 3.2059, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SimplifiedMethod, DefaultUnitIntermediateValues) {
    UValueEngine engine = EngineFor(kDefaultUnit);
    engine.Calculate(En673);
    EXPECT_DOUBLE_EQ(engine.Unit.ExternalCoefficient, 25.0);
    EXPECT_DOUBLE_EQ(engine.Unit.InternalRadiativeFactor, 4.1);
    EXPECT_DOUBLE_EQ(engine.Unit.MeanTemperature, 283.0);
    // Nu stays at the conduction floor: 1 / (2.08 + 0.20403).
    EXPECT_NEAR(engine.Unit.GapResistance[0], 0.43782, 5e-6);
    EXPECT_DOUBLE_EQ(engine.Unit.GapResistanceSum, engine.Unit.GapResistance[0]);
    // 1 / 1.61370 is 0.6197: 0.04 from the outdoor film, 0.4378 from the gas space and the
    // remaining 0.1419 from the panes and the room film.
    EXPECT_NEAR(engine.Unit.UValue, 1.61370, 5e-6);
}

TEST(SimplifiedMethod, TripleArgonPassesThroughPublishedIterates) {
    UValueEngine engine = EngineFor({{6, 6, 6}, {20, Argon, 100}, {1}});
    // A single pass is run without Calculate, so its starting state is set here by hand: the 15 K
    // are split evenly over the two gas spaces.
    engine.Unit.MeanTemperature = 283.0;
    engine.Unit.InternalRadiativeFactor = 4.1;
    engine.Unit.ExternalCoefficient = 25.0;
    engine.Unit.GapDeltaT[0] = engine.Unit.GapDeltaT[1] = 7.5;
    engine.SimplifiedPass();
    EXPECT_NEAR(engine.Unit.UValue, 0.7725, kU4);
    // The even split gave 0.7725; iterating moves it to 11.6798 and 3.3202 K and the U-value to
    // 0.8460. The state left by the manual pass must not change that result.
    engine.Calculate(En673);
    EXPECT_NEAR(engine.Unit.UValue, 0.8460, kU4);
}

TEST(SimplifiedMethod, OutdoorFaceDoesNotEnterButRoomFaceLowersFilm) {
    const double base = UValueOf(kDefaultUnit, En673);
    EXPECT_DOUBLE_EQ(UValueOf({{6, 6}, {12, Air, 100}, {0, 1}}, En673), base);
    EXPECT_LT(UValueOf({{6, 6}, {12, Air, 100}, {1, 3}}, En673), base);
}

TEST(SimplifiedMethod, CoatingsOnBothSidesOfAGasSpaceEnterTheRadiativeTerm) {
    UValueEngine engine = EngineFor({{6, 6}, {12, Air, 100}, {1, 2}});
    engine.Calculate(En673);
    // 49 is 1/0.04 + 1/0.04 - 1 for two coated faces. That gives about 0.105, roughly half the
    // 0.20403 of the default unit with one coating.
    const double hr = 4 * 5.67e-8 * 283.0 * 283.0 * 283.0 / 49.0;
    EXPECT_NEAR(engine.Unit.GapResistance[0], 1.0 / (0.02496 / 0.012 + hr), 1e-12);
}

}  // namespace
