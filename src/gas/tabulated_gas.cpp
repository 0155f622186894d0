#include "gas/tabulated_gas.h"

#include <array>

#include "model/standard_id.h"

namespace {

using GridRow = std::array<double, 4>;  // values at 263, 273, 283 and 293 K

constexpr GridRow kGridTemperatures_K = {263.0, 273.0, 283.0, 293.0};

// Rows of the table: air, argon, krypton, sulphur hexafluoride.
constexpr int kTableAir = 0;
constexpr int kTableSF6 = 3;

constexpr GridRow kDensity_kg_per_m3[] = {
    {1.326, 1.277, 1.232, 1.189},
    {1.829, 1.762, 1.699, 1.640},
    {3.832, 3.690, 3.560, 3.430},
    {6.844, 6.602, 6.360, 6.118},
};

constexpr GridRow kViscosity_1e5_kg_per_ms[] = {
    {1.661, 1.711, 1.761, 1.811},
    {2.038, 2.101, 2.164, 2.228},
    {2.260, 2.330, 2.400, 2.470},
    {1.383, 1.421, 1.459, 1.497},
};

constexpr GridRow kConductivity_1e2_W_per_mK[] = {
    {2.336, 2.416, 2.496, 2.576},
    {1.584, 1.634, 1.684, 1.734},
    {0.842, 0.870, 0.900, 0.926},
    {1.119, 1.197, 1.275, 1.354},
};

constexpr double kSpecificHeat_J_per_kgK[] = {1008.0, 519.0, 245.0, 614.0};

constexpr double kViscosityScale = 0.00001;
constexpr double kConductivityScale = 0.01;

// Krypton's rows stand in for xenon; codes outside 0..4 fall back to air.
int TableRow(int kind) {
    switch (kind) {
        case Argon:
            return 1;
        case Krypton:
        case Xenon:
            return 2;
        case SF6:
            return kTableSF6;
        default:
            return kTableAir;
    }
}

// Exactly 273 and 283 K fall into the upper bracket.
int LowerGridIndex(double temperature) {
    if (temperature < 273.0) return 0;
    if (temperature < 283.0) return 1;
    return 2;
}

double Interpolate(const GridRow& row, int lo, double f) {
    return row[lo] + f * (row[lo + 1] - row[lo]);
}

double MixedTableValue(const GridRow* table, int kind, double fraction, double temperature) {
    const int lo = LowerGridIndex(temperature);
    const double f = (temperature - kGridTemperatures_K[lo]) /
                     (kGridTemperatures_K[lo + 1] - kGridTemperatures_K[lo]);
    const double air = Interpolate(table[kTableAir], lo, f);
    const double gas = Interpolate(table[TableRow(kind)], lo, f);
    if (fraction >= 100.0) return gas;
    return (1.0 - 0.01 * fraction) * air + gas * fraction * 0.01;
}

}  // namespace

double TabulatedDensity(int kind, double fraction, double temperature) {
    return MixedTableValue(kDensity_kg_per_m3, kind, fraction, temperature);
}

double TabulatedViscosity(int kind, double fraction, double temperature) {
    return MixedTableValue(kViscosity_1e5_kg_per_ms, kind, fraction, temperature) * kViscosityScale;
}

double TabulatedConductivity(int kind, double fraction, double temperature) {
    return MixedTableValue(kConductivity_1e2_W_per_mK, kind, fraction, temperature) *
           kConductivityScale;
}

double TabulatedSpecificHeat(int kind, double fraction, double /*temperature*/) {
    if (fraction > 100.0) fraction = 100.0;
    const double c = kSpecificHeat_J_per_kgK[TableRow(kind)];
    if (fraction >= 100.0) return c;
    return (1.0 - 0.01 * fraction) * kSpecificHeat_J_per_kgK[kTableAir] + c * fraction * 0.01;
}
