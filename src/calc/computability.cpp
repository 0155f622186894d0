#include "calc/computability.h"

#include <cmath>

#include "model/usable_values.h"

namespace {

bool IsFiniteAtLeast(double value, double low) {
    return std::isfinite(value) && value >= low;
}
bool IsFiniteAbove(double value, double low) {
    return std::isfinite(value) && value > low;
}

bool GasSpaceIsComputable(const GlazingUnit& unit, int k) {
    const double e1 = unit.SurfaceEmissivity[2 * k + 1];
    const double e2 = unit.SurfaceEmissivity[2 * k + 2];
    return IsFiniteAbove(unit.GapWidth[k], 0.0) && IsGasKind(unit.GasType[k]) &&
           IsFiniteAtLeast(unit.GasFraction[k], 0.0) && 1.0 / e1 + 1.0 / e2 - 1.0 > 0.0;
}

}  // namespace

bool IsComputable(const GlazingUnit& unit) {
    const int n = unit.PaneCount;
    if (n < 1 || n > kMaxPanes) return false;
    if (!IsFiniteAbove(unit.ClearGlassEmissivity, 0.0)) return false;
    if (!IsUsableTilt(unit.Tilt)) return false;
    for (int p = 0; p < n; ++p) {
        if (!IsFiniteAtLeast(unit.GlassThickness[p], 0.0)) return false;
    }
    for (int s = 0; s < 2 * n; ++s) {
        if (!IsFiniteAbove(unit.SurfaceEmissivity[s], 0.0)) return false;
    }
    for (int k = 0; k + 1 < n; ++k) {
        if (!GasSpaceIsComputable(unit, k)) return false;
    }
    return true;
}

bool AreComputable(const CustomConditions& conditions) {
    const bool indoorFilmUsable =
        conditions.IndoorConvection == IndoorFilm::Computed ||
        IsUsableConvectiveCoefficient(conditions.IndoorConvectiveCoefficient);
    return IsUsableAirTemperature(conditions.IndoorTemperature) &&
           IsUsableAirTemperature(conditions.OutdoorTemperature) &&
           conditions.IndoorTemperature != conditions.OutdoorTemperature && indoorFilmUsable &&
           IsUsableConvectiveCoefficient(conditions.OutdoorConvectiveCoefficient) &&
           IsUsableEmissivity(conditions.RoomEmissivity);
}
