/*
 * Writes a GlazingUnit as notation: the layers from pane 0 onwards, the coatings as a list, and
 * the position options through WritePositionOptions.
 */
#include "text/notation_writer.h"

#include <array>

#include "text/shortest_number.h"

namespace {

// Indexed by GasKind; the symbols the notation reader knows.
constexpr std::array<const char*, kGasKindCount> kGasSymbols = {"A", "Ar", "Kr", "Xe", "SF6"};

constexpr double kPureGasPercent = 100.0;

std::string GasSpaceText(const GlazingUnit& unit, int space) {
    // An unknown gas kind is written as air, which also keeps the index inside kGasSymbols.
    const int gas = IsGasKind(unit.GasType[space]) ? unit.GasType[space] : Air;
    std::string text = ShortestNumberText(unit.GapWidth[space]) + kGasSymbols[gas];
    // A missing percentage reads as 100, so pure argon is "16Ar" and 90 percent "16Ar90".
    if (gas != Air && unit.GasFraction[space] != kPureGasPercent) {
        text += ShortestNumberText(unit.GasFraction[space]);
    }
    return text;
}

}  // namespace

UnitNotation WriteUnitNotation(const GlazingUnit& unit) {
    UnitNotation notation;
    for (int pane = 0; pane < unit.PaneCount; ++pane) {
        // Space pane - 1 lies in front of this pane, so N panes take N - 1 spaces.
        if (pane > 0) notation.layers += "/" + GasSpaceText(unit, pane - 1) + "/";
        notation.layers += ShortestNumberText(unit.GlassThickness[pane]);
    }
    for (int surface = 0; surface < 2 * unit.PaneCount; ++surface) {
        if (IsCoated(unit, surface)) {
            // Surfaces count from 0 here but from 1 in the notation: index 1 is written as "2=".
            notation.coatings.push_back(std::to_string(surface + 1) + "=" +
                                        ShortestNumberText(unit.SurfaceEmissivity[surface]));
        }
    }
    notation.position = WritePositionOptions(unit);
    return notation;
}
