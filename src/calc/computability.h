#pragma once

#include "model/glazing_unit.h"

// Whether the calculations can give a meaningful U-value for the unit's used entries. Refused:
// a pane count outside 1..5, any non-finite value, a negative glass thickness, a laminate ply
// or interlayer conductivity of 0 or below or an unknown interlayer, a gas-space width of 0 or
// below, an emissivity of 0 or below, a gas space whose radiative term 1/ε1 + 1/ε2 − 1 is 0 or
// below, a gas fraction below 0, an unknown gas code, and a blend that names air or a gas twice,
// has a share of 0 or below or a total above 100 %. A single gas at exactly 0 % is pure air.
// A tilt outside 0 to 180 degrees is refused as well.
bool IsComputable(const GlazingUnit& unit);

// Whether the detailed family has property laws for every gas in the unit: ISO 15099 gives none
// for sulphur hexafluoride.
bool HasDetailedGasLaws(const GlazingUnit& unit);
// In English and then in Chinese, on one line.
inline constexpr const char* kNoDetailedGasLawsReason =
    "ISO 15099 gives no gas properties for SF6; ISO 15099 未给出六氟化硫（SF6）的气体物性";

// Whether the detailed method can give a meaningful result under these own conditions: air
// temperatures from −100 to 100 °C that differ, film coefficients above 0 and at most
// 1000 W/(m²·K) (the indoor one only when it is not computed) and a room emissivity in (0, 1].
bool AreComputable(const CustomConditions& conditions);
