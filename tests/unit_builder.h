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

struct UnitSpec {
    std::vector<double> panesMm;
    GasSpace space;                   // the same filling in every gas space
    std::vector<int> coatedSurfaces;  // each gets the 0.04 coating
};

inline void Apply(const UnitSpec& spec, GlazingUnit& unit) {
    LoadDefaults(unit);
    unit.PaneCount = static_cast<int>(spec.panesMm.size());
    for (std::size_t p = 0; p < spec.panesMm.size(); ++p) unit.GlassThickness[p] = spec.panesMm[p];
    for (int k = 0; k + 1 < unit.PaneCount; ++k) {
        unit.GapWidth[k] = spec.space.widthMm;
        unit.GasType[k] = spec.space.gas;
        unit.GasFraction[k] = spec.space.fraction;
    }
    unit.SurfaceEmissivity[1] = kClearGlassEmissivity;
    for (int surface : spec.coatedSurfaces) unit.SurfaceEmissivity[surface] = 0.04;
}

// A fresh engine (zero radiosities) holding the unit.
inline UValueEngine EngineFor(const UnitSpec& spec) {
    UValueEngine engine;
    Apply(spec, engine.Unit);
    return engine;
}

inline double UValueOf(const UnitSpec& spec, int standard) {
    UValueEngine engine = EngineFor(spec);
    engine.Calculate(standard);
    return engine.Unit.UValue;
}

inline const UnitSpec kDefaultUnit = {{6, 6}, {12, Air, 100}, {1}};
