#include "gas/mixture_gas.h"

#include <array>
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

// The parts of the Wilke-type weighting factor that depend on one mass ratio M_i/M_j alone:
// (M_i/M_j)^(1/4) inside the square and 2·√2·(1 + M_i/M_j)^(1/2) below it.
struct MassTerms {
    double quarterPower;
    double denominator;
};

MassTerms MassTermsOf(double massRatio) {
    return {std::pow(massRatio, 0.25), 2.0 * std::sqrt(2.0) * std::sqrt(1.0 + massRatio)};
}

struct GasAirMassTerms {
    MassTerms gasOverAir;  // of M_gas/M_air
    MassTerms airOverGas;  // of M_air/M_gas
};

// Indexed by GasKind and worked out once: the detailed solver asks for the mixture laws at a
// new temperature in every sweep, and these powers would otherwise dominate its time.
const GasAirMassTerms& MassTermsWithAir(int gas) {
    static const std::array<GasAirMassTerms, kGasKindCount> table = [] {
        std::array<GasAirMassTerms, kGasKindCount> terms{};
        const double mAir = kPureGases[Air].molarMass_kg_per_kmol;
        for (int kind = 0; kind < kGasKindCount; ++kind) {
            const double mGas = kPureGases[kind].molarMass_kg_per_kmol;
            terms[kind] = {MassTermsOf(mGas / mAir), MassTermsOf(mAir / mGas)};
        }
        return terms;
    }();
    return table[IsGasKind(gas) ? gas : Air];
}

// Wilke-type weighting factor shared by the viscosity and conductivity rules.
double WeightingFactor(double propertyRatio, const MassTerms& inside, const MassTerms& below) {
    const double numerator = 1.0 + std::sqrt(propertyRatio) * inside.quarterPower;
    return numerator * numerator / below.denominator;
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
    const GasAirMassTerms& masses = MassTermsWithAir(gas);
    const double phiGasAir = WeightingFactor(muGas / muAir, masses.airOverGas, masses.gasOverAir);
    const double phiAirGas = WeightingFactor(muAir / muGas, masses.gasOverAir, masses.airOverGas);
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
    const GasAirMassTerms& masses = MassTermsWithAir(gas);
    const double phiGasAir =
        WeightingFactor(monoGas / monoAir, masses.gasOverAir, masses.gasOverAir);
    const double phiAirGas =
        WeightingFactor(monoAir / monoGas, masses.airOverGas, masses.airOverGas);
    const double sumMass = mGas + mAir;
    const double psiGasAir =
        phiGasAir * (1.0 + 2.41 * (mGas - mAir) * (mGas - 0.142 * mAir) / (sumMass * sumMass));
    const double psiAirGas =
        phiAirGas * (1.0 + 2.41 * (mAir - mGas) * (mAir - 0.142 * mGas) / (sumMass * sumMass));

    const double mono = MixedSum(monoGas, monoAir, psiGasAir, psiAirGas, fraction);
    const double internal = MixedSum(internalGas, internalAir, phiGasAir, phiAirGas, fraction);
    return mono + internal;
}
