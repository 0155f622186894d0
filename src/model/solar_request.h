#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "model/glazing_unit.h"

// What a user asks of the solar and light figures, as read from a command line or a batch line
// and before any check: the figures at all, panes' own optical data, the maker's unit figures
// and the frame's solar absorptance for the whole window's g.
struct NumberedPaneOptics {
    int pane = 0;  // from 0
    PaneOptics optics;
};

struct SolarRequest {
    bool wanted = false;
    std::vector<NumberedPaneOptics> paneOptics;
    // A batch line's "optics" list, whose length must be the pane count.
    std::optional<std::size_t> paneOpticsListLength;
    // τe and then each pane's absorptance, from outdoors.
    std::optional<std::vector<double>> unitOptics;
    std::optional<double> frameAbsorptance;
};

// The sums of a pane's optical data that cannot pass 1: each a transmittance and a reflectance,
// by their places in kPaneOpticsKeys.
struct OpticalSum {
    int transmittance;
    int reflectance;
};
inline constexpr OpticalSum kOpticalSums[] = {{0, 1}, {0, 2}, {3, 4}, {3, 5}};

// Sums of decimal fractions may pass 1 by a rounding.
inline constexpr double kOpticalSumSlack = 1e-9;
