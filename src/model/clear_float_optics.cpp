#include "model/clear_float_optics.h"

#include <algorithm>
#include <cmath>

namespace {

struct ClearFloatRow {
    double solarTransmittance;
    double solarReflectance;
    double lightTransmittance;
    double lightReflectance;
};

// A fairly green float: a measured 3.048 mm clear float spectrum (IGDB NFRC 102) scaled per
// wavelength by a slab of refractive index 1.52 to each thickness, then weighted by EN 410's
// solar and D65 × V(λ) light weights. Low-iron glass transmits more and needs its own data.
// Row i is 2 + i mm.
constexpr ClearFloatRow kClearFloat[] = {
    {0.8613, 0.0772, 0.9058, 0.0806},  // 2 mm
    {0.8364, 0.0754, 0.8996, 0.0801},  // 3
    {0.8130, 0.0737, 0.8934, 0.0796},  // 4
    {0.7908, 0.0721, 0.8873, 0.0791},  // 5
    {0.7698, 0.0707, 0.8813, 0.0786},  // 6
    {0.7496, 0.0694, 0.8753, 0.0781},  // 7
    {0.7304, 0.0682, 0.8693, 0.0776},  // 8
    {0.7119, 0.0671, 0.8634, 0.0772},  // 9
    {0.6943, 0.0661, 0.8575, 0.0767},  // 10
    {0.6774, 0.0651, 0.8517, 0.0762},  // 11
    {0.6611, 0.0643, 0.8459, 0.0758},  // 12
    {0.6455, 0.0634, 0.8402, 0.0754},  // 13
    {0.6306, 0.0627, 0.8345, 0.0749},  // 14
    {0.6162, 0.0619, 0.8289, 0.0745},  // 15
    {0.6024, 0.0613, 0.8233, 0.0741},  // 16
    {0.5891, 0.0606, 0.8177, 0.0737},  // 17
    {0.5763, 0.0600, 0.8122, 0.0732},  // 18
    {0.5640, 0.0595, 0.8067, 0.0728},  // 19
    {0.5522, 0.0589, 0.8013, 0.0724},  // 20
    {0.5408, 0.0585, 0.7959, 0.0720},  // 21
    {0.5298, 0.0580, 0.7906, 0.0717},  // 22
    {0.5192, 0.0575, 0.7853, 0.0713},  // 23
    {0.5089, 0.0571, 0.7800, 0.0709},  // 24
    {0.4991, 0.0567, 0.7748, 0.0705},  // 25
};
constexpr int kClearFloatRows = sizeof kClearFloat / sizeof kClearFloat[0];
static_assert(kThinnestClearFloatMm + (kClearFloatRows - 1) == kThickestClearFloatMm);

double Between(double low, double high, double share) {
    return low + (high - low) * share;
}

}  // namespace

std::optional<PaneOptics> ClearFloatOptics(double mm) {
    if (!(mm >= kThinnestClearFloatMm && mm <= kThickestClearFloatMm)) return std::nullopt;
    const double position = mm - kThinnestClearFloatMm;
    const int low = std::min(static_cast<int>(std::floor(position)), kClearFloatRows - 2);
    const double share = position - low;
    const ClearFloatRow& a = kClearFloat[low];
    const ClearFloatRow& b = kClearFloat[low + 1];
    PaneOptics optics;
    optics.solarTransmittance = Between(a.solarTransmittance, b.solarTransmittance, share);
    optics.solarReflectance = Between(a.solarReflectance, b.solarReflectance, share);
    optics.solarReflectanceBack = optics.solarReflectance;
    optics.lightTransmittance = Between(a.lightTransmittance, b.lightTransmittance, share);
    optics.lightReflectance = Between(a.lightReflectance, b.lightReflectance, share);
    optics.lightReflectanceBack = optics.lightReflectance;
    return optics;
}
