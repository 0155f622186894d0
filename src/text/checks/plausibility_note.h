#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/glazing_unit.h"

// Values that every standard computes with but that no real unit has: the window names them
// beside the results with the usual range, so that a slip of the keyboard (a gas space of
// 1,000,000 mm shown with a tiny U) is not taken for a result. Nothing is refused for them. The
// browser page uses the same ranges.
struct UsualRange {
    double low;
    double high;
};
inline constexpr UsualRange kUsualGlassThickness_mm{2.0, 50.0};
inline constexpr UsualRange kUsualGapWidth_mm{4.0, 30.0};
inline constexpr double kLowestUsualEmissivity = 0.01;  // of a real coating

// One note per unusual value of the unit's panes, gas spaces and surfaces, in English and then
// in Chinese within parentheses, numbers with the given decimal separator:
//   Gas space 1 is 1000000 mm wide; gas spaces are usually 4 to 30 mm.
//   (气体间隔层 1 厚 1000000 mm，常见厚度为 4 至 30 mm。)
std::vector<std::string> PlausibilityNotes(const GlazingUnit& unit,
                                           std::string_view decimalSeparator);
