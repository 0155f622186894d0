/*
 * Rounds a double to a number of significant figures in scientific form, then lays out the digits
 * by their decimal exponent as plain text.
 */
#include "text/numbers/significant_figures.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int kMaxFigures = 17;  // enough for every double

}  // namespace

std::string FormatSignificant(double value, int figures, std::string_view decimalSeparator) {
    if (!std::isfinite(value) || figures < 1 || figures > kMaxFigures) return {};
    // The scientific form does the rounding once, on the binary value; only the layout is ours.
    char buffer[64];
    // The precision counts the digits after the point, hence one less than the figures: 0.17949 to
    // three gives "1.79e-01".
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                            std::chars_format::scientific, figures - 1);
    if (error != std::errc()) return {};
    const std::string_view scientific(buffer, static_cast<std::size_t>(end - buffer));
    const std::size_t e = scientific.find('e');
    std::string digits;
    for (const char c : scientific.substr(0, e)) {
        if (c != '.') digits.push_back(c);
    }
    const int exponent = std::atoi(std::string(scientific.substr(e + 1)).c_str());

    // Only a zero has all its digits zero here, so -0.0 loses its sign.
    std::string text =
        std::signbit(value) && digits.find_first_not_of('0') != std::string::npos ? "-" : "";
    if (exponent < 0) {
        text += "0";
        text += decimalSeparator;
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text += digits;
    } else if (exponent + 1 >= figures) {
        // 7214 to three figures: digits "721", exponent 3, so one zero is added, "7210".
        text += digits;
        text.append(static_cast<std::size_t>(exponent + 1 - figures), '0');
    } else {
        // 9.996 to three figures has become "1.00e+01": digits "100", exponent 1, split as "10"
        // and "0".
        text += digits.substr(0, static_cast<std::size_t>(exponent + 1));
        text += decimalSeparator;
        text += digits.substr(static_cast<std::size_t>(exponent + 1));
    }
    return text;
}
