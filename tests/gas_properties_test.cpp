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
    GasLaw law;
    GasKind kind;
    double fraction;
    double temperature_K;
    double expected;
    double tolerance;
};

class TabulatedGas : public testing::TestWithParam<TabulatedCase> {};

TEST_P(TabulatedGas, MatchesTable) {
    const TabulatedCase& c = GetParam();
    EXPECT_NEAR(c.law(c.kind, c.fraction, c.temperature_K), c.expected, c.tolerance);
}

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
        TabulatedCase{"xenon_takes_krypton_rows", TabulatedConductivity, Xenon, 100, 283, 0.009,
                      1e-15}),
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
    EXPECT_NEAR(actual, expected, std::fabs(expected) * 6e-6) << what;
}

TEST_P(MixtureGas, MatchesPublishedFigures) {
    const MixtureCase& c = GetParam();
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
                    6.42616e-3},
        MixtureCase{"sf6_uses_xenon_row", SF6, 90, 283.15, 121.0670, 5.20936, 178.629, 2.20551e-5,
                    6.42616e-3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MixtureGas, SmallFractionsTendToAirWithoutJumpAtZero) {
    for (GasLaw law : {MixtureViscosity, MixtureConductivity}) {
        const double atZero = law(Argon, 0.0, 283.15);
        const double nearZero = law(Argon, 1e-9, 283.15);
        EXPECT_TRUE(std::isfinite(atZero));
        EXPECT_NEAR(nearZero, atZero, std::fabs(atZero) * 1e-9);
    }
}

}  // namespace
