#pragma once

#include <array>

#include "calc/layer_system.h"
#include "calc/sweep_cycle.h"
#include "model/boundary_conditions.h"
#include "model/glazing_unit.h"

// What the last calculation's iteration did, kept for the make-up of its result (and for tests
// and benchmarks); no result depends on it.
struct IterationRecord {
    int Passes = 0;                       // simplified passes, the first one included
    int Sweeps = 0;                       // detailed sweeps
    double Rayleigh[kMaxGasSpaces] = {};  // detailed, of the last sweep, per gas space
    double Nusselt[kMaxGasSpaces] = {};   // of the last sweep or pass, per gas space
    // Simplified, of the last pass, per gas space; the detailed solver keeps its own in Layers.
    double GasConductance[kMaxGasSpaces] = {};        // W/(m²·K)
    double RadiativeConductance[kMaxGasSpaces] = {};  // W/(m²·K)
    // Detailed: the conditions the solve ran under, the air temperatures as loaded (°C).
    double IndoorAir_C = 0.0;
    double OutdoorAir_C = 0.0;
    IndoorFilm IndoorConvection = IndoorFilm::Standard;
    bool Custom = false;     // under Unit.Custom rather than a standard's conditions
    bool Converged = false;  // the last sweep moved no temperature by more than the tolerance
};

// Holds the whole calculation state of one window (or one batch worker): the unit, the
// detailed solver's working copy and the boundary conditions. Every calculation leaves its
// single result in Unit.UValue. The state starts zeroed and is never reset between
// calculations: each detailed solve starts from the radiosities the previous one left, which
// moves results a little, so the order of calculations matters and is part of the behaviour.
//
// The simplified family has no value for a unit with a gas space at a tilt it does not tabulate
// (SimplifiedCavityLaw); it gives NaN there too.
//
// A unit that IsComputable() refuses gets a NaN UValue instead of a number that looks valid;
// callers check HasValidResult() before showing or copying anything.
class UValueEngine {
public:
    GlazingUnit Unit;
    LayerSystem Layers;
    BoundaryConditions Conditions;
    IterationRecord LastIteration;
    // The detailed solves skip the whole periods of a cycle their sweeps fall into (SweepCycle):
    // the same results and sweep counts, sooner where a solve would otherwise repeat itself up
    // to the sweep limit; it costs a comparison a sweep elsewhere.
    bool SkipRepeatedSweeps = false;

    void LoadDefaults();

    // Standard and MeanTemperature are stored for every id; ids outside 0..5 compute nothing.
    void Calculate(int id);
    // Calculate up to a detailed solve's sweeps: true when they wait (run them as below), false
    // when the calculation is already complete.
    bool StartCalculate(int id);
    bool HasValidResult() const;

    // Simplified family (GB/T 22476, ISO 10292, EN 673).
    void SimplifiedCalculate(int id);
    void SimplifiedSolve();
    void SimplifiedPass();
    void SinglePaneUValue(int pane);

    // The detailed method under Unit.Custom at the unit's tilt. Leaves Unit.Standard alone; a
    // unit without own conditions, or with conditions that cannot be used, gets a NaN UValue.
    void CalculateCustom();

    // The detailed family (JGJ/T 151, ISO 15099, NFRC 100, reading the standard from
    // Unit.Standard, the tilt and the indoor film's source from the unit) and CalculateCustom in
    // steps, so that the sweeps of several engines can run interleaved, each engine's exactly as
    // alone: a Start… call, then SweepRayleigh, SweepNusselt and SweepTemperatures in turn
    // until the last says the sweeps are over, then EndDetailedCalculate. A Start… call that
    // refuses the unit before any sweep gives false and a NaN UValue; nothing follows it.
    bool StartDetailedCalculate();
    bool StartCustomCalculate();
    // The detailed family's solar gain in the same steps: the unit at its tilt under the summer
    // conditions of a detailed SolarRating, each pane absorbing its share of the irradiance
    // (none when not sunlit), from a fresh engine's start rather than from the radiosities the
    // solves before it left. The sweeps' indoor heat flux, Layers.HeatFlux[n], is the result.
    bool StartSolarCalculate(int rating, const std::array<double, kMaxPanes>& absorptance,
                             bool sunlit);
    // A sweep in three parts, each a chain of dependent operations short enough that the
    // processor overlaps the same part of several engines run one after the other: the
    // radiosities, films and gas-space Rayleigh numbers; then their Nusselt laws and
    // conductances; then the heat fluxes and surface temperatures.
    void SweepRayleigh();
    void SweepNusselt();
    // True when the sweeps are over (settled, no longer finite, or at the sweep limit).
    bool SweepTemperatures();
    void EndDetailedCalculate();

private:
    // Per gas space, for the detailed sweeps.
    struct GasSpaceTerms {
        double width_m = 0.0;
        double aspectRatio = 0.0;       // cavity height over width
        double radiativeDivisor = 0.0;  // 1/ε1 + 1/ε2 − 1 of the two faces
        double lastMeanTemperature_K = 0.0;
        // Of the sweep under way, from its first part to its second.
        double rayleigh = 0.0;
        double conductivity = 0.0;  // W/(m·K)
    };

    void StartUnderLoadedConditions(bool custom);
    void StartSweeps();
    void RunSweeps();
    void EndSweeps();
    void MarkNotComputable();

    GasSpaceTerms gasSpaceTerms_[kMaxGasSpaces] = {};
    SweepCycle sweepCycle_;
};
