#pragma once

#include <array>
#include <string_view>

#include "model/standard_id.h"

// The gases as a batch line, its outputs and the messages about a filling name them, indexed by
// GasKind.
inline constexpr std::array<std::string_view, kGasKindCount> kGasNames = {
    "air", "argon", "krypton", "xenon", "sf6",
};

inline std::string_view GasName(int gas) {
    return kGasNames[IsGasKind(gas) ? gas : Air];
}

// The same in the Chinese half of a message.
inline constexpr std::array<std::string_view, kGasKindCount> kChineseGasNames = {
    "空气", "氩气", "氪气", "氙气", "六氟化硫",
};

inline std::string_view ChineseGasName(int gas) {
    return kChineseGasNames[IsGasKind(gas) ? gas : Air];
}
