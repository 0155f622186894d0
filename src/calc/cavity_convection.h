#pragma once

#include "gas/portable_math.h"

// Convection across a gas space: the detailed family's Nusselt laws by the cavity's angle, and
// the simplified family's Grashof–Prandtl constants for the positions it tabulates.

// Ra/A under which 0.242·(Ra/A)^0.272 is below 0.994, well clear of where it reaches 1 (184.2).
inline constexpr double kSecondLawBelowOneUpTo = 180.0;

// ISO 15099, vertical cavity of aspect ratio heightOverWidth; the larger of the two laws holds.
// Inline: the detailed solver calls it in every sweep.
inline double CavityNusselt(double rayleigh, double heightOverWidth) {
    double nu1;
    if (rayleigh > 50000.0) {
        nu1 = 0.0673838 * PortablePow(rayleigh, 1.0 / 3.0);
    } else if (rayleigh > 10000.0) {
        nu1 = 0.028154 * PortablePow(rayleigh, 0.4134);
    } else {
        nu1 = 1.0 + 1.7596678e-10 * PortablePow(rayleigh, 2.2984755);
    }
    // The second law stays below 1 while Ra/A is below about 184, and the first is never below
    // 1, so under that bound the second cannot win and its power is not worth taking.
    const double rayleighOverAspect = rayleigh / heightOverWidth;
    if (rayleighOverAspect < kSecondLawBelowOneUpTo) return nu1;
    const double nu2 = 0.242 * PortablePow(rayleighOverAspect, 0.272);
    return nu1 > nu2 ? nu1 : nu2;
}

// ISO 15099 by angle range, the cavity's angle in degrees from horizontal: 0 heated from below,
// 90 upright (exactly CavityNusselt), 180 heated from above. Below 60 the law of horizontal
// and inclined layers, at 60 its own law, between 60 and 90 linear in the angle, above 90 the
// upright value brought down towards 1 by sin θ. Finite for every finite Ra ≥ 0.
double TiltedCavityNusselt(double rayleigh, double heightOverWidth, double angleDegrees);

// The angle that enters TiltedCavityNusselt for a unit at `tiltDegrees`: the tilt while heat
// flows outwards through the gas space (its indoor face warmer), 180 − tilt while it flows
// inwards, so that a roof light under a summer sun is a layer heated from above.
inline double CavityAngle(double tiltDegrees, double indoorFace_K, double outdoorFace_K) {
    return indoorFace_K >= outdoorFace_K ? tiltDegrees : 180.0 - tiltDegrees;
}

// Nu = coefficient·(Gr·Pr)^exponent, the simplified family's gas-space law.
struct GrashofPrandtlLaw {
    double coefficient;
    double exponent;
};

// EN 673's constants for the gas space's position: upright, 45° and horizontal with the heat
// flowing upward (tilt 0). No law for any other tilt.
const GrashofPrandtlLaw* SimplifiedCavityLaw(double tiltDegrees);

// Why the simplified family has no value for a unit with a gas space at another tilt, in English
// and then in Chinese, on one line: every front end shows it as it is.
inline constexpr const char* kSimplifiedTiltReason =
    "EN 673 gives gas-space convection for 0°, 45° and 90° only; EN 673 只给出 0°、45° 和 90° "
    "倾角的气体间隔层对流换热";
