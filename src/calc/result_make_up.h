#pragma once

#include <array>

#include "model/gas_filling.h"
#include "model/glazing_unit.h"
#include "model/standard_id.h"
#include "model/vocabulary.h"

class UValueEngine;

// One gas space as the last iteration left it. The Rayleigh number is the detailed method's
// only; the simplified method works with Gr·Pr and reports just the Nusselt number.
struct GasSpaceMakeUp {
    GasFilling filling;
    double rayleigh = 0.0;
    double nusselt = 0.0;
    double convective_W_per_m2K = 0.0;  // the gas conductance hg of the simplified method
    double radiative_W_per_m2K = 0.0;
    double resistance_m2K_per_W = 0.0;
};

// A pane as the result saw it: its plies (none for plain glass) and its conductive resistance.
struct PaneMakeUp {
    double thicknessMm = 0.0;
    Laminate laminate;
    double resistance_m2K_per_W = 0.0;
};

// What a result is made of, read from the state its own solve left behind. The fields after
// `iterations` belong to the detailed family and stay zero for the simplified one.
struct ResultMakeUp {
    StandardId standard = GbT22476;
    bool custom = false;  // under the user's own conditions by the detailed method, not `standard`
    double tilt_deg = kVerticalTilt;
    IndoorFilm indoorFilm = IndoorFilm::Standard;  // always Standard for the simplified family
    int paneCount = 0;
    std::array<PaneMakeUp, kMaxPanes> panes{};
    int gasSpaceCount = 0;
    std::array<GasSpaceMakeUp, kMaxGasSpaces> gasSpaces{};
    int iterations = 0;  // detailed sweeps, or simplified passes (none for a single pane)

    int surfaceCount = 0;
    std::array<double, kMaxSurfaces> surfaceTemperature_C{};  // from the outdoor face
    double outdoorFilm_W_per_m2K = 0.0;
    double indoorFilm_W_per_m2K = 0.0;
    double indoorAir_C = 0.0;
    double outdoorAir_C = 0.0;
    double temperatureFactor = 0.0;               // of the indoor glass surface
    double condensationFreeUpToRh_percent = 0.0;  // highest indoor RH without condensation

    bool Detailed() const { return custom || IsDetailedStandard(standard); }
    // "Custom" or the standard's name.
    const char* Name() const { return custom ? kCustomResultName : kStandardNames[standard]; }
    // The room-side face of the inner pane; detailed standards only.
    double IndoorGlass_C() const { return surfaceTemperature_C[surfaceCount - 1]; }
};

// The make-up of the engine's last result. Reads only: it never solves, so the next solve
// starts from exactly the state it would have started from anyway. Meaningful only while
// engine.HasValidResult() holds.
ResultMakeUp MakeUpOfLastResult(const UValueEngine& engine);
