#pragma once

#include <stdexcept>
#include <string_view>

#include "text/checks/field_refusal.h"

// A typed text that is not a number, or a number the calculation cannot use. The message is the
// one users see, the command line's for the same value (NotANumberText, OutOfRangeText): which
// pane, gas space or surface, the quantity and its range, in English and Chinese.
class TypedValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a typed text for `field` with the one text-to-number conversion and checks the value
// against the field's range; raises TypedValueError for a refused text and returns the value
// otherwise.
double ReadTypedNumber(std::string_view text, std::string_view decimalSeparator, FieldOfUnit field);
