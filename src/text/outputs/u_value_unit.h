#pragma once

#include <array>
#include <string_view>

// The units a U-value can be shown in. Every result is computed in W/(m²·K); another unit only
// converts what is shown.
struct UValueUnit {
    std::string_view name;               // as written beside a value
    double perWattPerSquareMetreKelvin;  // a U-value in W/(m²·K) times this is in this unit
};

// 1 Btu/(h·ft²·°F) = 0.293071 W / (0.09290304 m² · 5/9 K) = 5.67826 W/(m²·K).
inline constexpr double kBtuPerHourSquareFootFahrenheit_per_W_per_m2K = 0.176110;

// The first is the unit the results are computed in.
inline constexpr std::array<UValueUnit, 2> kUValueUnits = {{
    {"W/(m²·K)", 1.0},
    {"Btu/(h·ft²·°F)", kBtuPerHourSquareFootFahrenheit_per_W_per_m2K},
}};
