/*
 * Sets a unit's starting values, and changes a pane's thickness and its plies in one step so that
 * the two agree.
 */
#include "model/glazing_unit.h"

void LoadDefaults(GlazingUnit& unit) {
    unit.ClearGlassEmissivity = kClearGlassEmissivity;
    unit.PaneCount = 2;
    for (double& thickness : unit.GlassThickness) thickness = 6.0;
    for (double& width : unit.GapWidth) width = 12.0;
    for (std::int32_t& kind : unit.GasType) kind = Air;
    for (double& fraction : unit.GasFraction) fraction = 100.0;
    // Copied, not typed again: IsCoated compares exactly with this stored value.
    for (double& emissivity : unit.SurfaceEmissivity) emissivity = unit.ClearGlassEmissivity;
    unit.SurfaceEmissivity[1] = 0.04;
}

void SetGlassPane(GlazingUnit& unit, int pane, double mm) {
    unit.GlassThickness[pane] = mm;
    // With no interlayers, IsLaminated turns false for the pane.
    unit.PaneLaminate[pane] = Laminate{};
}

void SetLaminatedPane(GlazingUnit& unit, int pane, const Laminate& laminate) {
    unit.GlassThickness[pane] = LaminateThickness(laminate);
    unit.PaneLaminate[pane] = laminate;
}
