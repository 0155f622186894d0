#pragma once

#include <optional>
#include <string>
#include <string_view>

// Accepts: optional blanks, an optional sign, digits with an optional decimal separator (the
// given one only) and more digits, an optional exponent "e"/"E" with optional sign and digits,
// optional blanks. At least one digit or the separator must be there. No grouping separators.
// A value too large for a double is refused; one too small for it reads as zero or subnormal.
std::optional<double> TryParseNumber(std::string_view text, std::string_view decimalSeparator);

// What users read when TryParseNumber refuses `text`: "'<text>' is not a valid floating point
// value", then the same in Chinese in parentheses on its own line. When the text holds the
// other decimal separator (a full stop where `decimalSeparator` is a comma, or the reverse), a
// line between them says which one the regional settings use, and the Chinese line says so too.
// It ends in ")", so the window's error box adds no full stop.
std::string NotANumberMessage(std::string_view text, std::string_view decimalSeparator);
