#include "gas/mixture_gas.h"

#include <cmath>

#include "model/standard_id.h"

namespace {

constexpr double kGasConstant_J_per_kmolK = 8314.4598;
constexpr double kPressure_Pa = 101300.0;  // deliberately 1.013e5, not the standard atmosphere
constexpr double kMonatomicConductivityFactor = 3.75;

struct LinearLaw {
    double a;
    double b;  // per kelvin
    double At(double temperature) const { return a + b * temperature; }
};

struct PureGas {
    double molarMass_kg_per_kmol;
    LinearLaw specificHeat_J_per_kgK;
    LinearLaw viscosity_Pa_s;
    LinearLaw conductivity_W_per_mK;
};

constexpr PureGas kXenon = {131.3, {158.3397, 0.0}, {1.069e-6, 7.414e-8}, {0.0004538, 1.723e-5}};

// Indexed by GasKind; sulphur hexafluoride has no row of its own in this family.
constexpr PureGas kPureGases[] = {
    {28.97, {1002.737, 0.012324}, {3.723e-6, 4.94e-8}, {0.002873, 7.76e-5}},  // air
    {39.948, {521.9285, 0.0}, {3.379e-6, 6.451e-8}, {0.002285, 5.149e-5}},    // argon
    {83.8, {248.0907, 0.0}, {2.213e-6, 7.777e-8}, {0.0009443, 2.826e-5}},     // krypton
    kXenon,                                                                   // xenon
    kXenon,                                                                   // SF6
};

const PureGas& Row(int gas) {
    return kPureGases[IsGasKind(gas) ? gas : Air];
}
const PureGas& AirRow() {
    return kPureGases[Air];
}

double ClampedFraction(double fraction) {
    return fraction > 100.0 ? 100.0 : fraction;
}

// Wilke-type weighting factor shared by the viscosity and conductivity rules.
double WeightingFactor(double propertyRatio, double massRatioInside, double massRatioBelow) {
    const double numerator = 1.0 + std::sqrt(propertyRatio) * std::pow(massRatioInside, 0.25);
    return numerator * numerator / (2.0 * std::sqrt(2.0) * std::sqrt(1.0 + massRatioBelow));
}

// Two-component sum of the ISO 15099 rules; x_a/x_g and x_g/x_a are formed from percentages.
double MixedSum(double gasPart, double airPart, double factorGasAir, double factorAirGas,
                double fraction) {
    return gasPart / (1.0 + factorGasAir * (100.0 - fraction) / fraction) +
           airPart / (1.0 + factorAirGas * fraction / (100.0 - fraction));
}

}  // namespace

double MolarMass(int gas) {
    return Row(gas).molarMass_kg_per_kmol;
}

double MixtureMolarMass(int gas, double fraction, double /*temperature*/) {
    fraction = ClampedFraction(fraction);
    if (fraction >= 100.0) return MolarMass(gas);
    return (1.0 - 0.01 * fraction) * AirRow().molarMass_kg_per_kmol +
           MolarMass(gas) * fraction * 0.01;
}

double MixtureDensity(int gas, double fraction, double temperature) {
    return kPressure_Pa * MixtureMolarMass(gas, fraction, temperature) / kGasConstant_J_per_kmolK /
           temperature;
}

double MixtureSpecificHeat(int gas, double fraction, double temperature) {
    fraction = ClampedFraction(fraction);
    const double cpGas = Row(gas).specificHeat_J_per_kgK.At(temperature);
    if (fraction >= 100.0) return cpGas;
    const double cpAir = AirRow().specificHeat_J_per_kgK.At(temperature);
    const double xGas = fraction / 100.0;
    const double xAir = 1.0 - fraction / 100.0;
    return (cpGas * xGas * MolarMass(gas) + cpAir * xAir * AirRow().molarMass_kg_per_kmol) /
           MixtureMolarMass(gas, fraction, temperature);
}

double MixtureViscosity(int gas, double fraction, double temperature) {
    fraction = ClampedFraction(fraction);
    const double muGas = Row(gas).viscosity_Pa_s.At(temperature);
    if (fraction >= 100.0) return muGas;
    const double muAir = AirRow().viscosity_Pa_s.At(temperature);
    if (fraction == 0.0) return muAir;
    const double mGas = MolarMass(gas);
    const double mAir = AirRow().molarMass_kg_per_kmol;
    const double phiGasAir = WeightingFactor(muGas / muAir, mAir / mGas, mGas / mAir);
    const double phiAirGas = WeightingFactor(muAir / muGas, mGas / mAir, mAir / mGas);
    return MixedSum(muGas, muAir, phiGasAir, phiAirGas, fraction);
}

double MixtureConductivity(int gas, double fraction, double temperature) {
    fraction = ClampedFraction(fraction);
    const PureGas& named = Row(gas);
    const double lambdaGas = named.conductivity_W_per_mK.At(temperature);
    if (fraction >= 100.0) return lambdaGas;
    const double lambdaAir = AirRow().conductivity_W_per_mK.At(temperature);
    if (fraction == 0.0) return lambdaAir;
    const double mGas = named.molarMass_kg_per_kmol;
    const double mAir = AirRow().molarMass_kg_per_kmol;
    const double muGas = named.viscosity_Pa_s.At(temperature);
    const double muAir = AirRow().viscosity_Pa_s.At(temperature);

    // Split each conductivity into its monatomic (translational) and internal parts.
    const double monoGas = kMonatomicConductivityFactor * kGasConstant_J_per_kmolK * muGas / mGas;
    const double monoAir = kMonatomicConductivityFactor * kGasConstant_J_per_kmolK * muAir / mAir;
    const double internalGas = lambdaGas - monoGas;
    const double internalAir = lambdaAir - monoAir;

    // Unlike the viscosity rule, the mass ratio inside is M_i/M_j here.
    const double phiGasAir = WeightingFactor(monoGas / monoAir, mGas / mAir, mGas / mAir);
    const double phiAirGas = WeightingFactor(monoAir / monoGas, mAir / mGas, mAir / mGas);
    const double sumMass = mGas + mAir;
    const double psiGasAir =
        phiGasAir * (1.0 + 2.41 * (mGas - mAir) * (mGas - 0.142 * mAir) / (sumMass * sumMass));
    const double psiAirGas =
        phiAirGas * (1.0 + 2.41 * (mAir - mGas) * (mAir - 0.142 * mGas) / (sumMass * sumMass));

    const double mono = MixedSum(monoGas, monoAir, psiGasAir, psiAirGas, fraction);
    const double internal = MixedSum(internalGas, internalAir, phiGasAir, phiAirGas, fraction);
    return mono + internal;
}
