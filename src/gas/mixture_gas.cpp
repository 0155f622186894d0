/*
 * Computes the density, specific heat, viscosity and conductivity of gas fillings from the laws of
 * the pure gases. MixtureOf does the work that does not depend on temperature: it caps the
 * percentages, drops empty shares, adds air for the rest and stores the molar mass and the density
 * factor. MixedProperties then evaluates each part's laws at one temperature and combines them
 * with weighting factors for pairs of gases. A filling with a gas that has no row gives NaN
 * instead of an error. The functions taking a gas and a fraction build a mixture of that one gas
 * first.
 */
#include "gas/mixture_gas.h"

#include <array>
#include <cmath>
#include <limits>

#include "gas/portable_math.h"
#include "model/standard_id.h"

namespace {

constexpr double kGasConstant_J_per_kmolK = 8314.4598;
constexpr double kPressure_Pa = 101300.0;  // deliberately 1.013e5, not the standard atmosphere
constexpr double kMonatomicConductivityFactor = 3.75;
constexpr double kFullPercent = 100.0;

// Indexed by GasKind up to xenon: ISO 15099 has no row for sulphur hexafluoride.
constexpr int kGasesWithLaws = Xenon + 1;
constexpr PureGas kPureGases[kGasesWithLaws] = {
    {28.97, {1002.737, 0.012324}, {3.723e-6, 4.94e-8}, {0.002873, 7.76e-5}},  // air
    {39.948, {521.9285, 0.0}, {3.379e-6, 6.451e-8}, {0.002285, 5.149e-5}},    // argon
    {83.8, {248.0907, 0.0}, {2.213e-6, 7.777e-8}, {0.0009443, 2.826e-5}},     // krypton
    {131.3, {158.3397, 0.0}, {1.069e-6, 7.414e-8}, {0.0004538, 1.723e-5}},    // xenon
};

const PureGas& AirRow() {
    return kPureGases[Air];
}

// A single gas given as 120 percent counts as 100 and so leaves exactly 0 for air.
double ClampedPercent(double percent) {
    return percent > kFullPercent ? kFullPercent : percent;
}

// The parts of the Wilke-type weighting factor that depend on one mass ratio M_i/M_j alone:
// (M_i/M_j)^(1/4) inside the square and 2·√2·(1 + M_i/M_j)^(1/2) below it.
struct MassTerms {
    double quarterPower;
    double denominator;
};

// What the rules need of one ordered pair of gases i, j: the terms of M_i/M_j and the factor
// 1 + 2.41·(M_i − M_j)·(M_i − 0.142·M_j)/(M_i + M_j)² that turns φ_ij into ψ_ij.
struct PairTerms {
    MassTerms massRatio;
    double psiFactor;
};

using PairTable = std::array<std::array<PairTerms, kGasesWithLaws>, kGasesWithLaws>;

// Worked out once: these powers would otherwise dominate the detailed solver's time.
const PairTable& Pairs() {
    // A function's static is initialised once even if several threads arrive together, so the
    // table needs no lock.
    static const PairTable table = [] {
        PairTable pairs{};
        for (int i = 0; i < kGasesWithLaws; ++i) {
            for (int j = 0; j < kGasesWithLaws; ++j) {
                const double mi = kPureGases[i].molarMass_kg_per_kmol;
                const double mj = kPureGases[j].molarMass_kg_per_kmol;
                const double ratio = mi / mj;
                const double sumMass = mi + mj;
                // The order of the pair matters: the ψ factor is about 1.200 for argon with air
                // but 0.870 for air with argon. Both halves of the table are therefore filled.
                pairs[i][j] = {
                    {PortablePow(ratio, 0.25), 2.0 * std::sqrt(2.0) * std::sqrt(1.0 + ratio)},
                    1.0 + 2.41 * (mi - mj) * (mi - 0.142 * mj) / (sumMass * sumMass)};
            }
        }
        return pairs;
    }();
    return table;
}

// Wilke-type weighting factor shared by the viscosity and conductivity rules.
double WeightingFactor(double propertyRatio, const MassTerms& inside, const MassTerms& below) {
    const double numerator = 1.0 + std::sqrt(propertyRatio) * inside.quarterPower;
    return numerator * numerator / below.denominator;
}

// Σᵢ partᵢ / (1 + Σⱼ≠ᵢ factorᵢⱼ·xⱼ/xᵢ), the mole-fraction ratio formed from the percentages.
template <typename Factor>
double MixedSum(const GasMixture& mixture, const double* part, Factor factor) {
    double sum = 0.0;
    for (int i = 0; i < mixture.count; ++i) {
        double others = 0.0;
        for (int j = 0; j < mixture.count; ++j) {
            if (j != i) others += factor(i, j) * mixture.percent[j] / mixture.percent[i];
        }
        sum += part[i] / (1.0 + others);
    }
    return sum;
}

double NotANumber() {
    return std::numeric_limits<double>::quiet_NaN();
}

double MolarMassOf(const GasMixture& mixture) {
    // Must come before the table is indexed: a gas without laws may have a number beyond the last
    // row.
    if (!mixture.hasLaws) return NotANumber();
    const int named = mixture.count - (mixture.airTakesPart ? 1 : 0);
    if (named == 1 && !mixture.airTakesPart)
        return kPureGases[mixture.row[0]].molarMass_kg_per_kmol;
    // For 90 percent argon in air: 0.1 · 28.97 + 0.9 · 39.948 = 38.850 kg/kmol.
    double mass = mixture.airTakesPart
                      ? (1.0 - 0.01 * mixture.namedPercent) * AirRow().molarMass_kg_per_kmol
                      : 0.0;
    for (int i = 0; i < named; ++i) {
        mass += kPureGases[mixture.row[i]].molarMass_kg_per_kmol * mixture.percent[i] * 0.01;
    }
    return mass;
}

GasMixture SingleGas(int gas, double fraction) {
    GasFilling filling;
    filling.shares[0] = {gas, fraction};
    return MixtureOf(filling);
}

}  // namespace

bool HasMixtureLaws(int gas) {
    return gas >= Air && gas < kGasesWithLaws;
}

GasMixture MixtureOf(const GasFilling& filling) {
    GasMixture mixture;
    for (int i = 0; i < filling.count; ++i) {
        const GasShare& share = filling.shares[i];
        const double percent = ClampedPercent(share.percent);
        // Tested before empty shares are skipped, so even a 0 percent share of a gas without laws
        // leaves the whole mixture without values.
        mixture.hasLaws = mixture.hasLaws && HasMixtureLaws(share.gas);
        mixture.namedPercent += percent;
        if (percent == 0.0) continue;
        mixture.row[mixture.count] = share.gas;
        mixture.percent[mixture.count] = percent;
        ++mixture.count;
    }
    const double airPercent = kFullPercent - mixture.namedPercent;
    mixture.airTakesPart = airPercent > 0.0;
    if (mixture.airTakesPart) {
        // The filling air is always the last part, which MolarMassOf and MixedProperties rely on
        // to find it. Air named as a share stays a part of its own; the weighting factor between
        // equal gases is (1 + 1)²/(2·√2·√2) = 1, so 60 and 40 percent of air still give plain
        // air's viscosity.
        mixture.row[mixture.count] = Air;
        mixture.percent[mixture.count] = airPercent;
        ++mixture.count;
    }
    mixture.molarMass = MolarMassOf(mixture);
    // The ideal gas law without its temperature: 101300 · 28.97 / 8314.4598 = 352.96 for air, and
    // divided by 283 K that is a density of 1.247 kg/m³.
    mixture.densityFactor = kPressure_Pa * mixture.molarMass / kGasConstant_J_per_kmolK;
    if (mixture.hasLaws && mixture.count == 1 && !mixture.airTakesPart) {
        mixture.alone = &kPureGases[mixture.row[0]];
    }
    return mixture;
}

double MixtureMolarMass(const GasMixture& mixture) {
    return mixture.molarMass;
}

// The temperature is absolute, in kelvin, since the density is the stored factor divided by it.
GasProperties MixedProperties(const GasMixture& mixture, double temperature) {
    if (!mixture.hasLaws) return {NotANumber(), NotANumber(), NotANumber(), NotANumber()};
    const double density = mixture.densityFactor / temperature;
    double mass[kMaxMixtureParts];
    double specificHeat[kMaxMixtureParts];
    double viscosity[kMaxMixtureParts];
    double conductivity[kMaxMixtureParts];
    for (int i = 0; i < mixture.count; ++i) {
        const PureGas& pure = kPureGases[mixture.row[i]];
        mass[i] = pure.molarMass_kg_per_kmol;
        specificHeat[i] = pure.specificHeat_J_per_kgK.At(temperature);
        viscosity[i] = pure.viscosity_Pa_s.At(temperature);
        conductivity[i] = pure.conductivity_W_per_mK.At(temperature);
    }
    const double molarMass = mixture.molarMass;
    GasProperties properties{};
    properties.density = density;
    // A lone part keeps its own viscosity and conductivity, and the pair table is not touched.
    if (mixture.count == 1) {
        properties.viscosity = viscosity[0];
        properties.conductivity = conductivity[0];
    }
    const int named = mixture.count - (mixture.airTakesPart ? 1 : 0);
    if (mixture.count == 1 && !mixture.airTakesPart) {
        properties.specificHeat = specificHeat[0];
        return properties;
    }

    // Molar heat capacities weighted by mole fraction, over the mixture's molar mass.
    double molarHeat = 0.0;
    for (int i = 0; i < named; ++i) {
        molarHeat += specificHeat[i] * (mixture.percent[i] / 100.0) * mass[i];
    }
    if (mixture.airTakesPart) {
        // The air share is what the named percentages leave over, and its values stand at index
        // `named` because air is the last part.
        molarHeat += specificHeat[named] * (1.0 - mixture.namedPercent / 100.0) * mass[named];
    }
    properties.specificHeat = molarHeat / molarMass;
    // Only a filling that is wholly the remainder air leaves here; a lone named gas has returned
    // above.
    if (mixture.count == 1) return properties;

    const PairTable& pairs = Pairs();
    const auto row = [&mixture](int i) { return mixture.row[i]; };
    // The lambdas receive positions in the mixture, while the pair table is indexed by gas, hence
    // the detour through row(). Inside the square the pair is reversed, which gives M_j/M_i there
    // and M_i/M_j below.
    properties.viscosity = MixedSum(mixture, viscosity, [&](int i, int j) {
        return WeightingFactor(viscosity[i] / viscosity[j], pairs[row(j)][row(i)].massRatio,
                               pairs[row(i)][row(j)].massRatio);
    });

    // Each conductivity split into its monatomic (translational) and internal parts; unlike the
    // viscosity rule, the mass ratio inside is M_i/M_j here.
    double monatomic[kMaxMixtureParts];
    double internal[kMaxMixtureParts];
    for (int i = 0; i < mixture.count; ++i) {
        monatomic[i] =
            kMonatomicConductivityFactor * kGasConstant_J_per_kmolK * viscosity[i] / mass[i];
        internal[i] = conductivity[i] - monatomic[i];
    }
    // Both conductivity sums use the ratio of the monatomic parts, also the one that adds up the
    // internal parts; the ψ factor is applied to the monatomic sum alone.
    const auto phi = [&](int i, int j) {
        const MassTerms& terms = pairs[row(i)][row(j)].massRatio;
        return WeightingFactor(monatomic[i] / monatomic[j], terms, terms);
    };
    const double monatomicPart = MixedSum(mixture, monatomic, [&](int i, int j) {
        return phi(i, j) * pairs[row(i)][row(j)].psiFactor;
    });
    properties.conductivity = monatomicPart + MixedSum(mixture, internal, phi);
    return properties;
}

// The molar mass does not depend on temperature; the unused parameter gives this function the same
// form as the ones below.
double MixtureMolarMass(int gas, double fraction, double /*temperature*/) {
    return MixtureMolarMass(SingleGas(gas, fraction));
}

// This and the next three build the mixture anew on every call, so code that needs several
// properties of one filling does less work by keeping the result of MixtureOf.
double MixtureDensity(int gas, double fraction, double temperature) {
    return MixtureProperties(SingleGas(gas, fraction), temperature).density;
}

double MixtureSpecificHeat(int gas, double fraction, double temperature) {
    return MixtureProperties(SingleGas(gas, fraction), temperature).specificHeat;
}

double MixtureViscosity(int gas, double fraction, double temperature) {
    return MixtureProperties(SingleGas(gas, fraction), temperature).viscosity;
}

double MixtureConductivity(int gas, double fraction, double temperature) {
    return MixtureProperties(SingleGas(gas, fraction), temperature).conductivity;
}
