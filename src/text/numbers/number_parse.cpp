#include "text/numbers/number_parse.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace {

// An accepted text in the locale-free form that from_chars reads, without its sign.
struct NormalisedNumber {
    std::string digits;  // mantissa with '.', then 'e' and the exponent when there is one
    bool negative = false;
    bool tooLarge = false;  // the first significant digit lies at or above 10^1 after scaling
};

// Scans digits from `at`, copying them to `out`; returns how many were read.
std::size_t CopyDigits(std::string_view text, std::size_t& at, std::string& out) {
    const std::size_t start = at;
    while (at < text.size() && IsDigit(text[at])) out.push_back(text[at++]);
    return at - start;
}

// Power of ten of the first non-zero digit of a mantissa "ddd.ddd" (0 when all digits are 0).
long LeadingPower(std::string_view mantissa) {
    const std::size_t point = mantissa.find('.');
    const std::size_t integerLength = point == std::string_view::npos ? mantissa.size() : point;
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos) return 0;
    if (first < integerLength) return static_cast<long>(integerLength - first) - 1;
    return -static_cast<long>(first - integerLength);
}

std::optional<NormalisedNumber> Normalise(std::string_view text, std::string_view separator) {
    std::size_t at = 0;
    std::size_t end = text.size();
    while (at < end && text[at] == ' ') ++at;
    while (end > at && text[end - 1] == ' ') --end;
    text = text.substr(0, end);

    NormalisedNumber number;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        number.negative = text[at++] == '-';
    std::size_t mantissaDigits = CopyDigits(text, at, number.digits);
    bool hasSeparator = false;
    if (!separator.empty() && text.substr(at, separator.size()) == separator) {
        hasSeparator = true;
        at += separator.size();
        number.digits.push_back('.');
        mantissaDigits += CopyDigits(text, at, number.digits);
    }
    if (mantissaDigits == 0 && !hasSeparator) return std::nullopt;
    if (mantissaDigits == 0) number.digits.insert(0, 1, '0');  // a lone separator reads as zero
    const long leading = LeadingPower(number.digits);

    long exponent = 0;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        number.digits.push_back('e');
        bool negativeExponent = false;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            negativeExponent = text[at] == '-';
            number.digits.push_back(text[at++]);
        }
        const std::size_t first = number.digits.size();
        if (CopyDigits(text, at, number.digits) == 0) return std::nullopt;
        for (std::size_t i = first; i < number.digits.size() && exponent < 100000; ++i) {
            exponent = exponent * 10 + (number.digits[i] - '0');
        }
        if (negativeExponent) exponent = -exponent;
    }
    if (at != text.size()) return std::nullopt;
    number.tooLarge = leading + exponent > 0;
    return number;
}

// Reads the whole of a normalised text as from_chars does. libc++ has no floating-point
// from_chars before version 20, so the WebAssembly build reads with strtod: its C locale is
// fixed and the WASI libc rounds correctly, and a result beyond a double shows as infinity.
std::from_chars_result ReadDecimal(const std::string& digits, double& value) {
    const char* first = digits.data();
    const char* last = first + digits.size();
#if defined(__cpp_lib_to_chars)
    return std::from_chars(first, last, value);
#else
    char* end = nullptr;
    const double read = std::strtod(first, &end);
    if (end != last) return {end, std::errc::invalid_argument};
    if (std::isinf(read)) return {end, std::errc::result_out_of_range};
    value = read;
    return {end, std::errc()};
#endif
}

}  // namespace

std::optional<double> TryParseNumber(std::string_view text, std::string_view decimalSeparator) {
    const std::optional<NormalisedNumber> number = Normalise(text, decimalSeparator);
    if (!number) return std::nullopt;
    double value = 0.0;
    const auto [end, error] = ReadDecimal(number->digits, value);
    if (error == std::errc::result_out_of_range) {
        // Too large for a double is refused; too small reads as zero.
        if (number->tooLarge) return std::nullopt;
        value = 0.0;
    } else if (error != std::errc() || end != number->digits.data() + number->digits.size()) {
        return std::nullopt;
    }
    return number->negative ? -value : value;
}
