#pragma once

#include <optional>
#include <vector>

#include "calc/stop_request.h"
#include "model/glazing_unit.h"
#include "model/standard_id.h"

// One value of a unit as a user sets it: the number of panes, a pane's thickness or coating
// (both its surfaces), a gas space's width or filling (gas and fraction), the conductivity of
// one kind of interlayer.
enum class UnitValueKind {
    PaneCount,
    GlassThickness,
    Coating,
    GapWidth,
    GasFilling,
    InterlayerConductivity
};

struct UnitValue {
    UnitValueKind kind = UnitValueKind::PaneCount;
    // The pane or gas space, counted from 0 at the outdoor side; the InterlayerKind.
    int index = 0;
};

// The values of the named one, the rest of the unit as it is, with which every refusing
// standard computes the unit: `value` and everything below it, or `value` and everything above,
// in mm for a thickness or width and W/(m·K) for a conductivity. `value` is rounded to this many
// significant figures, towards the side that computes.
inline constexpr int kWorkingBoundFigures = 3;
struct WorkingBound {
    double value = 0.0;
    bool atMost = true;
};

// Why a unit has no results: the standards that cannot compute it, the one value to change
// when a single value is to blame, and for a thickness or width the bound within which the unit
// computes, when it is found.
struct UnitRefusal {
    std::vector<StandardId> standards;  // in the order the caller computed them
    std::optional<UnitValue> value;
    std::optional<WorkingBound> bound;
    // The plies of the pane to change when that pane is laminated; no bound is looked for then.
    std::optional<Laminate> laminate;
};

// `standards` are those that could not compute `unit`. `edited` is the value the user has just
// changed, when the caller knows it; otherwise the value to change is the first, in the order
// interlayer conductivities, pane thicknesses, gas-space widths, fillings, coatings, whose plain
// setting (the typical conductivity, 6 mm glass, 12 mm gas space, air, uncoated glass) lets all
// of `standards` compute the unit; a laminate's plain setting is 6 mm glass. A conductivity the
// user gave comes first, since a laminate that computes with the typical one is not to blame.
// The bound is looked for between that plain setting and the refused value, each trial on a
// freshly zeroed engine.
// `stop` is asked before each trial.
UnitRefusal ExplainRefusal(const GlazingUnit& unit, std::vector<StandardId> standards,
                           std::optional<UnitValue> edited = std::nullopt,
                           const StopRequest& stop = {});
