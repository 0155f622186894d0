/*
 * Checks the iterative U-value solves of JgjT151, Iso15099 and Nfrc100 against worked figures. Two
 * parameterised suites compare a converged solve with expected numbers: one looks into the layers
 * of the default unit, the other looks at the U-value of units with one to four panes. The
 * remaining tests call Calculate more than once on one engine, because conditions and radiosities
 * live in the engine and a solve can be affected by the one before it.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "case_name.h"
#include "default_unit_worked_states.h"
#include "unit_builder.h"

namespace {

using case_listing::operator<<;

// Half a unit in the fourth decimal: an expected 1.6543 accepts roughly 1.65425 to 1.65435.
constexpr double kU4 = 5e-5;

using worked_states::ConvergedState;

class DefaultUnitDetailed : public testing::TestWithParam<ConvergedState> {};

TEST_P(DefaultUnitDetailed, ConvergedStateFromZeroRadiosities) {
    const ConvergedState& c = GetParam();
    UValueEngine engine = EngineFor(kDefaultUnit);
    engine.Calculate(c.standard);
    const LayerSystem& layers = engine.Layers;

    // Each tolerance is half a unit of the last decimal checked: four for U, two for temperatures,
    // three for films and none for the Rayleigh number. The sweep count must match exactly, so a
    // changed start or stopping rule shows up even when U still agrees.
    EXPECT_NEAR(engine.Unit.UValue, c.u, kU4);
    EXPECT_EQ(engine.LastIteration.Sweeps, c.sweeps);
    EXPECT_NEAR(layers.FrontTemperature[0], c.temperatures_K[0], 5e-3);
    EXPECT_NEAR(layers.BackTemperature[0], c.temperatures_K[1], 5e-3);
    EXPECT_NEAR(layers.FrontTemperature[1], c.temperatures_K[2], 5e-3);
    EXPECT_NEAR(layers.BackTemperature[1], c.temperatures_K[3], 5e-3);
    EXPECT_NEAR(layers.OutdoorFilmCoefficient, c.outdoorFilm, 5e-4);
    EXPECT_NEAR(layers.IndoorFilmCoefficient, c.indoorFilm, 5e-4);
    EXPECT_NEAR(engine.LastIteration.Rayleigh[0], c.rayleigh, 0.5);
    EXPECT_NEAR(engine.LastIteration.Nusselt[0], c.nusselt, 5e-5);
    // The conductance arrays count the gas space between the two panes as 1, while Rayleigh and
    // Nusselt above count the same space as 0.
    EXPECT_NEAR(layers.ConvectiveConductance[1], c.gasConductance, 5e-5);
    EXPECT_NEAR(layers.RadiativeConductance[1], c.radiativeConductance, 5e-5);
    EXPECT_DOUBLE_EQ(layers.TotalResistance, 1.0 / engine.Unit.UValue);
}

INSTANTIATE_TEST_SUITE_P(Standards, DefaultUnitDetailed,
                         testing::ValuesIn(worked_states::DefaultUnitConvergedStates()),
                         [](const auto& info) { return info.param.name; });

struct DetailedCase {
    const char* name;
    // Pane thicknesses in mm, then width, gas and percentage for the gas spaces, then the coated
    // surfaces counted from 0 at the outdoor face.
    UnitLayout unit;
    double uJgjT151;
    double uIso15099;
    double uNfrc100;
};

class DetailedMethod : public testing::TestWithParam<DetailedCase> {};

TEST_P(DetailedMethod, WorkedUnitsFromZeroRadiosities) {
    const DetailedCase& c = GetParam();
    EXPECT_NEAR(UValueOf(c.unit, JgjT151), c.uJgjT151, kU4);
    EXPECT_NEAR(UValueOf(c.unit, Iso15099), c.uIso15099, kU4);
    EXPECT_NEAR(UValueOf(c.unit, Nfrc100), c.uNfrc100, kU4);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DetailedMethod,
    testing::Values(
        DetailedCase{"single_clear", {{6}, {12, Air, 100}, {}}, 5.1794, 5.6110, 5.2325},
        DetailedCase{"double_clear_air", {{6, 6}, {12, Air, 100}, {}}, 2.6123, 2.7983, 2.6399},
        DetailedCase{"double_lowe_argon90", {{6, 6}, {12, Argon, 90}, {1}}, 1.3913, 1.3073, 1.3929},
        DetailedCase{
            "triple_lowe_argon90", {{6, 6, 6}, {12, Argon, 90}, {1}}, 1.0512, 1.0359, 1.0557},
        DetailedCase{
            "quadruple_lowe_air", {{6, 6, 6, 6}, {12, Air, 100}, {1}}, 0.9973, 1.0286, 1.0055}),
    [](const auto& info) { return std::string(info.param.name); });

// Calculate turns the loaded Celsius values into kelvin inside Conditions, 20 becoming 293.15.
// Without a reload the second round would convert again and give 566.30. Switching standards also
// shows that the 2.5 of Nfrc100 replaces the 3.6 of Iso15099.
TEST(DetailedMethod, ConditionsAreReloadedAndConvertedForEverySolve) {
    UValueEngine engine = EngineFor(kDefaultUnit);
    for (int repeat = 0; repeat < 2; ++repeat) {
        engine.Calculate(Iso15099);
        EXPECT_DOUBLE_EQ(engine.Conditions.IndoorTemperature, 293.15);
        EXPECT_DOUBLE_EQ(engine.Conditions.OutdoorTemperature, 273.15);
        engine.Calculate(Nfrc100);
        EXPECT_DOUBLE_EQ(engine.Conditions.IndoorTemperature, 294.15);
        EXPECT_DOUBLE_EQ(engine.Conditions.OutdoorTemperature, 255.15);
        EXPECT_DOUBLE_EQ(engine.Conditions.IndoorConvectiveCoefficient, 2.5);
    }
}

// Each solve starts from the radiosities the previous one left, and the sweeps stop on the
// change between sweeps, so the start moves the result slightly but not its three decimals.
TEST(DetailedMethod, RadiosityStartCarriesOverBetweenSolves) {
    UValueEngine carried = EngineFor(kDefaultUnit);
    carried.Calculate(JgjT151);
    carried.Calculate(Iso15099);
    const double fresh = UValueOf(kDefaultUnit, Iso15099);

    EXPECT_NE(carried.LastIteration.Sweeps, 84);
    EXPECT_LT(std::fabs(carried.Unit.UValue - fresh), 0.001);
    // The bound above is not enough by itself: 1.6254 and 1.6256 differ by only 0.0002 but round
    // to 1625 and 1626.
    EXPECT_EQ(std::lround(carried.Unit.UValue * 1000), std::lround(fresh * 1000));
}

TEST(DetailedMethod, DefaultUnitKeepsThreeDecimalsAfterAnyOtherUnit) {
    const UnitLayout others[] = {
        {{6}, {12, Air, 100}, {}},
        {{6, 6, 6}, {12, Argon, 90}, {1}},
        {{6, 6, 6, 6}, {12, Air, 100}, {1}},
    };
    const std::array<std::pair<StandardId, long>, 3> expected = {
        {{JgjT151, 1654}, {Iso15099, 1626}, {Nfrc100, 1663}}};
    for (const UnitLayout& other : others) {
        for (const auto& [standard, thousandths] : expected) {
            // A new engine for each pair, so the radiosities carried into the second solve come
            // from this one other unit.
            UValueEngine engine = EngineFor(other);
            engine.Calculate(standard);
            // Replaces only the unit; the engine keeps the radiosities of a solve with a different
            // pane count.
            Apply(kDefaultUnit, engine.Unit);
            engine.Calculate(standard);
            EXPECT_EQ(std::lround(engine.Unit.UValue * 1000), thousandths);
        }
    }
}

TEST(DetailedMethod, FilmsUseOnlyTheOuterSurfacesEmissivities) {
    UValueEngine engine = EngineFor({{6, 6}, {12, Air, 100}, {1}});
    // Differs from the other surfaces, so a film that picked up the coating on surface 1 would
    // miss the expected value.
    engine.Unit.SurfaceEmissivity[0] = 0.5;
    engine.Calculate(JgjT151);
    const double outdoorFilm = engine.Layers.OutdoorFilmCoefficient;
    const double t = engine.Layers.FrontTemperature[0];
    const double tOut = engine.Conditions.OutdoorTemperature;
    // Radiation written as a conductance plus the convective 16.0, with temperatures in kelvin.
    // With t = 255 and tOut = 253.15 the radiative part is about 1.86 and the film about 17.86.
    // The tight tolerance requires the film to belong to the surface temperature the solve finally
    // stored.
    EXPECT_NEAR(outdoorFilm,
                0.5 * 5.67e-8 * (std::pow(t, 4) - std::pow(tOut, 4)) / (t - tOut) + 16.0, 1e-9);
}

}  // namespace
