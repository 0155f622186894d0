#pragma once

#include <array>
#include <optional>
#include <string>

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

// The window's light transmittance and its g by JGJ/T 151's area weighting, the frames opaque;
// each NaN where it is not known, with the reason beside it.
struct WholeWindowSolar {
    double lightTransmittance = 0.0;  // Ag·τv / (Ag + Af)
    std::string lightReason;
    double solarFactor = 0.0;  // (Ag·g + Af·gf) / (Ag + Af), gf = αf·Uf / hc,out
    std::string solarFactorReason;
};

struct WholeWindowResults {
    WindowGeometry geometry;
    // W/(m²·K), indexed like kWholeWindowMethods; NaN where the glazing value is missing.
    std::array<double, kWholeWindowMethods.size()> u{};
    std::optional<WholeWindowSolar> solar;  // when the unit's solar figures were asked for
};

// Assumes a window that WindowRefusal accepts.
WindowGeometry GeometryOf(const WholeWindow& window);

// `glazingU` indexed by StandardId, NaN where a standard has no value.
WholeWindowResults EvaluateWholeWindow(const WholeWindow& window,
                                       const std::array<double, kStandardCount>& glazingU);

// The glazing's light transmittance and g JGJ/T 151 (NaN where unknown, with their reasons); the
// frame's g needs the window's frame solar absorptance. The frame's outdoor film is JGJ/T 151's
// summer convective coefficient.
WholeWindowSolar EvaluateWholeWindowSolar(const WholeWindow& window, const WindowGeometry& geometry,
                                          double glazingLightTransmittance,
                                          const std::string& lightReason, double glazingSolarFactor,
                                          const std::string& solarFactorReason);
