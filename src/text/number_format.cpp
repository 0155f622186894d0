#include "text/number_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kSignificantDigits = 18;

// |value| as 18 significant decimal digits d1 d2 ... and the power of ten of d1.
struct SignificantDigits {
    std::string digits;
    int exponent = 0;
};

SignificantDigits ToSignificantDigits(double magnitude) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", kSignificantDigits - 1, magnitude);
    SignificantDigits result;
    const char* p = buffer;
    for (; *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') result.digits.push_back(*p);
    }
    result.exponent = std::atoi(p + 1);
    return result;
}

// Adds one unit in the last place; true when the carry runs out of the front.
bool IncrementDigits(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    return true;
}

}  // namespace

std::string FormatNumber(double value, NumberPattern pattern, std::string_view decimalSeparator) {
    if (!std::isfinite(value)) return {};
    const int decimals = static_cast<int>(pattern);
    const SignificantDigits significant = ToSignificantDigits(std::fabs(value));

    // Lay the digits out with at least one integer digit, then cut after the kept decimals and
    // round on the first dropped digit.
    const int integerDigits = significant.exponent + 1;
    std::string digits = significant.digits;
    int integerLength = integerDigits;
    if (integerDigits < 1) {
        digits.insert(0, static_cast<std::size_t>(1 - integerDigits), '0');
        integerLength = 1;
    }
    const std::size_t keep = static_cast<std::size_t>(integerLength + decimals);
    if (digits.size() <= keep) digits.append(keep + 1 - digits.size(), '0');
    const char firstDropped = digits[keep];
    digits.resize(keep);
    if (firstDropped >= '5' && IncrementDigits(digits)) {
        digits.insert(digits.begin(), '1');
        ++integerLength;
    }

    const bool isZero = digits.find_first_not_of('0') == std::string::npos;
    std::string text;
    if (std::signbit(value) && !isZero) text.push_back('-');
    text.append(digits, 0, static_cast<std::size_t>(integerLength));
    if (decimals > 0) {
        text.append(decimalSeparator);
        text.append(digits, static_cast<std::size_t>(integerLength));
    }
    return text;
}
