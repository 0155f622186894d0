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
