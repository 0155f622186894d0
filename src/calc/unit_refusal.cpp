#include "calc/unit_refusal.h"

#include <cmath>
#include <utility>

#include "calc/uvalue_engine.h"
#include "gas/portable_math.h"
#include "model/gas_filling.h"

namespace {

constexpr double kPlainGlassThickness_mm = 6.0;
constexpr double kPlainGapWidth_mm = 12.0;
// The bound is searched to this ratio between a computable and a refused value.
constexpr double kBoundRatio = 1.0001;
constexpr int kMaxBoundTrials = 60;
// Bounds below this, in the value's unit, are not worth naming. However far above any real unit
// an upper bound lies, it is named: it tells the user that the value typed is beyond every value
// that computes.
constexpr double kSmallestBound = 1e-3;

// Near a bound the trials' sweeps often neither settle nor fail until the sweep limit; those that
// fall into a cycle skip its repeats. A stopped trial counts as refused.
bool AllCompute(const GlazingUnit& unit, const std::vector<StandardId>& standards,
                const StopRequest& stop) {
    UValueEngine engine;
    engine.Unit = unit;
    engine.SkipRepeatedSweeps = true;
    for (const StandardId id : standards) {
        if (IsStopRequested(stop)) return false;
        engine.Calculate(id);
        if (!engine.HasValidResult()) return false;
    }
    return true;
}

// The figure a bound is searched on. A laminate's thickness is its plies', so no single one.
double* BoundedFigure(GlazingUnit& unit, const UnitValue& value) {
    switch (value.kind) {
        case UnitValueKind::GlassThickness:
            return IsLaminated(unit, value.index) ? nullptr : &unit.GlassThickness[value.index];
        case UnitValueKind::GapWidth:
            return &unit.GapWidth[value.index];
        case UnitValueKind::InterlayerConductivity:
            return &unit.InterlayerConductivity[value.index];
        case UnitValueKind::PaneCount:
        case UnitValueKind::Coating:
        case UnitValueKind::GasFilling:
            break;
    }
    return nullptr;
}

// The unit with `value` set plainly; false when it is plain already or has no plain setting.
bool SetPlainly(GlazingUnit& unit, const UnitValue& value) {
    const int i = value.index;
    switch (value.kind) {
        case UnitValueKind::GlassThickness:
            if (IsLaminated(unit, i)) {
                SetGlassPane(unit, i, kPlainGlassThickness_mm);
                return true;
            }
            [[fallthrough]];
        case UnitValueKind::GapWidth: {
            double& mm = *BoundedFigure(unit, value);
            const double plain = value.kind == UnitValueKind::GlassThickness
                                     ? kPlainGlassThickness_mm
                                     : kPlainGapWidth_mm;
            if (mm == plain) return false;
            mm = plain;
            return true;
        }
        case UnitValueKind::GasFilling:
            if (unit.GasType[i] == Air) return false;
            SetSingleGas(unit, i, Air, unit.GasFraction[i]);
            return true;
        case UnitValueKind::Coating: {
            const double clear = unit.ClearGlassEmissivity;
            if (unit.SurfaceEmissivity[2 * i] == clear &&
                unit.SurfaceEmissivity[2 * i + 1] == clear)
                return false;
            unit.SurfaceEmissivity[2 * i] = clear;
            unit.SurfaceEmissivity[2 * i + 1] = clear;
            return true;
        }
        case UnitValueKind::InterlayerConductivity: {
            const double typical = kTypicalInterlayerConductivity_W_per_mK[i];
            if (unit.InterlayerConductivity[i] == typical) return false;
            unit.InterlayerConductivity[i] = typical;
            return true;
        }
        case UnitValueKind::PaneCount:
            break;
    }
    return false;
}

std::optional<UnitValue> ValueToBlame(const GlazingUnit& unit,
                                      const std::vector<StandardId>& standards,
                                      const StopRequest& stop) {
    const int panes = unit.PaneCount;
    const int gasSpaces = panes - 1;
    const struct {
        UnitValueKind kind;
        int count;
    } candidates[] = {{UnitValueKind::InterlayerConductivity, kInterlayerKindCount},
                      {UnitValueKind::GlassThickness, panes},
                      {UnitValueKind::GapWidth, gasSpaces},
                      {UnitValueKind::GasFilling, gasSpaces},
                      {UnitValueKind::Coating, panes}};
    for (const auto& candidate : candidates) {
        for (int i = 0; i < candidate.count; ++i) {
            const UnitValue value{candidate.kind, i};
            GlazingUnit trial = unit;
            if (SetPlainly(trial, value) && AllCompute(trial, standards, stop)) return value;
        }
    }
    return std::nullopt;
}

// `figure` rounded to the bound's figures, towards zero for an upper bound and away from it for
// a lower one, so that the rounded bound lies on the computable side.
double RoundedBound(double figure, bool atMost) {
    const int exponent =
        static_cast<int>(std::floor(PortableLog10(figure))) - (kWorkingBoundFigures - 1);
    const double scaled = exponent >= 0 ? figure / PortablePow(10.0, exponent)
                                        : figure * PortablePow(10.0, -exponent);
    const double digits = atMost ? std::floor(scaled) : std::ceil(scaled);
    return exponent >= 0 ? digits * PortablePow(10.0, exponent)
                         : digits / PortablePow(10.0, -exponent);
}

// Bisects, on a logarithmic scale, between the plain setting (computable) and the refused value.
// The computable end only moves towards the refused one and the refused end towards it, and the
// bound is the computable end rounded, so once both ends round alike no further trial can change
// the bound: the search stops there, well before the ratio it would otherwise go down to.
std::optional<WorkingBound> BoundOf(const GlazingUnit& unit, const UnitValue& value,
                                    const std::vector<StandardId>& standards,
                                    const StopRequest& stop) {
    GlazingUnit trial = unit;
    double* figure = BoundedFigure(trial, value);
    if (figure == nullptr) return std::nullopt;
    const double refused = *figure;
    if (!SetPlainly(trial, value) || !AllCompute(trial, standards, stop)) return std::nullopt;
    if (!std::isfinite(refused) || refused <= 0.0) return std::nullopt;
    const bool atMost = refused > *figure;
    double good = *figure;
    double bad = refused;
    for (int i = 0;
         i < kMaxBoundTrials && std::fmax(good, bad) / std::fmin(good, bad) > kBoundRatio &&
         RoundedBound(good, atMost) != RoundedBound(bad, atMost);
         ++i) {
        *figure = std::sqrt(good) * std::sqrt(bad);
        (AllCompute(trial, standards, stop) ? good : bad) = *figure;
    }
    if (IsStopRequested(stop)) return std::nullopt;
    *figure = RoundedBound(good, atMost);
    if (*figure < kSmallestBound || !AllCompute(trial, standards, stop)) return std::nullopt;
    return WorkingBound{*figure, atMost};
}

}  // namespace

UnitRefusal ExplainRefusal(const GlazingUnit& unit, std::vector<StandardId> standards,
                           std::optional<UnitValue> edited, const StopRequest& stop) {
    UnitRefusal refusal;
    refusal.value = edited ? edited : ValueToBlame(unit, standards, stop);
    if (refusal.value) refusal.bound = BoundOf(unit, *refusal.value, standards, stop);
    if (refusal.value && refusal.value->kind == UnitValueKind::GlassThickness &&
        IsLaminated(unit, refusal.value->index)) {
        refusal.laminate = unit.PaneLaminate[refusal.value->index];
    }
    refusal.standards = std::move(standards);
    return refusal;
}
