#pragma once

#include <cstdint>

#include "gas/mixture_gas.h"
#include "model/glazing_unit.h"

inline constexpr int kMaxLayers = kMaxPanes + 1;

// Working copy of the unit for the detailed solver. Layer 0 is the outdoor film, layer n the
// indoor film and layer k in between the gas space k−1. The radiosities are never cleared:
// each solve starts from what the previous one left.
struct LayerSystem {
    std::int32_t PaneCount = 0;
    double GlassThickness[kMaxPanes] = {};  // mm
    double GapWidth[kMaxGasSpaces] = {};    // mm
    double SurfaceEmissivity[kMaxSurfaces] = {};
    GasMixture Gas[kMaxGasSpaces] = {};             // each gas space's filling
    double HeatFlux[kMaxLayers] = {};               // W/m², positive towards outdoors
    double ConvectiveConductance[kMaxLayers] = {};  // W/(m²·K)
    double RadiativeConductance[kMaxLayers] = {};   // W/(m²·K), gas spaces only
    double FrontTemperature[kMaxPanes] = {};        // K
    double BackTemperature[kMaxPanes] = {};         // K
    double FrontRadiosity[kMaxPanes] = {};          // W/m²
    double BackRadiosity[kMaxPanes] = {};           // W/m²
    double AbsorbedSolar[kMaxPanes] = {};           // W/m², the irradiance times the share
    double SolarAbsorptance[kMaxPanes] = {};        // share of the irradiance each pane absorbs
    double FrontEmissivity[kMaxPanes] = {};
    double BackEmissivity[kMaxPanes] = {};
    double GlassResistance[kMaxPanes] = {};         // m²·K/W, of the pane's plies
    double GasSpaceResistance[kMaxGasSpaces] = {};  // m²·K/W
    double OutdoorFilmCoefficient = 0.0;            // W/(m²·K)
    double IndoorFilmCoefficient = 0.0;             // W/(m²·K)
    double TotalResistance = 0.0;                   // m²·K/W
    double Tilt = kVerticalTilt;                    // degrees from horizontal
};
