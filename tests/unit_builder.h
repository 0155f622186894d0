#pragma once

#include <initializer_list>
#include <vector>

#include "calc/uvalue_engine.h"

// A unit as the tests write it: pane thicknesses from outdoors and one filling for every gas
// space, starting from the default unit so that unnamed entries hold its values.
struct GasSpace {
    double widthMm;
    GasKind gas;
    double fraction;
};

struct UnitLayout {
    std::vector<double> panesMm;
    GasSpace space;                   // the same filling in every gas space
    std::vector<int> coatedSurfaces;  // each gets the 0.04 coating
};

inline void Apply(const UnitLayout& layout, GlazingUnit& unit) {
    LoadDefaults(unit);
    unit.PaneCount = static_cast<int>(layout.panesMm.size());
    for (std::size_t p = 0; p < layout.panesMm.size(); ++p)
        unit.GlassThickness[p] = layout.panesMm[p];
    for (int k = 0; k + 1 < unit.PaneCount; ++k) {
        unit.GapWidth[k] = layout.space.widthMm;
        unit.GasType[k] = layout.space.gas;
        unit.GasFraction[k] = layout.space.fraction;
    }
    unit.SurfaceEmissivity[1] = kClearGlassEmissivity;
    for (int surface : layout.coatedSurfaces) unit.SurfaceEmissivity[surface] = 0.04;
}

// A fresh engine (zero radiosities) holding the unit.
inline UValueEngine EngineFor(const UnitLayout& layout) {
    UValueEngine engine;
    Apply(layout, engine.Unit);
    return engine;
}

inline double UValueOf(const UnitLayout& layout, int standard) {
    UValueEngine engine = EngineFor(layout);
    engine.Calculate(standard);
    return engine.Unit.UValue;
}

inline const UnitLayout kDefaultUnit = {{6, 6}, {12, Air, 100}, {1}};
