/*
 * Turns the temperatures of the indoor glass and the room air into a convective coefficient. Air
 * properties at a film temperature give a Rayleigh number, the direction of heat flow turns the
 * tilt into an angle, and that angle selects the Nusselt law. The Nusselt number times
 * conductivity over plate height is the result. Nothing is kept between calls.
 */
#include "calc/indoor_convection.h"

#include <cmath>

#include "gas/mixture_gas.h"
#include "gas/portable_math.h"
#include "model/standard_id.h"

namespace {

constexpr double kPlateHeight_m = 1.0;
constexpr double kGravity_m_per_s2 = 9.8;  // the detailed family's value
constexpr double kPureAirPercent = 100.0;

// ISO 15099, natural convection on an indoor surface.
constexpr double kTurbulentFactor = 0.13;
constexpr double kLaminarFactor = 0.56;
constexpr double kFacingDownFactor = 0.58;
constexpr double kCriticalRayleighFactor = 2.5e5;
constexpr double kCriticalRayleighGrowthPerDegree = 0.72;
constexpr double kNearlyHorizontalBelow_deg = 15.0;
constexpr double kFacingDownAbove_deg = 179.0;

}  // namespace

double IndoorFaceNusselt(double rayleigh, double angleDegrees) {
    if (angleDegrees < kNearlyHorizontalBelow_deg) {
        return kTurbulentFactor * PortablePow(rayleigh, 1.0 / 3.0);
    }
    // Towards 180° the sine, and the laminar law with it, falls to 0, so this end has its own law.
    if (angleDegrees > kFacingDownAbove_deg) return kFacingDownFactor * PortablePow(rayleigh, 0.2);
    const double sine = SineOfDegrees(angleDegrees);
    const double laminar = kLaminarFactor * PortablePow(rayleigh * sine, 0.25);
    if (angleDegrees > 90.0) return laminar;
    // θ in degrees inside the exponential, as the law is written.
    const double critical =
        kCriticalRayleighFactor *
        PortablePow(PortableExp(kCriticalRayleighGrowthPerDegree * angleDegrees) / sine, 0.2);
    if (rayleigh <= critical) return laminar;
    // At the critical value the bracket is 0 and the rest equals the laminar law, so the two
    // branches join without a jump.
    return kTurbulentFactor *
               (PortablePow(rayleigh, 1.0 / 3.0) - PortablePow(critical, 1.0 / 3.0)) +
           kLaminarFactor * PortablePow(critical * sine, 0.25);
}

double ComputedIndoorAngle(double tiltDegrees, double surface_K, double indoorAir_K) {
    // At tilt 30°, warmer glass gives 150°; a vertical unit stays at 90° either way.
    return surface_K > indoorAir_K ? 180.0 - tiltDegrees : tiltDegrees;
}

double ComputedIndoorConvectiveCoefficient(double surface_K, double indoorAir_K,
                                           double tiltDegrees) {
    // A quarter of the way from air to glass: 293 K air and 281 K glass give 290 K.
    const double tm = indoorAir_K + (surface_K - indoorAir_K) / 4.0;
    const double rho = MixtureDensity(Air, kPureAirPercent, tm);
    const double cp = MixtureSpecificHeat(Air, kPureAirPercent, tm);
    const double mu = MixtureViscosity(Air, kPureAirPercent, tm);
    const double lambda = MixtureConductivity(Air, kPureAirPercent, tm);
    const double height3 = kPlateHeight_m * kPlateHeight_m * kPlateHeight_m;
    const double rayleigh = rho * rho * height3 * kGravity_m_per_s2 * cp *
                            std::fabs(surface_K - indoorAir_K) / (tm * mu * lambda);
    const double angle = ComputedIndoorAngle(tiltDegrees, surface_K, indoorAir_K);
    return IndoorFaceNusselt(rayleigh, angle) * lambda / kPlateHeight_m;
}
