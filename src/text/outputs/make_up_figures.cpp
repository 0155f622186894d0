/*
 * Chooses for each kind of figure how many digits a reader sees, and leaves the writing to the
 * number formatters.
 */
#include "text/outputs/make_up_figures.h"

#include <cmath>

#include "text/numbers/number_format.h"
#include "text/numbers/shortest_number.h"
#include "text/numbers/significant_figures.h"

namespace {

constexpr int kShownFigures = 3;

}  // namespace

std::string TemperatureText(double celsius, std::string_view decimalSeparator) {
    return FormatNumber(celsius, NumberPattern::OneDecimal, decimalSeparator);
}

std::array<std::string, 2> DistinctTemperatureTexts(double first_C, double second_C,
                                                    std::string_view decimalSeparator) {
    std::array<std::string, 2> texts;
    // 9.26 and 9.34 agree at one decimal, so the loop goes on to the second. Equal inputs stop at
    // once, as more decimals could not part them; inputs still alike at three decimals are
    // returned alike.
    for (const NumberPattern pattern :
         {NumberPattern::OneDecimal, NumberPattern::TwoDecimals, NumberPattern::ThreeDecimals}) {
        texts = {FormatNumber(first_C, pattern, decimalSeparator),
                 FormatNumber(second_C, pattern, decimalSeparator)};
        if (texts[0] != texts[1] || first_C == second_C) break;
    }
    return texts;
}

std::string AirTemperatureText(double celsius, std::string_view decimalSeparator) {
    std::string text = ShortestNumberText(celsius);
    // The shortest text holds at most one full stop, so a single replacement is enough.
    if (const std::size_t point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, decimalSeparator);
    }
    return text;
}

std::string ThreeFigures(double value, std::string_view decimalSeparator) {
    return FormatSignificant(value, kShownFigures, decimalSeparator);
}

std::string RayleighText(double rayleigh, std::string_view decimalSeparator) {
    return FormatNumber(rayleigh, NumberPattern::Whole, decimalSeparator);
}

std::string HumidityLimitText(double percent, std::string_view decimalSeparator) {
    // With the fraction gone first, the pattern has nothing left to round up: 57.9 gives 57.
    return FormatNumber(std::floor(percent), NumberPattern::Whole, decimalSeparator);
}
