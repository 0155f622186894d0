// text/checks: a unit as written, the checks that make it a unit, and the refusals.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/gas_filling.h"
#include "model/glazing_unit.h"
#include "text/checks/solar_request.h"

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

// A unit ready for the engine, or why there is none.
struct UnitReading {
    GlazingUnit unit;
    std::string error;  // empty when `unit` holds the unit that was read
    // Of a line built from Python's values, the field as messages name it ("gaps[0].width")
    // when it is refused for holding a text where a number belongs: a value of the wrong type
    // to Python, where the line's reader sees only a wrong value.
    std::string textForNumberAt;

    bool ok() const { return error.empty(); }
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
// W/(m²·K) or a room emissivity outside (0, 1], a window that WholeWindowError refuses, a solar
// request that SolarRequestError refuses, and anything not finite. A blend is stored in GasKind
// order.
UnitReading BuildUnit(const UnitDescription& description);

// The refusal of a blend in gas space `index` (from 0) that names `gas` twice, in the words of
// every form a unit is written in.
std::string GasNamedTwiceText(std::size_t index, int gas);
