#pragma once

#include <stdexcept>
#include <string_view>

// A typed text that is not a number; the message is the one users see (NotANumberMessage).
class ConversionError : public std::runtime_error {
public:
    ConversionError(std::string_view text, std::string_view decimalSeparator);
};

// A typed number that converts but that the calculation cannot use. The message names the
// quantity and its allowed range in English and Chinese; the error box shows it as it is.
class ValueRangeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The numbers an edit page lets the user type, each with its own allowed range.
enum class TypedQuantity {
    GlassThickness,  // mm, above 0
    GapWidth,        // mm, above 0
    GasPercentage,   // % of argon, 0 to 100
    Emissivity,      // above 0, at most 1
};

// Reads a typed text with the one text-to-number conversion and checks the value against the
// quantity's range. Raises ConversionError for a text that is not a number and
// ValueRangeError for a number outside the range; returns the value otherwise.
double ReadTypedNumber(std::string_view text, std::string_view decimalSeparator,
                       TypedQuantity quantity);
