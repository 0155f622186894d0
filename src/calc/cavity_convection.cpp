#include "calc/cavity_convection.h"

#include <algorithm>

#include "gas/portable_math.h"

namespace {

// ISO 15099, horizontal and inclined layers below 60°.
constexpr double kCriticalRayleigh = 1708.0;
constexpr double kLowAngleFactor = 1.44;
constexpr double kLowAngleTurbulentRayleigh = 5830.0;

double LowAngleNusselt(double rayleigh, double angleDegrees) {
    const double raCos = rayleigh * CosineOfDegrees(angleDegrees);
    // Still gas when nothing drives it; also keeps 1708/(Ra cos θ) finite below.
    if (!(raCos > 0.0)) return 1.0;
    double nusselt = 1.0;
    const double onset = 1.0 - kCriticalRayleigh / raCos;
    if (onset > 0.0) {
        // sin 1.8θ stays in [0, 1] for θ in [0, 60), so its power is real.
        const double sine = SineOfDegrees(1.8 * angleDegrees);
        nusselt +=
            kLowAngleFactor * onset * (1.0 - kCriticalRayleigh * PortablePow(sine, 1.6) / raCos);
    }
    nusselt += std::max(PortablePow(raCos / kLowAngleTurbulentRayleigh, 1.0 / 3.0) - 1.0, 0.0);
    return nusselt;
}

// ISO 15099, a layer inclined at 60°.
double SixtyDegreeNusselt(double rayleigh, double heightOverWidth) {
    const double g = 0.5 / PortablePow(1.0 + PortablePow(rayleigh / 3160.0, 20.6), 0.1);
    const double nu1 = PortablePow(
        1.0 + PortablePow(0.0936 * PortablePow(rayleigh, 0.314) / (1.0 + g), 7.0), 1.0 / 7.0);
    const double nu2 = (0.104 + 0.175 / heightOverWidth) * PortablePow(rayleigh, 0.283);
    return std::max(nu1, nu2);
}

// EN 673, indexed by position: horizontal with upward heat flow, 45°, upright.
struct TabulatedPosition {
    double tiltDegrees;
    GrashofPrandtlLaw law;
};
constexpr TabulatedPosition kSimplifiedPositions[] = {
    {0.0, {0.16, 0.28}},
    {45.0, {0.10, 0.31}},
    {90.0, {0.035, 0.38}},
};

}  // namespace

double TiltedCavityNusselt(double rayleigh, double heightOverWidth, double angleDegrees) {
    if (angleDegrees == 90.0) return CavityNusselt(rayleigh, heightOverWidth);
    if (angleDegrees < 60.0) return LowAngleNusselt(rayleigh, angleDegrees);
    if (angleDegrees == 60.0) return SixtyDegreeNusselt(rayleigh, heightOverWidth);
    const double upright = CavityNusselt(rayleigh, heightOverWidth);
    if (angleDegrees < 90.0) {
        const double sixty = SixtyDegreeNusselt(rayleigh, heightOverWidth);
        // Weighted rather than as a difference, so that an overflowing law stays infinite
        // instead of turning into NaN.
        return sixty * (90.0 - angleDegrees) / 30.0 + upright * (angleDegrees - 60.0) / 30.0;
    }
    return 1.0 + (upright - 1.0) * SineOfDegrees(angleDegrees);
}

const GrashofPrandtlLaw* SimplifiedCavityLaw(double tiltDegrees) {
    for (const TabulatedPosition& position : kSimplifiedPositions) {
        if (tiltDegrees == position.tiltDegrees) return &position.law;
    }
    return nullptr;
}
