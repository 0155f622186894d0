#pragma once

#include <optional>
#include <string>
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

// Empty when the request fits a unit of `panes` panes, with or without a window; otherwise why
// not, in English and Chinese: an optical value outside 0 to 1, τ + ρ or τ + ρ' above 1 (solar
// or light), a pane number outside the unit or given twice, an "optics" list whose length is not
// the pane count, unit figures without one absorptance per pane or with τe + ΣA above 1, a frame
// absorptance outside 0 to 1 or without a window.
std::string SolarRequestError(const SolarRequest& request, std::size_t panes, bool hasWindow);

// Writes the request into the unit: the figures are wanted when asked for or when any data of
// theirs is given.
void ApplySolarRequest(const SolarRequest& request, GlazingUnit& unit);
