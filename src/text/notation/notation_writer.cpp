/*
 * Builds the notation text of a unit: panes and gas spaces alternate in one string joined by
 * slashes, coated surfaces go into a list of their own, and WritePositionOptions supplies the
 * rest. Surfaces count from 0 in the unit but are written from 1. A pure gas is written without
 * its percentage, which the reader fills in again.
 */
#include "text/notation/notation_writer.h"

#include "model/gas_filling.h"
#include "model/vocabulary.h"
#include "text/notation/pane_notation.h"
#include "text/numbers/shortest_number.h"

namespace {

constexpr double kPureGasPercent = 100.0;

std::string GasSymbol(int gas) {
    return std::string(WordsOfGas(gas).symbol);
}

// A blend names every gas with its percentage, in GasKind order.
std::string GasSpaceText(const GlazingUnit& unit, int space) {
    std::string text = ShortestNumberText(unit.GapWidth[space]);
    const GasFilling filling = FillingOf(unit, space);
    if (filling.count > 1) {
        for (int i = 0; i < filling.count; ++i) {
            text +=
                GasSymbol(filling.shares[i].gas) + ShortestNumberText(filling.shares[i].percent);
        }
        return text;
    }
    const GasShare& gas = filling.shares[0];
    text += GasSymbol(gas.gas);
    // The reader takes a missing percentage as 100, so argon at 90 gives "16Ar90" and at 100 just
    // "16Ar".
    if (IsGasKind(gas.gas) && gas.gas != Air && gas.percent != kPureGasPercent) {
        text += ShortestNumberText(gas.percent);
    }
    return text;
}

}  // namespace

UnitNotation WriteUnitNotation(const GlazingUnit& unit) {
    UnitNotation notation;
    for (int pane = 0; pane < unit.PaneCount; ++pane) {
        if (pane > 0) notation.layers += "/" + GasSpaceText(unit, pane - 1) + "/";
        notation.layers += PaneText(unit, pane);
    }
    // Two surfaces per pane: index 1 with 0.04 is written "2=0.04".
    for (int surface = 0; surface < 2 * unit.PaneCount; ++surface) {
        if (IsCoated(unit, surface)) {
            notation.coatings.push_back(std::to_string(surface + 1) + "=" +
                                        ShortestNumberText(unit.SurfaceEmissivity[surface]));
        }
    }
    notation.position = WritePositionOptions(unit);
    return notation;
}
