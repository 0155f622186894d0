#pragma once

#include <string>

#include "model/glazing_unit.h"
#include "model/solar_request.h"

// Empty when the request fits a unit of `panes` panes, with or without a window; otherwise why
// not, in English and Chinese: an optical value outside 0 to 1, τ + ρ or τ + ρ' above 1 (solar
// or light), a pane number outside the unit or given twice, an "optics" list whose length is not
// the pane count, unit figures without one absorptance per pane or with τe + ΣA above 1, a frame
// absorptance outside 0 to 1 or without a window.
std::string SolarRequestError(const SolarRequest& request, std::size_t panes, bool hasWindow);

// Writes the request into the unit: the figures are wanted when asked for or when any data of
// theirs is given.
void ApplySolarRequest(const SolarRequest& request, GlazingUnit& unit);
