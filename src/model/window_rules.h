#pragma once

#include <optional>

#include "model/unit_description.h"
#include "model/whole_window.h"

// Why the calculation cannot take `window`, naming the value to change, or none when it can:
// a size or face width that is not above 0 mm (or beyond kLargestWindowMm), a count of bars
// that is not a whole number from 0 to kMostBars, bars without a face width, frames and bars
// that leave glass fields under kSmallestGlassFieldMm, Uf outside (0, 20] W/(m²·K) and ψg
// outside [0, 1] W/(m·K). Every front end's window reaches the calculation through here.
std::optional<InputRefusal> WindowRefusal(const WholeWindow& window);
