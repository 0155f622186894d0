#pragma once

#include "model/glazing_unit.h"

// Conductive resistance of pane p, m²·K/W: the sum over its plies of thickness over
// conductivity, glass at 1 W/(m·K) and each interlayer at the unit's InterlayerConductivity.
// A glass pane is its one ply.
double PaneResistance(const GlazingUnit& unit, int pane);
