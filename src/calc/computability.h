#pragma once

#include "model/glazing_unit.h"

// Whether the calculations can give a meaningful U-value for the unit's used entries. Refused:
// a pane count outside 1..5, any non-finite value, a negative glass thickness, a gas-space
// width of 0 or below, an emissivity of 0 or below, a gas space whose radiative term
// 1/ε1 + 1/ε2 − 1 is 0 or below, a gas fraction below 0 and an unknown gas code. A fraction of
// exactly 0 is pure air.
// A tilt outside 0 to 180 degrees is refused as well.
bool IsComputable(const GlazingUnit& unit);

// Whether the detailed method can give a meaningful result under these own conditions: air
// temperatures from −100 to 100 °C that differ, film coefficients above 0 and at most
// 1000 W/(m²·K) (the indoor one only when it is not computed) and a room emissivity in (0, 1].
bool AreComputable(const CustomConditions& conditions);
