#pragma once

#include <array>
#include <cstdint>

#include "model/glazing_unit.h"

// One named gas of a gas space and its share.
struct GasShare {
    std::int32_t gas = Air;  // GasKind code
    double percent = 100.0;
};

// What fills one gas space: its named gases, the rest air. Either one gas (air itself included,
// as the window may leave it) or a blend of up to three of argon, krypton, xenon and SF6.
struct GasFilling {
    int count = 1;
    std::array<GasShare, kMaxBlendGases> shares{};
};

// The gas space's named gases in GasKind order, those of a blend entry at 0 % left out.
GasFilling FillingOf(const GlazingUnit& unit, int space);

// Writes the filling, its first gas into GasType and GasFraction and any others into the
// blend entries, clearing those it does not use.
void SetFilling(GlazingUnit& unit, int space, const GasFilling& filling);

// One gas (or air) at `percent`, the rest air, with no blend left over.
void SetSingleGas(GlazingUnit& unit, int space, int gas, double percent);
