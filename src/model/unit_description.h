// model/unit_description: a unit as written, the rules that make it a unit, and why one is not.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "model/gas_filling.h"
#include "model/glazing_unit.h"
#include "model/solar_request.h"

// A unit as a user writes it, in the units a user writes: one entry per pane from outdoors,
// one per gas space between them, and one emissivity per surface (index 0 is the outdoor face).
// Both the command-line notation and the batch lines are read into this before any check, so
// the two front ends refuse exactly the same units with the same reasons.

inline constexpr int kGlassPly = -1;

// One ply of a pane: glass, or an interlayer of an InterlayerKind.
struct PlyDescription {
    int interlayer = kGlassPly;
    double thicknessMm = 0.0;
};

// A pane from outdoors: one glass ply, or the plies of a laminate.
struct PaneDescription {
    std::vector<PlyDescription> plies;
};

struct GasSpaceDescription {
    double widthMm = 0.0;
    std::vector<GasShare> gases = {GasShare{}};  // the named gases as written, the rest air
    // Written as a blend, each gas with its share, which then keeps a blend's rules even for one
    // gas, rather than as one gas with its fraction.
    bool blend = false;
};

// How the unit is placed and what it is computed under besides the standards' conditions, and
// the conductivities its interlayers are taken with.
struct PositionAndConditions {
    double tiltDegrees = kVerticalTilt;
    IndoorFilm indoorFilm = IndoorFilm::Standard;
    std::optional<CustomConditions> conditions;
    std::array<double, kInterlayerKindCount> interlayerConductivity = {
        kTypicalInterlayerConductivity_W_per_mK[PVB], kTypicalInterlayerConductivity_W_per_mK[SGP],
        kTypicalInterlayerConductivity_W_per_mK[EVA]};  // W/(m·K), by InterlayerKind
    std::optional<WholeWindow> window;                  // the window the unit is glazed into
    SolarRequest solar;
};

struct UnitDescription {
    std::vector<PaneDescription> panes;
    std::vector<GasSpaceDescription> gasSpaces;
    std::vector<double> surfaceEmissivity;
    PositionAndConditions position;
};

// Which rule a description breaks. The text layer words each in every front end's language.
enum class InputRefusalKind {
    PaneCount,               // value: panes; bound: kMaxPanes
    GasSpaceCount,           // value: gas spaces; bound: the number the panes need
    EmissivityCount,         // value: emissivities; bound: the number the panes need
    GlassThickness,          // index: pane; value: its thickness, mm
    NotALaminate,            // index: pane whose plies do not alternate glass first and last
    TooManyGlassPlies,       // index: pane; value: its glass plies; bound: kMaxGlassPlies
    PlyThickness,            // index: pane; value: the first ply's thickness not above 0, mm
    GapWidth,                // index: gas space; value: its width, mm
    NoGas,                   // index: gas space
    UnknownGas,              // index: gas space; gas: the code
    GasFraction,             // index: gas space of one gas; value: its percentage
    TooManyBlendGases,       // index: gas space; value: gases named; bound: kMaxBlendGases
    AirInBlend,              // index: gas space
    GasNamedTwice,           // index: gas space; gas: the one named again
    BlendPercentage,         // index: gas space; gas; value: its percentage, outside (0, 100]
    BlendTotal,              // index: gas space; value: the total above 100 %
    Emissivity,              // index: surface; value
    Tilt,                    // value: degrees, outside 0..180
    InterlayerConductivity,  // index: InterlayerKind; value: W/(m·K), not above 0
    AirTemperature,          // index: ConditionsSide; value: °C, outside −100..100
    EqualAirTemperatures,    // value: °C, both
    ConvectiveCoefficient,   // index: ConditionsSide; value: W/(m²·K), outside (0, 1000]
    RoomEmissivity,          // value, outside (0, 1]
    WindowSize,              // index: WindowSize; value: mm; bound: kLargestWindowMm
    BarCount,                // index: BarDirection; value; bound: kMostBars
    BarWidth,                // value: mm, with bars; bound: kLargestWindowMm
    GlassFieldWidth,         // value: one field's width, mm; bound: kSmallestGlassFieldMm
    GlassFieldHeight,        // value: one field's height, mm; bound: kSmallestGlassFieldMm
    FrameU,                  // value: W/(m²·K); bound: kHighestFrameU_W_m2K
    EdgePsi,                 // value: W/(m·K); bound: kHighestEdgePsi_W_mK
    OpticsListLength,        // value: entries of a batch line's "optics"; bound: panes
    OpticsPaneOutside,       // index: pane of the optical data; bound: panes
    OpticsPaneTwice,         // index: pane
    PaneOpticalValue,        // index: pane; item: kPaneOpticsKeys entry; value, outside 0..1
    PaneOpticalSum,          // index: pane; item: kOpticalSums entry; value: the sum above 1
    UnitOpticsCount,         // value: absorptances given; bound: panes
    UnitOpticalValue,        // index: 0 for τe, p for pane p's absorptance; value, outside 0..1
    UnitOpticsSum,           // value: τe and the absorptances, above 1
    FrameAbsorptanceWithoutWindow,
    FrameAbsorptance,  // value, outside 0..1
};

enum ConditionsSide { IndoorSide = 0, OutdoorSide = 1 };
enum WindowSizeKind { WindowWidth, WindowHeight, LeftFrame, RightFrame, TopFrame, BottomFrame };
enum BarDirection { Mullions, Transoms };

// The first rule a description breaks: which, where (pane, gas space, surface, side or size,
// counted from 0), and the values and bounds involved.
struct InputRefusal {
    InputRefusalKind kind = InputRefusalKind::PaneCount;
    int index = 0;
    int gas = Air;
    int item = 0;  // which value of the place, for the optical data
    double value = 0.0;
    double bound = 0.0;
};

// The refusal of `kind` at place `index`, with the value given and the bound it breaks.
inline InputRefusal Refusal(InputRefusalKind kind, int index = 0, double value = 0.0,
                            double bound = 0.0) {
    InputRefusal refusal;
    refusal.kind = kind;
    refusal.index = index;
    refusal.value = value;
    refusal.bound = bound;
    return refusal;
}

// The engine's record of a description, or the rule it breaks.
struct DescribedUnit {
    GlazingUnit unit;
    std::optional<InputRefusal> refusal;  // none when `unit` holds the unit described
};

// Checks the description against what the calculations accept and builds the engine's record:
// the default unit with the description's panes, gas spaces and surfaces written over it, so
// that entries beyond them hold the default values as in the window. Refused: pane counts
// outside 1..5, gas-space or emissivity counts that do not match the panes, thicknesses, plies
// and widths of 0 or below, a laminate that does not begin and end with glass with glass and
// interlayers alternating or has more than five glass plies, emissivities outside (0, 1],
// a single gas's fraction outside 0..100, a blend (of one gas too, when written as one) that
// names air or a gas twice, has a percentage outside (0, 100] or a total above 100, unknown gases,
// interlayer conductivities of 0 or below, a tilt outside 0..180 degrees, own conditions with air
// temperatures outside −100..100 °C or equal to each other, film coefficients outside (0, 1000]
// W/(m²·K) or a room emissivity outside (0, 1], a window that WindowRefusal refuses, and anything
// not finite. A blend is stored in GasKind order. Last comes the solar request: an optical value
// outside 0 to 1, τ + ρ or τ + ρ' above 1 (solar or light), a pane number outside the unit or given
// twice, an "optics" list whose length is not the pane count, unit figures without one
// absorptance per pane or with τe + ΣA above 1, a frame absorptance outside 0 to 1 or without a
// window. The figures are wanted when asked for or when any data of theirs is given.
DescribedUnit UnitFromDescription(const UnitDescription& description);
