#include "text/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

constexpr int kSignificantDigits = 18;
constexpr int kMostIntegerDigits = std::numeric_limits<double>::max_exponent10 + 1;
constexpr int kMostDecimals = static_cast<int>(NumberPattern::ThreeDecimals);

// |value| as 18 significant decimal digits d1 d2 ... and the power of ten of d1.
struct SignificantDigits {
    char digits[kSignificantDigits];
    int exponent = 0;
};

SignificantDigits ToSignificantDigits(double magnitude) {
    // These are the digits of printf's "%.17e", which to_chars is bound to match, without the
    // multi-precision cost of printf; they read "d.ddddddddddddddddde+XX".
    char buffer[32];
    const char* const end = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                          std::chars_format::scientific, kSignificantDigits - 1)
                                .ptr;
    SignificantDigits result;
    result.digits[0] = buffer[0];
    std::copy_n(buffer + 2, kSignificantDigits - 1, result.digits + 1);
    const char* exponent = buffer + kSignificantDigits + 2;
    const bool negativeExponent = *exponent == '-';
    std::from_chars(exponent + 1, end, result.exponent);
    if (negativeExponent) result.exponent = -result.exponent;
    return result;
}

// Adds one unit in the last place of [first, last); true when the carry runs out of the front.
bool IncrementDigits(char* first, char* last) {
    while (last != first) {
        --last;
        if (*last != '9') {
            ++*last;
            return false;
        }
        *last = '0';
    }
    return true;
}

}  // namespace

std::string FormatNumber(double value, NumberPattern pattern, std::string_view decimalSeparator) {
    if (!std::isfinite(value)) return {};
    const int decimals = static_cast<int>(pattern);
    const SignificantDigits significant = ToSignificantDigits(std::fabs(value));

    // Lay the digits out with at least one integer digit, then cut after the kept decimals and
    // round on the first dropped digit. The first place is left free for a carry.
    const int integerDigits = significant.exponent + 1;
    const int leadingZeros = std::max(0, 1 - integerDigits);
    int integerLength = std::max(1, integerDigits);
    const int keep = integerLength + decimals;
    char laidOut[1 + kMostIntegerDigits + kMostDecimals + 1];
    char* const digits = laidOut + 1;
    for (int i = 0; i <= keep; ++i) {
        const int significantIndex = i - leadingZeros;
        digits[i] = significantIndex >= 0 && significantIndex < kSignificantDigits
                        ? significant.digits[significantIndex]
                        : '0';
    }
    char* start = digits;
    char* const end = digits + keep;
    if (*end >= '5' && IncrementDigits(start, end)) {
        *--start = '1';
        ++integerLength;
    }

    const bool isZero = std::all_of(start, end, [](char c) { return c == '0'; });
    std::string text;
    text.reserve(1 + static_cast<std::size_t>(end - start) + decimalSeparator.size());
    if (std::signbit(value) && !isZero) text.push_back('-');
    text.append(start, start + integerLength);
    if (decimals > 0) {
        text.append(decimalSeparator);
        text.append(start + integerLength, end);
    }
    return text;
}
