/*
 * Turns U-values into the label and clipboard texts. Both functions test for a finite value before
 * they call the number formatter, so NaN or infinity does not reach it.
 */
#include "text/outputs/result_texts.h"

#include <cmath>

#include "model/vocabulary.h"
#include "text/numbers/number_format.h"

std::string ResultLabelText(std::string_view prefix, double uValue,
                            std::string_view decimalSeparator) {
    std::string text(prefix);
    if (!std::isfinite(uValue)) return text + kNotComputableText;
    // The unrounded value picks the pattern, so 1.996 keeps two decimals and reads 2.00, while 2.0
    // itself reads 2.0.
    const NumberPattern pattern =
        uValue >= 2.0 ? NumberPattern::OneDecimal : NumberPattern::TwoDecimals;
    AppendFormattedNumber(text, uValue, pattern, decimalSeparator);
    return text;
}

std::string ClipboardText(const std::array<double, kDisplayedStandards.size()>& uValues,
                          std::string_view decimalSeparator) {
    constexpr std::size_t kUsualValueBytes = 5;  // a value below ten, or its line feed after it
    std::string text;
    text.reserve(uValues.size() * (kUsualValueBytes + decimalSeparator.size()));
    for (std::size_t i = 0; i < uValues.size(); ++i) {
        // One value that is not finite drops the lines already built.
        if (!std::isfinite(uValues[i])) return {};
        if (i > 0) text.push_back('\n');
        AppendFormattedNumber(text, uValues[i], NumberPattern::ThreeDecimals, decimalSeparator);
    }
    return text;
}
