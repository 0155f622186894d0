/*
 * Answers yes or no on whether a unit or a set of conditions can be calculated, changing nothing
 * and giving no reason. The checks on a unit run in a fixed order and stop at the first failure:
 * the pane count comes first because it bounds the loops over the arrays, and the surface
 * emissivities come before the gas spaces, which divide by them. Whether the detailed gas laws
 * cover a unit is a separate question that looks at the gases alone.
 */
#include "calc/computability.h"

#include <cmath>

#include "gas/mixture_gas.h"
#include "model/gas_filling.h"
#include "model/usable_values.h"

namespace {

// A NaN would fail the comparison by itself; isfinite is needed for positive infinity, which would
// pass it.
bool IsFiniteAtLeast(double value, double low) {
    return std::isfinite(value) && value >= low;
}
bool IsFiniteAbove(double value, double low) {
    return std::isfinite(value) && value > low;
}

// A blend's total may exceed 100 % by this much where its decimal percentages round.
constexpr double kTotalPercentSlack = 1e-9;

// One gas (or air) at any share from 0, or a blend of gases other than air, none named twice,
// each above 0 % and all together at most 100 %.
bool FillingIsComputable(const GasFilling& filling) {
    if (filling.count == 1) {
        return IsGasKind(filling.shares[0].gas) && IsFiniteAtLeast(filling.shares[0].percent, 0.0);
    }
    double total = 0.0;
    for (int i = 0; i < filling.count; ++i) {
        const GasShare& share = filling.shares[i];
        if (!IsGasKind(share.gas) || share.gas == Air || !IsFiniteAbove(share.percent, 0.0)) {
            return false;
        }
        // Equal gases are neighbours in that order, so comparing each share with the one before
        // finds every duplicate.
        if (i > 0 && filling.shares[i - 1].gas == share.gas) return false;  // in GasKind order
        total += share.percent;
    }
    // A total of 100.0000000005 passes, 100.00000001 does not.
    return total <= 100.0 + kTotalPercentSlack;
}

bool GasSpaceIsComputable(const GlazingUnit& unit, int k) {
    const double e1 = unit.SurfaceEmissivity[2 * k + 1];
    const double e2 = unit.SurfaceEmissivity[2 * k + 2];
    return IsFiniteAbove(unit.GapWidth[k], 0.0) && FillingIsComputable(FillingOf(unit, k)) &&
           1.0 / e1 + 1.0 / e2 - 1.0 > 0.0;
}

bool LaminateIsComputable(const GlazingUnit& unit, const Laminate& laminate) {
    // The count is checked before it bounds any index. There is one ply more than interlayers,
    // hence the <= in the first loop.
    if (laminate.InterlayerCount > kMaxInterlayers) return false;
    for (int i = 0; i <= laminate.InterlayerCount; ++i) {
        if (!IsFiniteAbove(laminate.GlassPlyThickness[i], 0.0)) return false;
    }
    for (int i = 0; i < laminate.InterlayerCount; ++i) {
        const int kind = laminate.InterlayerType[i];
        // The kind must be known before it indexes the conductivities; || stops at an unknown one.
        if (!IsFiniteAbove(laminate.InterlayerThickness[i], 0.0) || !IsInterlayerKind(kind) ||
            !IsFiniteAbove(unit.InterlayerConductivity[kind], 0.0)) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool IsComputable(const GlazingUnit& unit) {
    const int n = unit.PaneCount;
    if (n < 1 || n > kMaxPanes) return false;
    if (!IsFiniteAbove(unit.ClearGlassEmissivity, 0.0)) return false;
    if (!IsUsableTilt(unit.Tilt)) return false;
    for (int p = 0; p < n; ++p) {
        if (!IsFiniteAtLeast(unit.GlassThickness[p], 0.0)) return false;
        if (IsLaminated(unit, p) && !LaminateIsComputable(unit, unit.PaneLaminate[p])) {
            return false;
        }
    }
    for (int s = 0; s < 2 * n; ++s) {
        if (!IsFiniteAbove(unit.SurfaceEmissivity[s], 0.0)) return false;
    }
    // One space fewer than panes, so a single pane skips this loop.
    for (int k = 0; k + 1 < n; ++k) {
        if (!GasSpaceIsComputable(unit, k)) return false;
    }
    return true;
}

bool AreComputable(const CustomConditions& conditions) {
    // With a computed indoor film the stored coefficient is not looked at, so no value in it can
    // refuse the conditions.
    const bool indoorFilmUsable =
        conditions.IndoorConvection == IndoorFilm::Computed ||
        IsUsableConvectiveCoefficient(conditions.IndoorConvectiveCoefficient);
    return IsUsableAirTemperature(conditions.IndoorTemperature) &&
           IsUsableAirTemperature(conditions.OutdoorTemperature) &&
           conditions.IndoorTemperature != conditions.OutdoorTemperature && indoorFilmUsable &&
           IsUsableConvectiveCoefficient(conditions.OutdoorConvectiveCoefficient) &&
           IsUsableEmissivity(conditions.RoomEmissivity);
}

// One gas without laws in any space decides for the whole unit; a single pane has no gas space and
// passes.
bool HasDetailedGasLaws(const GlazingUnit& unit) {
    for (int k = 0; k + 1 < unit.PaneCount; ++k) {
        const GasFilling filling = FillingOf(unit, k);
        for (int i = 0; i < filling.count; ++i) {
            if (!HasMixtureLaws(filling.shares[i].gas)) return false;
        }
    }
    return true;
}
