#include "calc/simplified_solar_factor.h"

#include "calc/pane_resistance.h"
#include "calc/simplified_conditions.h"

namespace {

// EN 410's films, not EN 673's: he = 23 W/(m²·K), and 4.4 W/(m²·K) of radiation indoors for
// uncoated glass.
constexpr double kEn410OutdoorFilm_W_per_m2K = 23.0;
constexpr double kEn410IndoorRadiative_W_per_m2K = 4.4;

}  // namespace

SimplifiedSolarFactor En410SolarFactor(const GlazingUnit& unit, double solarTransmittance,
                                       const std::array<double, kMaxPanes>& absorptance) {
    const int n = unit.PaneCount;
    const double he = kEn410OutdoorFilm_W_per_m2K;
    const double hi = kIndoorConvective_W_per_m2K +
                      kEn410IndoorRadiative_W_per_m2K *
                          unit.SurfaceEmissivity[IndoorSurface(n - 1)] / unit.ClearGlassEmissivity;
    SimplifiedSolarFactor factor;
    factor.outdoorFilm_W_per_m2K = he;
    factor.indoorFilm_W_per_m2K = hi;
    if (n == 1) {
        // EN 410, a single pane: qi = A·hi/(he + hi).
        factor.secondaryHeatTransfer = absorptance[0] * hi / (he + hi);
    } else {
        // EN 410 (multiple glazing): qi = [ΣA/he + Σj (A beyond space j)/Λj] / [1/he + 1/hi + Σj
        // 1/Λj], Λj the conductance from the middle of pane j to the middle of pane j+1, the
        // outermost and innermost panes taken whole.
        const auto share = [n](int pane) { return pane == 0 || pane == n - 1 ? 1.0 : 0.5; };
        double absorbed = 0.0;
        for (int p = 0; p < n; ++p) absorbed += absorptance[p];
        double numerator = absorbed / he;
        double denominator = 1.0 / he + 1.0 / hi;
        for (int j = 0; j + 1 < n; ++j) {
            double beyond = 0.0;
            for (int k = j + 1; k < n; ++k) beyond += absorptance[k];
            const double resistance = share(j) * PaneResistance(unit, j) + unit.GapResistance[j] +
                                      share(j + 1) * PaneResistance(unit, j + 1);
            numerator += beyond * resistance;
            denominator += resistance;
        }
        factor.secondaryHeatTransfer = numerator / denominator;
    }
    factor.g = solarTransmittance + factor.secondaryHeatTransfer;
    return factor;
}
