#pragma once

// The indoor film's convective part worked out from the glass itself: ISO 15099's natural
// convection on a plate 1 m high, for the "computed" indoor film of the detailed family.

// Nusselt number by the plate's angle in degrees (as ComputedIndoorAngle gives it); finite and
// 0 at Ra = 0.
double IndoorFaceNusselt(double rayleigh, double angleDegrees);

// The angle that enters IndoorFaceNusselt: the unit's tilt while the glass is no warmer than
// the room air, 180 − tilt when it is warmer (a warm face turned down is stable air).
double ComputedIndoorAngle(double tiltDegrees, double surface_K, double indoorAir_K);

// hc,in in W/(m²·K) for the indoor glass face at surface_K in room air at indoorAir_K; 0 when
// the two are equal.
double ComputedIndoorConvectiveCoefficient(double surface_K, double indoorAir_K,
                                           double tiltDegrees);
