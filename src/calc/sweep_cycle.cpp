/*
 * Packs the three arrays into one block, so that one memcmp tests the whole state; `panes` must
 * therefore stay the same between calls.
 */
#include "calc/sweep_cycle.h"

#include <algorithm>
#include <cstring>

int SweepCycle::SkippableSweeps(int sweep, int sweepLimit, const double* frontTemperature,
                                const double* backTemperature, const double* frontRadiosity,
                                int panes) {
    if (skipped_) return 0;
    double state[3 * kMaxPanes];
    std::copy(frontTemperature, frontTemperature + panes, state);
    std::copy(backTemperature, backTemperature + panes, state + panes);
    std::copy(frontRadiosity, frontRadiosity + panes, state + 2 * panes);
    const std::size_t bytes = sizeof(double) * 3 * static_cast<std::size_t>(panes);
    // Tested before the state is kept below, so the period is never zero.
    if (keptAt_ >= 0 && std::memcmp(state, kept_, bytes) == 0) {
        skipped_ = true;
        const int period = sweep - keptAt_;
        // At sweep 20, kept at 16, limit 100: 79 / 4 * 4 = 76 sweeps.
        return (sweepLimit - 1 - sweep) / period * period;
    }
    if (sweep == nextKeep_) {
        std::memcpy(kept_, state, bytes);
        keptAt_ = sweep;
        nextKeep_ *= 2;
    }
    return 0;
}
