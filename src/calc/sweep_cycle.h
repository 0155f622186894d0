#pragma once

#include "model/glazing_unit.h"

// Recognises a detailed solve caught in a cycle: the state at the start of a sweep (the surface
// temperatures and the front radiosities, all that the next sweep reads) equal, bit for bit, to
// the state of an earlier sweep. From there every sweep repeats one already made, so whole
// periods can be skipped without changing the last sweep's state or its count. The state kept at
// every power-of-two sweep is compared with each later one (Brent's method), so a period is
// found within two of its lengths after the cycle begins, at a cost of one comparison a sweep.
class SweepCycle {
public:
    // The sweeps to skip after sweep `sweep`, whole periods that end before `sweepLimit`, the
    // first time the state repeats; 0 before that and after.
    int SkippableSweeps(int sweep, int sweepLimit, const double* frontTemperature,
                        const double* backTemperature, const double* frontRadiosity, int panes);

private:
    double kept_[3 * kMaxPanes] = {};
    int keptAt_ = -1;
    int nextKeep_ = 1;
    bool skipped_ = false;
};
