#pragma once

#include <array>

#include "model/glazing_unit.h"

// EN 410's solar factor g = τe + qi from the unit's τe, its panes' absorptances and the gas-space
// resistances of the EN 673 solve just made (unit.GapResistance as its last pass left them),
// with EN 410's films: he = 23 and hi = 3.6 + 4.4·ε/0.837 from the room-side surface.
struct SimplifiedSolarFactor {
    double g = 0.0;
    double secondaryHeatTransfer = 0.0;  // qi
    double outdoorFilm_W_per_m2K = 0.0;
    double indoorFilm_W_per_m2K = 0.0;
};

SimplifiedSolarFactor En410SolarFactor(const GlazingUnit& unit, double solarTransmittance,
                                       const std::array<double, kMaxPanes>& absorptance);
