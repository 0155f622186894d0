#pragma once

#include "model/glazing_unit.h"

// Whether the calculations can give a meaningful U-value for the unit's used entries. Refused:
// a pane count outside 1..5, any non-finite value, a negative glass thickness, a gas-space
// width of 0 or below, an emissivity of 0 or below, a gas space whose radiative term
// 1/ε1 + 1/ε2 − 1 is 0 or below, a gas fraction below 0 and an unknown gas code. A fraction of
// exactly 0 is pure air.
bool IsComputable(const GlazingUnit& unit);
