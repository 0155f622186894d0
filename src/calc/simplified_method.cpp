// Simplified method of EN 673 and its relatives: tabulated gas properties at one mean
// temperature, a 15 K difference split over the gas spaces by their resistances, iterated
// until U moves by no more than 0.001.
#include <cmath>
#include <limits>

#include "calc/cavity_convection.h"
#include "calc/computability.h"
#include "calc/pane_resistance.h"
#include "calc/simplified_conditions.h"
#include "calc/uvalue_engine.h"
#include "gas/portable_math.h"
#include "gas/tabulated_gas.h"

namespace {

constexpr double kGravity_m_per_s2 = 9.81;
constexpr double kStefanBoltzmann_W_per_m2K4 = 5.67e-8;
constexpr double kToleranceU_W_per_m2K = 0.001;
// Bounds the loop, so a solve ends even if U keeps moving by more than the tolerance.
constexpr int kMaxPassesAfterFirst = 20000;

// Below this Gr·Pr a Nusselt number under 1 is raised to 1: still gas conducts.
constexpr double kConductionFloorGrPr = 6800.0;

struct FilmSet {
    double internalRadiativeFactor_W_per_m2K;
    double externalCoefficient_W_per_m2K;
};

// Indexed by StandardId: GB/T 22476, ISO 10292, EN 673.
constexpr FilmSet kFilmSets[] = {{4.4, 23.0}, {4.4, 23.0}, {4.1, 25.0}};

}  // namespace

// Entry for one simplified standard: sets the mean temperature and films that the solving methods
// read from Unit, then takes the single-pane or the iterated path. A refused unit is marked not
// computable before any solving.
void UValueEngine::SimplifiedCalculate(int id) {
    Unit.MeanTemperature = kMeanTemperature_K;
    // A single pane has no gas space, so its tilt needs no cavity law.
    const bool positionTabulated = Unit.PaneCount < 2 || SimplifiedCavityLaw(Unit.Tilt) != nullptr;
    // The standard is tested here, before id is used as an index into kFilmSets.
    if (!IsSimplifiedStandard(id) || !IsComputable(Unit) || !positionTabulated) {
        MarkNotComputable();
        return;
    }
    Unit.InternalRadiativeFactor = kFilmSets[id].internalRadiativeFactor_W_per_m2K;
    Unit.ExternalCoefficient = kFilmSets[id].externalCoefficient_W_per_m2K;
    // Cleared for both paths, so a single pane, which makes no pass, reports zero passes.
    LastIteration = {};
    if (Unit.PaneCount < 2) {
        SinglePaneUValue(0);
    } else {
        SimplifiedSolve();
    }
    if (!HasValidResult()) MarkNotComputable();
}

void UValueEngine::SinglePaneUValue(int pane) {
    // Surfaces are numbered two per pane from outdoors, so 2 * pane + 1 is the pane's room-side
    // face. With the 4.1 factor, uncoated glass gives 3.6 + 4.1 = 7.7.
    const double hi = kIndoorConvective_W_per_m2K + Unit.InternalRadiativeFactor *
                                                        Unit.SurfaceEmissivity[2 * pane + 1] /
                                                        Unit.ClearGlassEmissivity;
    // With films of 25 and 7.7 and a pane resistance of 0.004, U is 1 / (0.04 + 0.1299 + 0.004),
    // about 5.75.
    Unit.UValue = 1.0 / (1.0 / Unit.ExternalCoefficient + 1.0 / hi + PaneResistance(Unit, pane));
}

// One pass: takes the temperature differences in GapDeltaT as given and derives the gap
// resistances, their sum and U from them. Only those differences change between passes; the caller
// redistributes them.
void UValueEngine::SimplifiedPass() {
    const GrashofPrandtlLaw* law = SimplifiedCavityLaw(Unit.Tilt);
    if (law == nullptr) {
        // NaN makes the finiteness test in SimplifiedSolve end the iteration.
        Unit.UValue = std::numeric_limits<double>::quiet_NaN();
        return;
    }
    const int n = Unit.PaneCount;
    const double tm = Unit.MeanTemperature;
    const double hi = kIndoorConvective_W_per_m2K + Unit.InternalRadiativeFactor *
                                                        Unit.SurfaceEmissivity[2 * n - 1] /
                                                        Unit.ClearGlassEmissivity;
    double glassResistance = 0.0;
    for (int p = 0; p < n; ++p) {
        glassResistance += PaneResistance(Unit, p);
    }
    // Accumulated afresh in each pass; the caller divides by it to share out the temperature
    // difference.
    Unit.GapResistanceSum = 0.0;
    for (int k = 0; k + 1 < n; ++k) {
        const double deltaT = Unit.GapDeltaT[k];
        // Millimetres to metres.
        const double s = Unit.GapWidth[k] * 0.001;
        // Space k lies between surfaces 2k + 1 and 2k + 2, so the first space uses surfaces 1 and
        // 2.
        const double e1 = Unit.SurfaceEmissivity[2 * k + 1];
        const double e2 = Unit.SurfaceEmissivity[2 * k + 2];
        const GasFilling filling = FillingOf(Unit, k);
        const double c = TabulatedSpecificHeat(filling, tm);
        const double rho = TabulatedDensity(filling, tm);
        const double mu = TabulatedViscosity(filling, tm);
        const double lambda = TabulatedConductivity(filling, tm);

        const double prandtl = mu * c / lambda;
        const double grashof =
            s * s * s * kGravity_m_per_s2 * deltaT * (rho * rho) / (mu * mu * tm);
        const double grPr = grashof * prandtl;
        double nusselt = law->coefficient * PortablePow(grPr, law->exponent);
        if (nusselt < 1.0 && grPr < kConductionFloorGrPr) nusselt = 1.0;

        const double hg = nusselt * lambda / s;
        // Radiation between two parallel faces, linearised at the mean temperature. Two faces of
        // emissivity 0.837 at 283 K give about 3.70 W/(m²·K).
        const double hr = 4.0 * kStefanBoltzmann_W_per_m2K4 * (1.0 / (1.0 / e1 + 1.0 / e2 - 1.0)) *
                          (tm * tm * tm);
        LastIteration.Nusselt[k] = nusselt;
        LastIteration.GasConductance[k] = hg;
        LastIteration.RadiativeConductance[k] = hr;
        // Gas and radiation carry heat side by side, so their conductances add before the inverse
        // is taken.
        Unit.GapResistance[k] = 1.0 / (hg + hr);
        Unit.GapResistanceSum += Unit.GapResistance[k];
    }
    Unit.UValue = 1.0 / (1.0 / Unit.ExternalCoefficient + 1.0 / hi +
                         (Unit.GapResistanceSum + glassResistance));
    ++LastIteration.Passes;
}

// Repeats passes until U settles, leaving the last pass's gap resistances in Unit. The films must
// already be set.
void UValueEngine::SimplifiedSolve() {
    const int n = Unit.PaneCount;
    for (double& r : Unit.GapResistance) r = 0.0;
    Unit.GapResistanceSum = 0.0;
    Unit.UValue = 0.0;
    // Starts from equal shares, since no resistances are known yet: two spaces get 7.5 K each.
    for (int k = 0; k + 1 < n; ++k) Unit.GapDeltaT[k] = kTotalGapDeltaT_K / (n - 1);

    SimplifiedPass();
    double previousU = Unit.UValue;
    for (int pass = 0; pass < kMaxPassesAfterFirst; ++pass) {
        for (int k = 0; k + 1 < n; ++k) {
            // Series resistances carry the same flux, so each takes its proportion of the 15 K:
            // 0.2 and 0.1 m²·K/W give 10 K and 5 K. A lone space keeps the whole difference, so
            // its second pass confirms the first.
            Unit.GapDeltaT[k] = kTotalGapDeltaT_K * Unit.GapResistance[k] / Unit.GapResistanceSum;
        }
        SimplifiedPass();
        // A NaN never satisfies the tolerance test below, so without this exit the loop would run
        // to its limit.
        if (!std::isfinite(Unit.UValue)) break;
        if (std::fabs(previousU - Unit.UValue) <= kToleranceU_W_per_m2K) break;
        previousU = Unit.UValue;
    }
}
