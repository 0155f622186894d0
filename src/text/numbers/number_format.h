// text/numbers: numbers as users read and type them: display patterns, shortest forms, parsing.
#pragma once

#include <string>
#include <string_view>

// The four display patterns "##0", "##0.0", "##0.00" and "##0.000": as many integer digits as
// the value needs, no grouping, exactly that many decimals.
enum class NumberPattern { Whole = 0, OneDecimal = 1, TwoDecimals = 2, ThreeDecimals = 3 };

// The value is first taken to 18 significant digits, then rounded half away from zero to the
// pattern's decimals; a negative value that rounds to zero shows no sign. Only finite values
// have a text: a non-finite one gives an empty string, which callers never show as a number.
std::string FormatNumber(double value, NumberPattern pattern, std::string_view decimalSeparator);
void AppendFormattedNumber(std::string& text, double value, NumberPattern pattern,
                           std::string_view decimalSeparator);
