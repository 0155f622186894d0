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
