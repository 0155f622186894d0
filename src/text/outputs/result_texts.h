#pragma once

#include <array>
#include <string>
#include <string_view>

#include "model/vocabulary.h"

// Shown in a result label instead of a number when the unit cannot be computed.
inline constexpr const char* kNotComputableText = "n/a";

// Prefix and the value with two decimals below 2.0 and one from 2.0 up (chosen on the
// unrounded value); kNotComputableText after the prefix when the value is not finite.
std::string ResultLabelText(std::string_view prefix, double uValue,
                            std::string_view decimalSeparator);

// The four values with three decimals joined by single line feeds, no trailing one. Empty when
// any value is not finite, so that nothing invalid is ever copied.
std::string ClipboardText(const std::array<double, kDisplayedStandards.size()>& uValues,
                          std::string_view decimalSeparator);
