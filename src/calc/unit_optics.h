#pragma once

#include <array>
#include <span>

#include "model/glazing_unit.h"

// One pane's values in one band (solar or light) at normal incidence: transmittance, and the
// reflectance from the front (the face looking outdoors) and from the back.
struct BandOptics {
    double transmittance = 0.0;
    double reflectance = 0.0;
    double reflectanceBack = 0.0;
};

// The unit's values in that band with every reflection between its panes, and the share of the
// radiation from outdoors that each pane absorbs.
struct StackOptics {
    double transmittance = 0.0;
    double reflectance = 0.0;      // from outdoors
    double reflectanceBack = 0.0;  // from indoors
    std::array<double, kMaxPanes> absorptance{};
};

// Panes from outdoors, 1 to kMaxPanes of them. The stack grows by one pane at a time
// (d = 1 − R'·ρ: T ← T·τ/d, R ← R + T²·ρ/d, R' ← ρ' + τ²·R'/d); each pane's absorptance comes
// from the balance of the fluxes reaching it from outdoors and from indoors. For two and three
// panes this is EN 410's closed form.
StackOptics CombinePanes(std::span<const BandOptics> panes);
