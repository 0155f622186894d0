#include "calc/condensation.h"

#include <algorithm>

#include "gas/portable_math.h"

namespace {

// Saturation pressure ps = a·exp(b·θ / (c + θ)), over water and over ice; both give 610.5 Pa
// at 0 °C, so the two branches meet without a step.
constexpr double kSaturationAt0C_Pa = 610.5;
constexpr double kOverWaterB = 17.269;
constexpr double kOverWaterC_C = 237.3;
constexpr double kOverIceB = 21.875;
constexpr double kOverIceC_C = 265.5;

constexpr double kSaturatedPercent = 100.0;

}  // namespace

double TemperatureFactor(double surface_C, double indoor_C, double outdoor_C) {
    return (surface_C - outdoor_C) / (indoor_C - outdoor_C);
}

double SaturationPressure_Pa(double temperature_C) {
    if (temperature_C >= 0.0) {
        return kSaturationAt0C_Pa *
               PortableExp(kOverWaterB * temperature_C / (kOverWaterC_C + temperature_C));
    }
    return kSaturationAt0C_Pa *
           PortableExp(kOverIceB * temperature_C / (kOverIceC_C + temperature_C));
}

double CondensationFreeRelativeHumidity(double surface_C, double indoor_C) {
    const double percent =
        kSaturatedPercent * SaturationPressure_Pa(surface_C) / SaturationPressure_Pa(indoor_C);
    return std::min(percent, kSaturatedPercent);
}

double DewPoint_C(double air_C, double relativeHumidity_percent) {
    // Saturated air is at its own dew point, exactly, not after a round trip through ln and exp.
    if (relativeHumidity_percent >= kSaturatedPercent) return air_C;
    const double vapour_Pa =
        relativeHumidity_percent / kSaturatedPercent * SaturationPressure_Pa(air_C);
    const double x = PortableLog(vapour_Pa / kSaturationAt0C_Pa);
    // Solving ps = a·exp(b·θ / (c + θ)) for θ on the branch the pressure falls in.
    if (x >= 0.0) return kOverWaterC_C * x / (kOverWaterB - x);
    return kOverIceC_C * x / (kOverIceB - x);
}
