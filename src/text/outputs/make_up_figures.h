#pragma once

#include <array>
#include <string>
#include <string_view>

// How the readable forms of a result's make-up (the table and the window's tooltip) show its
// figures, with the decimal separator they are given.

// A surface temperature in °C to 0.1 °C.
std::string TemperatureText(double celsius, std::string_view decimalSeparator);

// Two temperatures that a sentence compares ("the glass ... is below the dew point ..."): to
// 0.1 °C, or with a second or third decimal where 0.1 °C would write different values alike.
std::array<std::string, 2> DistinctTemperatureTexts(double first_C, double second_C,
                                                    std::string_view decimalSeparator);

// A standard's air temperature in °C as the standard states it ("20", "-18").
std::string AirTemperatureText(double celsius, std::string_view decimalSeparator);

// Conductances, resistances, Nusselt numbers and the temperature factor: three significant
// figures.
std::string ThreeFigures(double value, std::string_view decimalSeparator);

// The Rayleigh number as a whole number.
std::string RayleighText(double rayleigh, std::string_view decimalSeparator);

// The condensation-free humidity in whole percent, rounded down: a limit rounded up would
// promise a dry pane at a humidity where it already mists.
std::string HumidityLimitText(double percent, std::string_view decimalSeparator);
