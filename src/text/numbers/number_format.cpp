#include "text/numbers/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace {

constexpr int kSignificantDigits = 18;
constexpr int kMostIntegerDigits = std::numeric_limits<double>::max_exponent10 + 1;
constexpr int kMostDecimals = static_cast<int>(NumberPattern::ThreeDecimals);
constexpr double kPowersOfTen[kMostDecimals + 1] = {1.0, 10.0, 100.0, 1000.0};

// A carry, every integer digit of the largest double, the decimals and the first dropped digit.
using DigitBuffer = char[1 + kMostIntegerDigits + kMostDecimals + 1];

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

// The rounded digits of |value| without a separator, the last `decimals` of them the decimals
// and at least one before them, written into `buffer`.
std::string_view RoundedDigits(double magnitude, int decimals, DigitBuffer& buffer) {
    const SignificantDigits significant = ToSignificantDigits(magnitude);

    // Lay the digits out with at least one integer digit, then cut after the kept decimals and
    // round on the first dropped digit.
    const int integerDigits = significant.exponent + 1;
    const int leadingZeros = std::max(0, 1 - integerDigits);
    const int keep = std::max(1, integerDigits) + decimals;
    char* start = buffer + 1;
    for (int i = 0; i <= keep; ++i) {
        const int significantIndex = i - leadingZeros;
        start[i] = significantIndex >= 0 && significantIndex < kSignificantDigits
                       ? significant.digits[significantIndex]
                       : '0';
    }
    char* const end = start + keep;
    if (*end >= '5' && IncrementDigits(start, end)) *--start = '1';
    return {start, static_cast<std::size_t>(end - start)};
}

// The same digits, without taking the 18, when the value scaled to units of the last decimal
// is certainly not near enough to a half for them to tip it: the scaled double and the scaled
// 18-digit value lie within scaled·2^-52 of each other (the product rounds by at most 2^-53 of
// itself, the 18 digits by at most 5·10^-18), and the rounded result changes only at halves.
// The margin is four times that. Below 2^50 every digit of the result is among the 18 and the
// integer arithmetic is exact.
std::optional<std::string_view> QuicklyRoundedDigits(double magnitude, int decimals,
                                                     DigitBuffer& buffer) {
    const double scaled = magnitude * kPowersOfTen[decimals];
    if (!(scaled < 0x1p50)) return std::nullopt;
    const auto whole = static_cast<std::uint64_t>(scaled);
    const double fraction = scaled - static_cast<double>(whole);
    if (std::fabs(fraction - 0.5) <= scaled * 0x1p-50) return std::nullopt;
    std::uint64_t units = whole + (fraction > 0.5 ? 1 : 0);
    char* const end = buffer + sizeof buffer;
    char* start = end;
    do {
        *--start = static_cast<char>('0' + units % 10);
        units /= 10;
    } while (units != 0 || end - start <= decimals);
    return std::string_view(start, static_cast<std::size_t>(end - start));
}

}  // namespace

void AppendFormattedNumber(std::string& text, double value, NumberPattern pattern,
                           std::string_view decimalSeparator) {
    if (!std::isfinite(value)) return;
    const int decimals = static_cast<int>(pattern);
    const double magnitude = std::fabs(value);
    DigitBuffer buffer;
    const std::optional<std::string_view> quick = QuicklyRoundedDigits(magnitude, decimals, buffer);
    const std::string_view digits = quick ? *quick : RoundedDigits(magnitude, decimals, buffer);
    const std::size_t integerLength = digits.size() - static_cast<std::size_t>(decimals);

    const bool isZero = digits.find_first_not_of('0') == std::string_view::npos;
    if (std::signbit(value) && !isZero) text.push_back('-');
    text.append(digits.substr(0, integerLength));
    if (decimals > 0) {
        text.append(decimalSeparator);
        text.append(digits.substr(integerLength));
    }
}

std::string FormatNumber(double value, NumberPattern pattern, std::string_view decimalSeparator) {
    std::string text;
    AppendFormattedNumber(text, value, pattern, decimalSeparator);
    return text;
}
