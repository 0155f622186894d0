#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/glazing_unit.h"
#include "model/vocabulary.h"

// One note per unusual value of the unit's panes, gas spaces and surfaces, in English and then
// in Chinese within parentheses, numbers with the given decimal separator:
//   Gas space 1 is 1000000 mm wide; gas spaces are usually 4 to 30 mm.
//   (气体间隔层 1 厚 1000000 mm，常见厚度为 4 至 30 mm。)
std::vector<std::string> PlausibilityNotes(const GlazingUnit& unit,
                                           std::string_view decimalSeparator);
