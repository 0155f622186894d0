/*
 * Reads gas properties from a table with four temperatures and blends them by percentage.
 * MixedTableValue finds the bracket and the position within it once, interpolates each gas's row
 * there and lets MixedLinearly add air for the remaining share. The public functions choose the
 * table and scale the result to plain units. Specific heat has one value per gas and skips the
 * interpolation. The overloads for a kind and a fraction build a filling and call the others.
 */
#include "gas/tabulated_gas.h"

#include <array>

#include "model/standard_id.h"

namespace {

using GridRow = std::array<double, 4>;  // values at 263, 273, 283 and 293 K

constexpr GridRow kGridTemperatures_K = {263.0, 273.0, 283.0, 293.0};

// EN 673's rows, indexed by GasKind: air, argon, krypton, xenon, sulphur hexafluoride.
constexpr GridRow kDensity_kg_per_m3[kGasKindCount] = {
    {1.326, 1.277, 1.232, 1.189}, {1.829, 1.762, 1.699, 1.640}, {3.832, 3.690, 3.560, 3.430},
    {6.121, 5.897, 5.689, 5.495}, {6.844, 6.602, 6.360, 6.118},
};

constexpr GridRow kViscosity_1e5_kg_per_ms[kGasKindCount] = {
    {1.661, 1.711, 1.761, 1.811}, {2.038, 2.101, 2.164, 2.228}, {2.260, 2.330, 2.400, 2.470},
    {2.078, 2.152, 2.226, 2.299}, {1.383, 1.421, 1.459, 1.497},
};

constexpr GridRow kConductivity_1e2_W_per_mK[kGasKindCount] = {
    {2.336, 2.416, 2.496, 2.576}, {1.584, 1.634, 1.684, 1.734}, {0.842, 0.870, 0.900, 0.926},
    {0.494, 0.512, 0.529, 0.546}, {1.119, 1.197, 1.275, 1.354},
};

constexpr double kSpecificHeat_J_per_kgK[kGasKindCount] = {1008.0, 519.0, 245.0, 161.0, 614.0};

// The tables hold scaled numbers, so an entry of 1.711 stands for 1.711e-5 kg/(m·s). Scaling after
// the mixing gives the same result because the mixing is linear.
constexpr double kViscosityScale = 0.00001;
constexpr double kConductivityScale = 0.01;
constexpr double kFullPercent = 100.0;

// Codes outside the table fall back to air.
int TableRow(int kind) {
    return IsGasKind(kind) ? kind : Air;
}

// Exactly 273 and 283 K fall into the upper bracket.
int LowerGridIndex(double temperature) {
    // The result stops at 2 so that the index above it stays within the four columns, and
    // temperatures outside the grid use the nearest end bracket.
    if (temperature < 273.0) return 0;
    if (temperature < 283.0) return 1;
    return 2;
}

// f is not limited to 0 to 1, which is what extrapolates: at 303 K lo is 2 and f is 2, so air's
// density becomes 1.232 + 2 · (1.189 − 1.232) = 1.146.
double Interpolate(const GridRow& row, int lo, double f) {
    return row[lo] + f * (row[lo + 1] - row[lo]);
}

// A lone share above 100 % also counts as pure, which keeps it away from the mixing formula, where
// air's weight would turn negative.
bool IsSinglePureGas(const GasFilling& filling) {
    return filling.count == 1 && filling.shares[0].percent >= kFullPercent;
}

double NamedPercent(const GasFilling& filling) {
    double percent = 0.0;
    for (int i = 0; i < filling.count; ++i) percent += filling.shares[i].percent;
    return percent;
}

// Air's value weighted by the share the named gases leave, plus each named gas's by its own.
template <typename Value>
double MixedLinearly(const GasFilling& filling, double airValue, Value value) {
    // For 90 % argon at 283 K the density is 0.1 · 1.232 + 0.9 · 1.699, about 1.652 kg/m³.
    double mixed = (1.0 - 0.01 * NamedPercent(filling)) * airValue;
    for (int i = 0; i < filling.count; ++i) {
        mixed += value(filling.shares[i].gas) * filling.shares[i].percent * 0.01;
    }
    return mixed;
}

double MixedTableValue(const GridRow* table, const GasFilling& filling, double temperature) {
    const int lo = LowerGridIndex(temperature);
    const double f = (temperature - kGridTemperatures_K[lo]) /
                     (kGridTemperatures_K[lo + 1] - kGridTemperatures_K[lo]);
    const auto value = [&](int kind) { return Interpolate(table[TableRow(kind)], lo, f); };
    if (IsSinglePureGas(filling)) return value(filling.shares[0].gas);
    return MixedLinearly(filling, value(Air), value);
}

GasFilling SingleGas(int kind, double fraction) {
    GasFilling filling;
    filling.shares[0] = {kind, fraction};
    return filling;
}

}  // namespace

double TabulatedDensity(const GasFilling& filling, double temperature) {
    return MixedTableValue(kDensity_kg_per_m3, filling, temperature);
}

double TabulatedViscosity(const GasFilling& filling, double temperature) {
    return MixedTableValue(kViscosity_1e5_kg_per_ms, filling, temperature) * kViscosityScale;
}

double TabulatedConductivity(const GasFilling& filling, double temperature) {
    return MixedTableValue(kConductivity_1e2_W_per_mK, filling, temperature) * kConductivityScale;
}

// Works on a copy, so limiting the shares to 100 % leaves the caller's filling as it was. Argon at
// 90 % gives 0.1 · 1008 + 0.9 · 519 = 567.9 J/(kg·K).
double TabulatedSpecificHeat(const GasFilling& filling, double /*temperature*/) {
    GasFilling limited = filling;
    for (int i = 0; i < limited.count; ++i) {
        if (limited.shares[i].percent > kFullPercent) limited.shares[i].percent = kFullPercent;
    }
    const auto value = [](int kind) { return kSpecificHeat_J_per_kgK[TableRow(kind)]; };
    if (IsSinglePureGas(limited)) return value(limited.shares[0].gas);
    return MixedLinearly(limited, value(Air), value);
}

double TabulatedDensity(int kind, double fraction, double temperature) {
    return TabulatedDensity(SingleGas(kind, fraction), temperature);
}

double TabulatedViscosity(int kind, double fraction, double temperature) {
    return TabulatedViscosity(SingleGas(kind, fraction), temperature);
}

double TabulatedConductivity(int kind, double fraction, double temperature) {
    return TabulatedConductivity(SingleGas(kind, fraction), temperature);
}

double TabulatedSpecificHeat(int kind, double fraction, double temperature) {
    return TabulatedSpecificHeat(SingleGas(kind, fraction), temperature);
}
