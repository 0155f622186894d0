/*
 * Checks the two families of gas laws against reference figures. The tabulated family interpolates
 * a temperature table and weights gases linearly by share; the mixture family computes each pure
 * gas from its temperature and combines them by molecular rules. Both take either one gas with a
 * percentage or a filling of several gases, and in both the share not named is air. The tests
 * cover the two forms and the limits where they must meet: 0 %, 100 % and beyond.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "case_name.h"
#include "gas/mixture_gas.h"
#include "gas/tabulated_gas.h"
#include "model/standard_id.h"

namespace {

using case_listing::operator<<;

using GasLaw = double (*)(int, double, double);

struct TabulatedCase {
    const char* name;
    // The tabulated functions also have a form that takes a GasFilling; this pointer type selects
    // the one with kind, percentage and temperature.
    GasLaw law;
    GasKind kind;
    double fraction;
    double temperature_K;
    double expected;
    // An absolute bound, scaled by hand to the size of the quantity. With 0 the result must be
    // exactly equal, as expected where a table entry is returned unmixed.
    double tolerance;
};

class TabulatedGas : public testing::TestWithParam<TabulatedCase> {};

TEST_P(TabulatedGas, MatchesTable) {
    const TabulatedCase& c = GetParam();
    EXPECT_NEAR(c.law(c.kind, c.fraction, c.temperature_K), c.expected, c.tolerance);
}

// Between grid points the law is a straight line: air is 1.232 at 283 K and 1.2545 at 278 K,
// 0.0045 per kelvin. Outside the grid the line runs on instead of stopping at the end value.
// Mixing is linear as well: 0.9 * 1.699 + 0.1 * 1.232 = 1.6523 for 90 % argon. A fraction of 150
// counts as 100; carried through the same formula it would give 1.9325 instead of argon's 1.699.
INSTANTIATE_TEST_SUITE_P(
    Cases, TabulatedGas,
    testing::Values(
        TabulatedCase{"air_midway_278K", TabulatedDensity, Air, 100, 278, 1.2545, 1e-12},
        TabulatedCase{"argon_grid_point_273K_upper_bracket", TabulatedDensity, Argon, 100, 273,
                      1.762, 0},
        TabulatedCase{"argon_268K", TabulatedDensity, Argon, 100, 268, 1.7955, 1e-12},
        TabulatedCase{"air_extrapolated_below", TabulatedDensity, Air, 100, 253, 1.375, 1e-12},
        TabulatedCase{"air_extrapolated_above", TabulatedDensity, Air, 100, 303, 1.146, 1e-12},
        TabulatedCase{"argon90_density", TabulatedDensity, Argon, 90, 283, 1.6523, 1e-12},
        TabulatedCase{"argon90_viscosity", TabulatedViscosity, Argon, 90, 283, 2.1237e-5, 1e-17},
        TabulatedCase{"argon90_conductivity", TabulatedConductivity, Argon, 90, 283, 0.017652,
                      1e-14},
        TabulatedCase{"argon90_specific_heat", TabulatedSpecificHeat, Argon, 90, 283, 567.9, 1e-10},
        TabulatedCase{"fraction_above_100_is_pure_cp", TabulatedSpecificHeat, Argon, 150, 283, 519,
                      0},
        TabulatedCase{"fraction_above_100_is_pure_density", TabulatedDensity, Argon, 150, 283,
                      1.699, 0},
        TabulatedCase{"fraction_zero_is_air", TabulatedDensity, SF6, 0, 283, 1.232, 0},
        TabulatedCase{"air_kind_ignores_fraction", TabulatedConductivity, Air, 40, 283, 0.02496,
                      1e-15},
        TabulatedCase{"xenon_conductivity", TabulatedConductivity, Xenon, 100, 283, 0.00529, 1e-15},
        TabulatedCase{"xenon_density", TabulatedDensity, Xenon, 100, 283, 5.689, 0},
        TabulatedCase{"xenon_viscosity_268K", TabulatedViscosity, Xenon, 100, 268, 2.115e-5, 1e-17},
        TabulatedCase{"xenon_specific_heat", TabulatedSpecificHeat, Xenon, 100, 283, 161, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct MixtureCase {
    const char* name;
    GasKind gas;
    double fraction;
    double temperature_K;
    double molarMass;  // 0 where the published figure does not give it
    double density;
    double specificHeat;
    double viscosity;
    double conductivity;
};

class MixtureGas : public testing::TestWithParam<MixtureCase> {};

// Published figures carry five or six significant digits.
void ExpectSignificant(double actual, double expected, const char* what) {
    // A relative bound lets one rule serve densities near 1 and viscosities near 2e-5. Rounding to
    // six significant digits moves a value by at most 5e-6 of itself, which 6e-6 just covers.
    EXPECT_NEAR(actual, expected, std::fabs(expected) * 6e-6) << what;
}

TEST_P(MixtureGas, MatchesPublishedFigures) {
    const MixtureCase& c = GetParam();
    // Zero marks a missing figure here, not an expected result, and would otherwise fail the
    // comparison.
    if (c.molarMass > 0) {
        ExpectSignificant(MixtureMolarMass(c.gas, c.fraction, c.temperature_K), c.molarMass, "M");
    }
    ExpectSignificant(MixtureDensity(c.gas, c.fraction, c.temperature_K), c.density, "rho");
    ExpectSignificant(MixtureSpecificHeat(c.gas, c.fraction, c.temperature_K), c.specificHeat,
                      "cp");
    ExpectSignificant(MixtureViscosity(c.gas, c.fraction, c.temperature_K), c.viscosity, "mu");
    ExpectSignificant(MixtureConductivity(c.gas, c.fraction, c.temperature_K), c.conductivity,
                      "lambda");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MixtureGas,
    testing::Values(
        MixtureCase{"argon_pure", Argon, 100, 283.15, 39.948, 1.71891, 521.928, 2.16450e-5,
                    1.68644e-2},
        MixtureCase{"argon_above_100_is_pure", Argon, 130, 283.15, 39.948, 1.71891, 521.928,
                    2.16450e-5, 1.68644e-2},
        MixtureCase{"air_283K", Air, 100, 283.15, 28.97, 1.24654, 1006.227, 1.77106e-5, 2.48454e-2},
        MixtureCase{"air_273K", Air, 100, 273.15, 28.97, 1.29218, 1006.103, 1.72166e-5, 2.40694e-2},
        MixtureCase{"air_with_kept_fraction", Air, 60, 283.15, 28.97, 1.24654, 1006.227, 1.77106e-5,
                    2.48454e-2},
        MixtureCase{"fraction_zero_is_air", Krypton, 0, 283.15, 28.97, 1.24654, 1006.227,
                    1.77106e-5, 2.48454e-2},
        MixtureCase{"argon90_283K", Argon, 90, 283.15, 38.8502, 1.67168, 558.042, 2.12938e-5,
                    1.76020e-2},
        MixtureCase{"argon90_273K", Argon, 90, 273.15, 0, 1.73288, 558.033, 2.06627e-5, 1.70628e-2},
        MixtureCase{"argon70_283K", Argon, 70, 283.15, 36.6546, 1.57720, 636.758, 2.05649e-5,
                    1.91209e-2},
        MixtureCase{"krypton90_283K", Krypton, 90, 283.15, 78.3170, 3.36988, 276.135, 2.39481e-5,
                    1.00610e-2},
        MixtureCase{"xenon90_283K", Xenon, 90, 283.15, 121.0670, 5.20936, 178.629, 2.20551e-5,
                    6.42616e-3}),
    [](const auto& info) { return std::string(info.param.name); });

// A gas without laws must answer NaN, even unmixed at 100 %, so that it cannot pass for a usable
// property. Callers can ask HasMixtureLaws beforehand.
TEST(MixtureGas, Sf6HasNoLawsInThisFamily) {
    EXPECT_FALSE(HasMixtureLaws(SF6));
    EXPECT_TRUE(HasMixtureLaws(Xenon));
    for (GasLaw law :
         {MixtureDensity, MixtureSpecificHeat, MixtureViscosity, MixtureConductivity}) {
        EXPECT_TRUE(std::isnan(law(SF6, 90, 283.15)));
        EXPECT_TRUE(std::isnan(law(SF6, 100, 283.15)));
    }
}

// Builds a filling from the named gases alone; whatever their percentages leave short of 100
// becomes air. The list must fit the shares array, as the loop writes entries without checking.
GasFilling Filling(std::initializer_list<GasShare> shares) {
    GasFilling filling;
    // Starts from an empty filling, so no entry a new GasFilling may already count is mixed in.
    filling.count = 0;
    for (const GasShare& share : shares) filling.shares[filling.count++] = share;
    return filling;
}

// Worked from ISO 15099's rules with the mole fractions themselves (x = 0.5, 0.3, ...), apart
// from the engine's percentages, at 283.15 K.
struct BlendCase {
    const char* name;
    GasFilling filling;
    double molarMass;
    double density;
    double specificHeat;
    double viscosity;
    double conductivity;
};

class MixtureBlend : public testing::TestWithParam<BlendCase> {};

TEST_P(MixtureBlend, MatchesFiguresWorkedByHand) {
    const BlendCase& c = GetParam();
    // Composition comes first and does not depend on temperature; the temperature enters in the
    // next call, which yields the four properties together.
    const GasMixture mixture = MixtureOf(c.filling);
    const GasProperties properties = MixtureProperties(mixture, 283.15);
    ExpectSignificant(MixtureMolarMass(mixture), c.molarMass, "M");
    ExpectSignificant(properties.density, c.density, "rho");
    ExpectSignificant(properties.specificHeat, c.specificHeat, "cp");
    ExpectSignificant(properties.viscosity, c.viscosity, "mu");
    ExpectSignificant(properties.conductivity, c.conductivity, "lambda");
}

// The last case repeats the 90 % argon figures of the single-gas table, so the filling route and
// the percentage route must agree.
INSTANTIATE_TEST_SUITE_P(
    Cases, MixtureBlend,
    testing::Values(BlendCase{"argon50_krypton30_xenon10_air10",
                              Filling({{Argon, 50}, {Krypton, 30}, {Xenon, 10}}), 61.141, 2.63082,
                              354.198, 2.28187e-5, 1.31688e-2},
                    BlendCase{"argon60_krypton30_air10", Filling({{Argon, 60}, {Krypton, 30}}),
                              52.0058, 2.23775, 416.531, 2.26414e-5, 1.47196e-2},
                    BlendCase{"krypton90_xenon10_no_air", Filling({{Krypton, 90}, {Xenon, 10}}),
                              88.55, 3.8102, 234.783, 2.3989e-5, 8.52288e-3},
                    BlendCase{"argon90_as_one_gas", Filling({{Argon, 90}}), 38.8502, 1.67168,
                              558.042, 2.12938e-5, 1.76020e-2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MixtureBlend, WholeFillingOfOneGasIsThatGasExactly) {
    // A full share leaves no air, and the checks are exact: the result has to be krypton's own
    // laws, without rounding from the mixing rules. Viscosity and conductivity are straight lines
    // in temperature, and specific heat is a constant.
    const GasProperties pure = MixtureProperties(MixtureOf(Filling({{Krypton, 100}})), 283.15);
    EXPECT_EQ(pure.density, MixtureDensity(Krypton, 100, 283.15));
    EXPECT_EQ(pure.specificHeat, 248.0907);
    EXPECT_EQ(pure.viscosity, 2.213e-6 + 7.777e-8 * 283.15);
    EXPECT_EQ(pure.conductivity, 0.0009443 + 2.826e-5 * 283.15);
}

TEST(TabulatedBlend, MixesEachGasByItsShare) {
    const GasFilling blend = Filling({{Argon, 60}, {Krypton, 30}});
    // Argon gives 0.6 * 1.699 = 1.0194 and the remaining 10 % air 0.1232, which leaves 1.068 for
    // krypton's 0.3 share.
    EXPECT_NEAR(TabulatedDensity(blend, 283), 2.2106, 1e-12);
    EXPECT_NEAR(TabulatedViscosity(blend, 283), 2.1945e-5, 1e-17);
    EXPECT_NEAR(TabulatedConductivity(blend, 283), 0.0153, 1e-15);
    EXPECT_NEAR(TabulatedSpecificHeat(blend, 283), 485.7, 1e-10);
}

TEST(MixtureGas, SmallFractionsTendToAirWithoutJumpAtZero) {
    // The mixing rules for these two properties contain ratios of mole fractions, which would
    // divide by zero for an absent gas. The value at 0 must be finite and must join smoothly with
    // the one at 1e-9 %.
    for (GasLaw law : {MixtureViscosity, MixtureConductivity}) {
        const double atZero = law(Argon, 0.0, 283.15);
        const double nearZero = law(Argon, 1e-9, 283.15);
        EXPECT_TRUE(std::isfinite(atZero));
        EXPECT_NEAR(nearZero, atZero, std::fabs(atZero) * 1e-9);
    }
}

}  // namespace
