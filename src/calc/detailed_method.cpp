// Detailed method of ISO 15099: an energy balance over every glass surface with radiosities,
// mixture gas properties and the cavity Nusselt laws at the unit's tilt, swept until no surface
// temperature moves by more than 0.001 K.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "calc/cavity_convection.h"
#include "calc/computability.h"
#include "calc/indoor_convection.h"
#include "calc/pane_resistance.h"
#include "calc/sweep_cycle.h"
#include "calc/uvalue_engine.h"
#include "gas/mixture_gas.h"

namespace {

constexpr double kStefanBoltzmann_W_per_m2K4 = 5.67e-8;
constexpr double kGravity_m_per_s2 = 9.8;  // this family's value, not the simplified 9.81
constexpr double kCelsiusToKelvin = 273.15;
constexpr double kToleranceT_K = 0.001;
constexpr int kMaxSweeps = 20000;
constexpr double kCavityHeight_m = 1.0;

double FourthPower(double t) {
    const double t2 = t * t;
    return t2 * t2;
}

double BlackEmissivePower(double t) {
    return kStefanBoltzmann_W_per_m2K4 * FourthPower(t);
}

// A solve that overflowed can still end on a finite U-value (a pane metres thick gives one near
// zero) while its surface temperatures are infinite: no result to show.
bool SurfaceTemperaturesAreFinite(const LayerSystem& layers) {
    for (int j = 0; j < layers.PaneCount; ++j) {
        if (!std::isfinite(layers.FrontTemperature[j]) || !std::isfinite(layers.BackTemperature[j]))
            return false;
    }
    return true;
}

// σ·(a⁴ − b⁴)/(a − b) times `factor`, the radiative film between a surface at a and air at b,
// in the order of operations the results were pinned with; its limit 4σa³ where the two meet,
// so that a film between equal temperatures stays finite.
double RadiativeSlope(double factor, double a, double b) {
    if (a == b) return factor * kStefanBoltzmann_W_per_m2K4 * 4.0 * a * a * a;
    return factor * kStefanBoltzmann_W_per_m2K4 * (FourthPower(a) - FourthPower(b)) / (a - b);
}

}  // namespace

void UValueEngine::CalculateCustom() {
    if (!StartCustomCalculate()) return;
    RunSweeps();
    EndDetailedCalculate();
}

void UValueEngine::RunSweeps() {
    do {
        SweepRayleigh();
        SweepNusselt();
    } while (!SweepTemperatures());
}

bool UValueEngine::StartDetailedCalculate() {
    if (!IsDetailedStandard(Unit.Standard) || !IsComputable(Unit) || !HasDetailedGasLaws(Unit)) {
        MarkNotComputable();
        return false;
    }
    LoadBoundaryConditions(Conditions, Unit.Standard);
    Conditions.IndoorConvection = Unit.IndoorFilmMode;
    StartUnderLoadedConditions(false);
    return true;
}

bool UValueEngine::StartCustomCalculate() {
    if (!Unit.Custom || !IsComputable(Unit) || !HasDetailedGasLaws(Unit) ||
        !AreComputable(*Unit.Custom)) {
        MarkNotComputable();
        return false;
    }
    LoadCustomConditions(Conditions, *Unit.Custom);
    StartUnderLoadedConditions(true);
    return true;
}

bool UValueEngine::StartSolarCalculate(int rating, const std::array<double, kMaxPanes>& absorptance,
                                       bool sunlit) {
    if (!IsDetailedSolarRating(rating) || !IsComputable(Unit) || !HasDetailedGasLaws(Unit)) {
        MarkNotComputable();
        return false;
    }
    LoadSolarConditions(Conditions, rating, Unit.IndoorFilmMode);
    if (!sunlit) Conditions.SolarIrradiance = 0.0;
    std::copy(absorptance.begin(), absorptance.end(), Layers.SolarAbsorptance);
    // A fresh engine's start, whatever the winter solves left.
    std::fill(std::begin(Layers.FrontRadiosity), std::end(Layers.FrontRadiosity), 0.0);
    std::fill(std::begin(Layers.BackRadiosity), std::end(Layers.BackRadiosity), 0.0);
    StartUnderLoadedConditions(false);
    return true;
}

void UValueEngine::StartUnderLoadedConditions(bool custom) {
    Layers.PaneCount = Unit.PaneCount;
    std::copy(std::begin(Unit.GlassThickness), std::end(Unit.GlassThickness),
              Layers.GlassThickness);
    std::copy(std::begin(Unit.GapWidth), std::end(Unit.GapWidth), Layers.GapWidth);
    // Blends and laminates are worked out here, so that the sweeps see only their numbers.
    for (int k = 0; k + 1 < Unit.PaneCount; ++k) Layers.Gas[k] = MixtureOf(FillingOf(Unit, k));
    for (int j = 0; j < Unit.PaneCount; ++j) Layers.GlassResistance[j] = PaneResistance(Unit, j);
    std::copy(std::begin(Unit.SurfaceEmissivity), std::end(Unit.SurfaceEmissivity),
              Layers.SurfaceEmissivity);
    for (int j = 0; j < kMaxPanes; ++j) {
        Layers.FrontEmissivity[j] = Unit.SurfaceEmissivity[2 * j];
        Layers.BackEmissivity[j] = Unit.SurfaceEmissivity[2 * j + 1];
    }
    Layers.Tilt = Unit.Tilt;
    LastIteration = {};
    // The solver turns the air temperatures into kelvin; the make-up needs them as loaded.
    LastIteration.IndoorAir_C = Conditions.IndoorTemperature;
    LastIteration.OutdoorAir_C = Conditions.OutdoorTemperature;
    LastIteration.IndoorConvection = Conditions.IndoorConvection;
    LastIteration.Custom = custom;
    StartSweeps();
}

void UValueEngine::EndDetailedCalculate() {
    EndSweeps();
    // The standards' results are formed from the last state even without convergence, as
    // they always were; own conditions can be far outside the range where the sweeps settle
    // (film coefficients of hundreds), so an unsettled state is refused there.
    if (!HasValidResult() || !SurfaceTemperaturesAreFinite(Layers) ||
        (LastIteration.Custom && !LastIteration.Converged)) {
        // A failed solve must not poison the start of the next one.
        std::fill(std::begin(Layers.FrontRadiosity), std::end(Layers.FrontRadiosity), 0.0);
        std::fill(std::begin(Layers.BackRadiosity), std::end(Layers.BackRadiosity), 0.0);
        MarkNotComputable();
    }
}

void UValueEngine::StartSweeps() {
    LayerSystem& L = Layers;
    BoundaryConditions& bc = Conditions;
    const int n = L.PaneCount;

    bc.IndoorTemperature += kCelsiusToKelvin;
    bc.OutdoorTemperature += kCelsiusToKelvin;
    const double tIn = bc.IndoorTemperature;
    const double tOut = bc.OutdoorTemperature;
    bc.OutdoorEmissivePower = BlackEmissivePower(tOut);
    bc.IndoorEmissivePower = BlackEmissivePower(tIn);

    // Linear start profile from the outdoor to the indoor air temperature.
    for (int i = 0; i < 2 * n; ++i) {
        const double theta = tOut - i * (tOut - tIn) / (2 * n - 1);
        if (i % 2 == 0) {
            L.FrontTemperature[i / 2] = theta;
        } else {
            L.BackTemperature[i / 2] = theta;
        }
    }
    // Each pane absorbs its own share of the irradiance, not the whole of it.
    for (int j = 0; j < n; ++j) L.AbsorbedSolar[j] = bc.SolarIrradiance * L.SolarAbsorptance[j];
    sweepCycle_ = {};
    // What every sweep would work out again from the same figures, to the same bits.
    for (int k = 1; k < n; ++k) {
        GasSpaceTerms& gap = gasSpaceTerms_[k - 1];
        gap.width_m = 0.001 * L.GapWidth[k - 1];
        gap.aspectRatio = kCavityHeight_m / gap.width_m;
        gap.radiativeDivisor =
            1.0 / L.SurfaceEmissivity[2 * k - 1] + 1.0 / L.SurfaceEmissivity[2 * k] - 1.0;
    }
}

void UValueEngine::SweepRayleigh() {
    LayerSystem& L = Layers;
    const BoundaryConditions& bc = Conditions;
    const int n = L.PaneCount;
    const double* tf = L.FrontTemperature;
    const double* tb = L.BackTemperature;
    double* jf = L.FrontRadiosity;
    double* jb = L.BackRadiosity;
    double* h = L.ConvectiveConductance;
    if (SkipRepeatedSweeps) {
        LastIteration.Sweeps +=
            sweepCycle_.SkippableSweeps(LastIteration.Sweeps, kMaxSweeps, tf, tb, jf, n);
    }

    // Gauss–Seidel over the radiosities: the front of pane j sees the back of pane j−1 as
    // just updated, the back of pane j sees the front of pane j+1 as the last sweep left it.
    for (int j = 0; j < n; ++j) {
        const double towardsOutdoor = j == 0 ? bc.OutdoorEmissivePower : jb[j - 1];
        jf[j] = L.FrontEmissivity[j] * BlackEmissivePower(tf[j]) +
                (1.0 - L.FrontEmissivity[j]) * towardsOutdoor;
        const double towardsIndoor = j == n - 1 ? bc.IndoorEmissivePower : jf[j + 1];
        jb[j] = L.BackEmissivity[j] * BlackEmissivePower(tb[j]) +
                (1.0 - L.BackEmissivity[j]) * towardsIndoor;
    }

    h[0] = bc.OutdoorConvectiveCoefficient;
    h[n] = bc.IndoorConvection == IndoorFilm::Computed
               ? ComputedIndoorConvectiveCoefficient(tb[n - 1], bc.IndoorTemperature, L.Tilt)
               : bc.IndoorConvectiveCoefficient;
    for (int k = 1; k < n; ++k) {
        GasSpaceTerms& gap = gasSpaceTerms_[k - 1];
        const double tm = (tb[k - 1] + tf[k]) * 0.5;
        const GasProperties gas = MixtureProperties(L.Gas[k - 1], tm);
        const double rho = gas.density;
        const double cp = gas.specificHeat;
        const double mu = gas.viscosity;
        const double lambda = gas.conductivity;
        const double beta = 2.0 / (tb[k - 1] + tf[k]);
        const double d = gap.width_m;
        gap.rayleigh = rho * rho * (d * d * d) * kGravity_m_per_s2 * beta * cp *
                       std::fabs(tf[k] - tb[k - 1]) / mu / lambda;
        gap.conductivity = lambda;
        gap.lastMeanTemperature_K = tm;
    }
}

void UValueEngine::SweepNusselt() {
    LayerSystem& L = Layers;
    const int n = L.PaneCount;
    const double* tf = L.FrontTemperature;
    const double* tb = L.BackTemperature;
    double* h = L.ConvectiveConductance;
    const bool upright = L.Tilt == kVerticalTilt;
    for (int k = 1; k < n; ++k) {
        const GasSpaceTerms& gap = gasSpaceTerms_[k - 1];
        const double rayleigh = gap.rayleigh;
        const double nusselt = upright ? CavityNusselt(rayleigh, gap.aspectRatio)
                                       : TiltedCavityNusselt(rayleigh, gap.aspectRatio,
                                                             CavityAngle(L.Tilt, tf[k], tb[k - 1]));
        LastIteration.Rayleigh[k - 1] = rayleigh;
        LastIteration.Nusselt[k - 1] = nusselt;
        h[k] = nusselt * gap.conductivity / gap.width_m;
    }
}

bool UValueEngine::SweepTemperatures() {
    LayerSystem& L = Layers;
    const BoundaryConditions& bc = Conditions;
    const int n = L.PaneCount;
    const double tIn = bc.IndoorTemperature;
    const double tOut = bc.OutdoorTemperature;
    double* tf = L.FrontTemperature;
    double* tb = L.BackTemperature;
    const double* jf = L.FrontRadiosity;
    const double* jb = L.BackRadiosity;
    const double* h = L.ConvectiveConductance;
    double* q = L.HeatFlux;

    q[0] = jf[0] + h[0] * (tf[0] - tOut) - bc.OutdoorEmissivePower;
    for (int k = 1; k < n; ++k) q[k] = h[k] * (tf[k] - tb[k - 1]) + jf[k] - jb[k - 1];
    q[n] = h[n] * (tIn - tb[n - 1]) + bc.IndoorEmissivePower - jb[n - 1];

    // Without branches: the sweeps of interleaved units settle at unrelated moments.
    bool converged = true;
    bool finite = true;
    for (int j = 0; j < n; ++j) {
        const double front = tb[j] - (q[j] - L.AbsorbedSolar[j] / 2.0) * L.GlassResistance[j];
        const double back = front + (q[j + 1] + L.AbsorbedSolar[j] / 2.0) * L.GlassResistance[j];
        converged &= std::fabs(front - tf[j]) <= kToleranceT_K;
        converged &= std::fabs(back - tb[j]) <= kToleranceT_K;
        finite &= std::isfinite(front);
        finite &= std::isfinite(back);
        tf[j] = front;
        tb[j] = back;
    }
    ++LastIteration.Sweeps;
    LastIteration.Converged = converged;
    return converged || !finite || LastIteration.Sweeps == kMaxSweeps;
}

void UValueEngine::EndSweeps() {
    LayerSystem& L = Layers;
    const BoundaryConditions& bc = Conditions;
    const int n = L.PaneCount;
    const double tIn = bc.IndoorTemperature;
    const double tOut = bc.OutdoorTemperature;
    const double* h = L.ConvectiveConductance;
    double* hr = L.RadiativeConductance;

    // Of the last sweep's mean temperatures; no sweep needs it before the end.
    for (int k = 1; k < n; ++k) {
        const GasSpaceTerms& gap = gasSpaceTerms_[k - 1];
        const double tm = gap.lastMeanTemperature_K;
        hr[k] = 4.0 * kStefanBoltzmann_W_per_m2K4 * (tm * tm * tm) / gap.radiativeDivisor;
    }

    const double eps0 = L.SurfaceEmissivity[0];
    const double epsRoom = L.SurfaceEmissivity[2 * n - 1];
    L.OutdoorFilmCoefficient = RadiativeSlope(eps0, L.FrontTemperature[0], tOut) + h[0];
    // The last sweep's convective part: the fixed one, or the one computed from the glass.
    L.IndoorFilmCoefficient = RadiativeSlope(1.0, L.BackTemperature[n - 1], tIn) /
                                  (1.0 / epsRoom + 1.0 / bc.IndoorEnvironmentEmissivity - 1.0) +
                              h[n];
    for (int k = 1; k < n; ++k) L.GasSpaceResistance[k - 1] = 1.0 / (h[k] + hr[k]);

    L.TotalResistance = 1.0 / L.OutdoorFilmCoefficient + 1.0 / L.IndoorFilmCoefficient;
    for (int j = 0; j < n; ++j) L.TotalResistance += L.GlassResistance[j];
    for (int k = 1; k < n; ++k) L.TotalResistance += L.GasSpaceResistance[k - 1];
    Unit.UValue = 1.0 / L.TotalResistance;
}
