#pragma once

#include <array>

#include "model/standard_id.h"
#include "model/whole_window.h"

// The areas and the glass edge of a window whose bars split the glazing into equal fields.
struct WindowGeometry {
    double fieldWidthMm = 0.0;  // visible glass of one field
    double fieldHeightMm = 0.0;
    double glassArea_m2 = 0.0;      // Ag, all fields
    double frameArea_m2 = 0.0;      // Af, the rest of the outer size
    double glassPerimeter_m = 0.0;  // lg, all fields' visible perimeters
    double frameFraction = 0.0;     // Af / (Ag + Af)
};

// The whole window's results, each named by its method and taking the glazing value of one
// standard: the area weighting is the same law in both.
struct WholeWindowMethod {
    const char* name;
    StandardId glazing;
    const char* labelPrefix;
};
inline constexpr std::array<WholeWindowMethod, 2> kWholeWindowMethods = {{
    {"Uw EN ISO 10077-1", En673, "Uw = "},
    {"K JGJ/T 151", JgjT151, "K = "},
}};

struct WholeWindowResults {
    WindowGeometry geometry;
    // W/(m²·K), indexed like kWholeWindowMethods; NaN where the glazing value is missing.
    std::array<double, kWholeWindowMethods.size()> u{};
};

// Assumes a window that WindowRefusal accepts.
WindowGeometry GeometryOf(const WholeWindow& window);

// `glazingU` indexed by StandardId, NaN where a standard has no value.
WholeWindowResults EvaluateWholeWindow(const WholeWindow& window,
                                       const std::array<double, kStandardCount>& glazingU);
