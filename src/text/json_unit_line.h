#pragma once

#include <string>
#include <string_view>

#include "text/unit_description.h"

// One batch line, a JSON object such as
//   {"panes":[6,6],"gaps":[{"width":12,"gas":"air","fraction":100}],
//    "emissivity":[0.837,0.04,0.837,0.837]}
// panes: thicknesses in mm from outdoors; gaps: one per gas space, gas one of air, argon,
// krypton, xenon, sf6 (any case), fraction optional (percent, default 100); emissivity: one
// per surface, index 0 the outdoor face. Unknown fields are refused rather than ignored, so
// that a misspelt "fraction" cannot silently compute a different unit.
UnitReading ReadJsonUnit(std::string_view line);

// The unit's batch line in that form, gas names in lower case and numbers as their shortest
// exact texts, so that ReadJsonUnit gives the same unit back.
std::string WriteJsonUnit(const GlazingUnit& unit);
