#pragma once

#include <optional>
#include <string>
#include <string_view>

// An ASCII digit, whatever the locale says a digit is (std::isdigit asks the locale).
constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Accepts: optional blanks, an optional sign, digits with an optional decimal separator (the
// given one only) and more digits, an optional exponent "e"/"E" with optional sign and digits,
// optional blanks. At least one digit or the separator must be there. No grouping separators.
// A value too large for a double is refused; one too small for it reads as zero or subnormal.
std::optional<double> TryParseNumber(std::string_view text, std::string_view decimalSeparator);
