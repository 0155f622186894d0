#pragma once

#include <string>
#include <string_view>

// The value rounded to `figures` significant figures and written without an exponent
// ("2.25", "0.179", "7210", "10.0"). Empty for a value that is not finite or for fewer than one
// figure, which callers never show as a number.
std::string FormatSignificant(double value, int figures, std::string_view decimalSeparator);
