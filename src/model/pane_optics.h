#pragma once

// A pane's integrated values as makers publish them for one pane (EN 410 data), each a fraction
// of the radiation falling on it at normal incidence. "Front" is the face that looks outdoors as
// the pane sits in the unit, so a coating on surface 2 is on the back of pane 1.
struct PaneOptics {
    double solarTransmittance = 0.0;    // τe
    double solarReflectance = 0.0;      // ρe, from the front
    double solarReflectanceBack = 0.0;  // ρ'e
    double lightTransmittance = 0.0;    // τv
    double lightReflectance = 0.0;      // ρv, from the front
    double lightReflectanceBack = 0.0;  // ρ'v
};

// Each of the six, and each of a unit's figures, is a fraction of the radiation.
inline bool IsUsableOpticalFraction(double value) {
    return value >= 0.0 && value <= 1.0;
}
