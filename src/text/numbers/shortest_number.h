#pragma once

#include <string>
#include <string_view>

// The shortest decimal text that reads back to the same double ("1.6543296145435822", "12",
// "1e-05"), with a full stop whatever the locale. Machine output and error messages use it so
// that no digit is lost and none is invented.
std::string ShortestNumberText(double value);
void AppendShortestNumberText(std::string& text, double value);

// The stored value as an edit field shows it for typing: the shortest text that reads back to
// the same double, without an exponent while that takes at most 20 characters ("6.04",
// "0.0004", "12"), else with one ("1e+300"), and with the given decimal separator.
std::string EditableNumberText(double value, std::string_view decimalSeparator);
