#pragma once

#include <cmath>

// What the front ends let a user enter for one field of a unit: the values for which every
// standard gives a meaningful U-value. The window's edit pages and the command line refuse
// anything else, each with its own message.

inline bool IsUsableGlassThickness(double mm) {
    return std::isfinite(mm) && mm > 0.0;
}

inline bool IsUsableGapWidth(double mm) {
    return std::isfinite(mm) && mm > 0.0;
}

inline bool IsUsableGasFraction(double percent) {
    return percent >= 0.0 && percent <= 100.0;
}

inline bool IsUsableEmissivity(double emissivity) {
    return emissivity > 0.0 && emissivity <= 1.0;
}

inline bool IsUsableTilt(double degrees) {
    return degrees >= 0.0 && degrees <= 180.0;
}

// Air temperatures of the user's own conditions, °C.
inline bool IsUsableAirTemperature(double celsius) {
    return celsius >= -100.0 && celsius <= 100.0;
}

// Film coefficients of the user's own conditions, W/(m²·K).
inline bool IsUsableConvectiveCoefficient(double coefficient) {
    return coefficient > 0.0 && coefficient <= 1000.0;
}

// Conductivity of an interlayer, W/(m·K).
inline bool IsUsableInterlayerConductivity(double conductivity) {
    return std::isfinite(conductivity) && conductivity > 0.0;
}
