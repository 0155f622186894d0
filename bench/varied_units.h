#pragma once

#include <random>

#include "model/glazing_unit.h"

// Upright units of 1 to 5 panes under the standards' conditions, with every gas, fractions from
// 0 to 100 and coatings anywhere: the same sequence in every build, for the fingerprint of the
// engine's results and for the benchmarks of many units.

// Values from the raw bits of a fixed generator, whose sequence the language defines, so that
// every build sees the same units.
class Draw {
public:
    double Uniform(double low, double high) {
        return low + (high - low) * static_cast<double>(bits_() >> 11) * 0x1p-53;
    }
    int Index(int count) { return static_cast<int>(bits_() % static_cast<unsigned>(count)); }
    template <typename T, std::size_t N>
    T Pick(const T (&choices)[N]) {
        return choices[Index(static_cast<int>(N))];
    }

private:
    std::mt19937_64 bits_{20261215};
};

inline GlazingUnit VariedUnit(Draw& draw) {
    static constexpr double kThicknessMm[] = {3, 4, 5, 6, 8, 10, 12, 15};
    static constexpr double kWidthMm[] = {6, 9, 12, 16, 20};
    static constexpr double kFraction[] = {100, 90, 80, 70};
    static constexpr double kCoating[] = {0.16, 0.09, 0.04, 0.02};
    GlazingUnit unit;
    LoadDefaults(unit);
    unit.PaneCount = 1 + draw.Index(kMaxPanes);
    for (int p = 0; p < unit.PaneCount; ++p) {
        unit.GlassThickness[p] = draw.Index(2) ? draw.Pick(kThicknessMm) : draw.Uniform(2, 20);
    }
    for (int k = 0; k + 1 < unit.PaneCount; ++k) {
        unit.GapWidth[k] = draw.Index(2) ? draw.Pick(kWidthMm) : draw.Uniform(3, 40);
        unit.GasType[k] = draw.Index(kGasKindCount);
        unit.GasFraction[k] = draw.Index(2) ? draw.Pick(kFraction) : draw.Uniform(0, 100);
    }
    for (int s = 0; s < 2 * unit.PaneCount; ++s) {
        const int choice = draw.Index(5);
        unit.SurfaceEmissivity[s] = choice < 3    ? kClearGlassEmissivity
                                    : choice == 3 ? draw.Pick(kCoating)
                                                  : draw.Uniform(0.01, 1.0);
    }
    return unit;
}
