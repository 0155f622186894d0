#include "model/gas_filling.h"

#include <utility>

GasFilling FillingOf(const GlazingUnit& unit, int space) {
    GasFilling filling;
    filling.shares[0] = {unit.GasType[space], unit.GasFraction[space]};
    for (int i = 0; i < kMaxFurtherGases; ++i) {
        if (unit.FurtherGasFraction[space][i] == 0.0) continue;
        filling.shares[filling.count++] = {unit.FurtherGasType[space][i],
                                           unit.FurtherGasFraction[space][i]};
    }
    // Every law sums its gases in this order, so that a blend computes alike however written.
    // An insertion sort, stable as the order needs: for three gases at most it takes no buffer,
    // where std::stable_sort would allocate one every time a solve starts.
    for (int i = 1; i < filling.count; ++i) {
        for (int j = i; j > 0 && filling.shares[j].gas < filling.shares[j - 1].gas; --j) {
            std::swap(filling.shares[j], filling.shares[j - 1]);
        }
    }
    return filling;
}

void SetFilling(GlazingUnit& unit, int space, const GasFilling& filling) {
    unit.GasType[space] = filling.shares[0].gas;
    unit.GasFraction[space] = filling.shares[0].percent;
    for (int i = 0; i < kMaxFurtherGases; ++i) {
        // Slot i holds share i + 1, as share 0 has its own fields. With two gases, slot 0 is
        // filled and the rest become air at 0 %, which FillingOf skips.
        const bool used = i + 1 < filling.count;
        unit.FurtherGasType[space][i] = used ? filling.shares[i + 1].gas : Air;
        unit.FurtherGasFraction[space][i] = used ? filling.shares[i + 1].percent : 0.0;
    }
}

void SetSingleGas(GlazingUnit& unit, int space, int gas, double percent) {
    GasFilling filling;
    filling.shares[0] = {gas, percent};
    SetFilling(unit, space, filling);
}
