#pragma once

#include <array>
#include <string>
#include <string_view>

#include "model/standard_id.h"

// The four standards the window shows, in the order they are evaluated and copied.
struct DisplayedStandard {
    StandardId id;
    const char* caption;  // the caption beside the result, e.g. "JGJ/T 151:"
    const char* prefix;   // "K = " or "U = "
};

inline constexpr std::array<DisplayedStandard, 4> kDisplayedStandards = {{
    {JgjT151, "JGJ/T 151:", "K = "},
    {En673, "EN 673:", "U = "},
    {Iso15099, "ISO15099:", "U = "},
    {Nfrc100, "NFRC 100:", "U = "},
}};

// Shown in a result label instead of a number when the unit cannot be computed.
inline constexpr const char* kNotComputableText = "n/a";

// Prefix and the value with two decimals below 2.0 and one from 2.0 up (chosen on the
// unrounded value); kNotComputableText after the prefix when the value is not finite.
std::string ResultLabelText(std::string_view prefix, double uValue,
                            std::string_view decimalSeparator);

// The four values with three decimals joined by single line feeds, no trailing one. Empty when
// any value is not finite, so that nothing invalid is ever copied.
std::string ClipboardText(const std::array<double, 4>& uValues, std::string_view decimalSeparator);
