/*
 * Drives one calculation from start to end: a simplified id is solved within StartCalculate, while
 * a detailed one, unless refused there, goes on through its sweeps to EndDetailedCalculate.
 */
#include "calc/uvalue_engine.h"

#include <cmath>
#include <limits>

void UValueEngine::LoadDefaults() {
    ::LoadDefaults(Unit);
}

void UValueEngine::Calculate(int id) {
    if (!StartCalculate(id)) return;
    RunSweeps();
    EndDetailedCalculate();
}

bool UValueEngine::StartCalculate(int id) {
    Unit.Standard = id;
    Unit.MeanTemperature = 283.0;
    if (IsSimplifiedStandard(id)) {
        SimplifiedCalculate(id);
    } else if (IsDetailedStandard(id)) {
        return StartDetailedCalculate();
    }
    // An id of neither family leaves Unit.UValue as it was.
    return false;
}

bool UValueEngine::HasValidResult() const {
    return std::isfinite(Unit.UValue) && Unit.UValue > 0.0;
}

void UValueEngine::MarkNotComputable() {
    Unit.UValue = std::numeric_limits<double>::quiet_NaN();
}
