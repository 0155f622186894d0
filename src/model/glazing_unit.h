#pragma once

#include <cstdint>
#include <optional>

#include "model/laminate.h"
#include "model/pane_optics.h"
#include "model/position_and_conditions.h"
#include "model/standard_id.h"
#include "model/whole_window.h"

inline constexpr int kMaxPanes = 5;
inline constexpr int kMaxGasSpaces = kMaxPanes - 1;
inline constexpr int kMaxSurfaces = 2 * kMaxPanes;
// Named gases of one gas space: one, or a blend of up to three, the rest air.
inline constexpr int kMaxBlendGases = 3;
inline constexpr int kMaxFurtherGases = kMaxBlendGases - 1;

// A maker's figures for the whole unit (from its unit sheet or a spectral calculation): the
// solar direct transmittance and the share of the outdoor radiation each pane absorbs. They
// stand in for what the panes' integrated values would give.
struct UnitSolarFigures {
    double solarTransmittance = 0.0;     // τe of the unit
    double absorptance[kMaxPanes] = {};  // from outdoors, by pane
};

// The one description of the unit being calculated. Panes count from the outdoor side; gas
// space k lies between pane k and pane k+1; surface 2p faces outdoors and 2p+1 the room.
// Entries beyond PaneCount keep their values so that a unit grown again gets them back.
struct GlazingUnit {
    bool StartPending = false;
    std::int32_t PaneCount = 0;
    double GlassThickness[kMaxPanes] = {};  // mm
    double GapWidth[kMaxGasSpaces] = {};    // mm
    double SurfaceEmissivity[kMaxSurfaces] = {};
    std::int32_t GasType[kMaxGasSpaces] = {};  // GasKind code
    double GasFraction[kMaxGasSpaces] = {};    // % of the named gas, the rest air
    // A blend's second and third gases (GasType and GasFraction hold its first); an entry at
    // 0 % is unused. Read and written through FillingOf and SetFilling.
    std::int32_t FurtherGasType[kMaxGasSpaces][kMaxFurtherGases] = {};  // GasKind code
    double FurtherGasFraction[kMaxGasSpaces][kMaxFurtherGases] = {};    // %
    // A laminated pane's plies; GlassThickness holds their sum. Written through SetLaminatedPane.
    Laminate PaneLaminate[kMaxPanes] = {};
    // W/(m·K) by InterlayerKind: makers' typical values unless the user gives own ones.
    double InterlayerConductivity[kInterlayerKindCount] = {
        kTypicalInterlayerConductivity_W_per_mK[PVB], kTypicalInterlayerConductivity_W_per_mK[SGP],
        kTypicalInterlayerConductivity_W_per_mK[EVA]};
    double MeanTemperature = 0.0;  // K, simplified method only
    std::int32_t Standard = 0;     // StandardId code
    // Working fields of the simplified method, left as its last pass used them.
    double GapResistance[kMaxGasSpaces] = {};  // m²·K/W
    double GapResistanceSum = 0.0;             // m²·K/W
    double GapDeltaT[kMaxGasSpaces] = {};      // K
    double UValue = 0.0;                       // W/(m²·K), result of the last calculation
    double ClearGlassEmissivity = 0.0;         // emissivity of uncoated glass; marks "uncoated"
    double InternalRadiativeFactor = 0.0;      // W/(m²·K), simplified room-side film
    double ExternalCoefficient = 0.0;          // W/(m²·K), simplified outside film
    // Beyond the window's vertical rating: the unit's position, where the detailed family's
    // indoor film comes from, and the user's own conditions for one more result.
    double Tilt = kVerticalTilt;  // degrees from horizontal
    IndoorFilm IndoorFilmMode = IndoorFilm::Standard;
    std::optional<CustomConditions> Custom;
    // The window the unit is glazed into, for the whole window's U beside the unit's own.
    std::optional<WholeWindow> Window;
    // Solar and light figures beside U, computed only when wanted: the panes' own optical data
    // (none for the built-in clear float or no data at all) and the maker's unit figures.
    bool SolarWanted = false;
    std::optional<PaneOptics> PaneOpticalData[kMaxPanes];
    std::optional<UnitSolarFigures> MakerSolarFigures;
};

inline constexpr double kClearGlassEmissivity = 0.837;

// The default unit: 6 mm / 12 mm air / 6 mm with a 0.04 coating on surface 1. Every spare
// entry holds the same 6 mm / 12 mm / air / uncoated values.
void LoadDefaults(GlazingUnit& unit);

// The two surfaces of pane p (from 0): 2p faces outdoors, 2p + 1 the room.
inline constexpr int OutdoorSurface(int pane) {
    return 2 * pane;
}
inline constexpr int IndoorSurface(int pane) {
    return 2 * pane + 1;
}

inline bool IsLaminated(const GlazingUnit& unit, int pane) {
    return unit.PaneLaminate[pane].InterlayerCount > 0;
}

// Pane p as plain glass of `mm`, or as a laminate whose plies give its thickness.
void SetGlassPane(GlazingUnit& unit, int pane, double mm);
void SetLaminatedPane(GlazingUnit& unit, int pane, const Laminate& laminate);

// A surface whose emissivity equals the clear-glass value exactly counts as uncoated.
inline bool IsCoated(const GlazingUnit& unit, int surface) {
    return unit.SurfaceEmissivity[surface] != unit.ClearGlassEmissivity;
}
