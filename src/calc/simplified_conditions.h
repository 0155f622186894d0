#pragma once

// The fixed conditions of the simplified method (EN 673 and its relatives), shared with the
// texts that describe them: gas properties at one mean temperature, a fixed temperature
// difference over all gas spaces together, and the convective part of the room-side film.
inline constexpr double kMeanTemperature_K = 283.0;
inline constexpr double kTotalGapDeltaT_K = 15.0;
inline constexpr double kIndoorConvective_W_per_m2K = 3.6;
