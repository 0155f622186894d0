#pragma once

#include <optional>

#include "model/pane_optics.h"

// Thicknesses the built-in clear float covers, mm; beyond them a pane needs its own data.
inline constexpr double kThinnestClearFloatMm = 2.0;
inline constexpr double kThickestClearFloatMm = 25.0;

// The generic clear float of `mm` thickness, linear between the table's whole millimetres, the
// same from both faces; nothing outside 2 to 25 mm. Only for an uncoated, unlaminated pane: a
// coating's optics cannot be told from its emissivity, nor an interlayer's from its thickness.
std::optional<PaneOptics> ClearFloatOptics(double mm);
