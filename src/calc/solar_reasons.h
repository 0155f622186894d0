#pragma once

// Why a solar or light figure has no value, in English and then Chinese in brackets, as the
// refusals of optical data are worded: every front end shows them as they are.

inline constexpr const char* kSolarTiltReason =
    "EN 673 gives gas-space convection for 0°, 45° and 90° only "
    "(EN 673 仅给出 0°、45° 和 90° 的气体间隔层对流)";
inline constexpr const char* kSolarNoGasLawsReason =
    "ISO 15099 gives no gas properties for SF6 (ISO 15099 未给出六氟化硫的气体物性)";
inline constexpr const char* kUnsettledUnderSunReason =
    "the surface temperatures do not settle under the sun (日照下表面温度不收敛)";
inline constexpr const char* kNoFrameAbsorptanceReason =
    "the frame's solar absorptance is not given (未给出窗框的太阳能吸收率)";
