#pragma once

#include <cstdint>

// Degrees from horizontal: 0 with the outdoor face up (a roof light over the room), 90 upright,
// 180 with the outdoor face down (the room above).
inline constexpr double kVerticalTilt = 90.0;
inline constexpr double kLowestTilt = 0.0;
inline constexpr double kHighestTilt = 180.0;

// Where the detailed family's indoor convective coefficient comes from: the fixed value of the
// conditions, or natural convection on the indoor glass face in every sweep.
enum class IndoorFilm : std::int32_t { Standard = 0, Computed = 1 };

// Conditions of the user's own, computed by the detailed method as one more result beside the
// standards'.
struct CustomConditions {
    double IndoorTemperature = 20.0;           // °C
    double OutdoorTemperature = -10.0;         // °C
    double IndoorConvectiveCoefficient = 3.6;  // W/(m²·K); unused when computed
    IndoorFilm IndoorConvection = IndoorFilm::Standard;
    double OutdoorConvectiveCoefficient = 20.0;  // W/(m²·K)
    double RoomEmissivity = 0.9;                 // of the room surfaces the indoor glass sees
};
