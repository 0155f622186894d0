/*
 * Runs one unit's solves as a resumable sequence: each Advance first records the solve whose
 * sweeps have just ended, then starts further ones until one needs sweeps or the unit is done. The
 * stage moves from the standards to the custom conditions to the end, but a refusal by any
 * standard goes straight to the end. Each way to the end passes through Finish, which adds the
 * window.
 */
#include "calc/unit_steps.h"

#include <limits>
#include <utility>

#include "calc/computability.h"
#include "calc/unit_refusal.h"

UnitSteps::UnitSteps(const GlazingUnit& unit, ResultDetail detail, StandardId last,
                     UnitResults& results)
    : unit_(unit), results_(results), last_(last) {
    engine_.Unit = unit;
    // Clears what the caller's entry held, as the steps below write only what applies to this
    // unit.
    results_ = {};
    if (detail == ResultDetail::WithMakeUp) results_.makeUp.emplace();
}

bool UnitSteps::Advance() {
    if (sweeping_) {
        sweeping_ = false;
        engine_.EndDetailedCalculate();
        if (stage_ == Stage::Standards) {
            RecordStandard(kEvaluationOrder[next_++]);
        } else {
            RecordCustom();
        }
    }
    // Not an else-if: StartNextStandard may move on to the custom stage, which then starts in this
    // same call.
    if (stage_ == Stage::Standards) sweeping_ = StartNextStandard();
    if (stage_ == Stage::Custom) sweeping_ = StartCustom();
    return sweeping_;
}

// Runs the standards that need no sweeps until one does or the order ends.
bool UnitSteps::StartNextStandard() {
    // With `last_` En673 the loop runs indexes 0 and 1 and stops at 2, where the entry before is
    // `last_`; index 0 has none before it.
    while (next_ < kEvaluationOrder.size() &&
           (next_ == 0 || kEvaluationOrder[next_ - 1] != last_)) {
        const StandardId id = kEvaluationOrder[next_];
        if (const char* reason = NoValueReason(unit_, id)) {
            results_.uValue[id] = std::numeric_limits<double>::quiet_NaN();
            results_.noValueReason[id] = reason;
        } else {
            // `next_` stays on this standard, so that Advance records it under the right id after
            // its sweeps.
            if (engine_.StartCalculate(id)) return true;
            RecordStandard(id);
        }
        ++next_;
    }
    stage_ = Stage::Custom;
    if (!refusing_.empty()) {
        results_.refusal = ExplainRefusal(unit_, std::move(refusing_));
        Finish();
    }
    return false;
}

void UnitSteps::RecordStandard(StandardId id) {
    if (engine_.HasValidResult()) {
        results_.uValue[id] = engine_.Unit.UValue;
        if (results_.makeUp) (*results_.makeUp)[id] = MakeUpOfLastResult(engine_);
    } else {
        refusing_.push_back(id);
    }
}

// After the six, so that adding conditions changes none of them.
bool UnitSteps::StartCustom() {
    if (!unit_.Custom || last_ != kEvaluationOrder.back()) {
        Finish();
        return false;
    }
    if (!HasDetailedGasLaws(unit_)) {
        results_.customNoValueReason = kNoDetailedGasLawsReason;
        Finish();
        return false;
    }
    if (engine_.StartCustomCalculate()) return true;
    RecordCustom();
    return false;
}

void UnitSteps::RecordCustom() {
    if (engine_.HasValidResult()) {
        results_.custom = engine_.Unit.UValue;
        if (results_.makeUp) results_.customMakeUp = MakeUpOfLastResult(engine_);
    } else {
        results_.error =
            "the unit cannot be computed under the custom conditions: the surface "
            "temperatures do not settle (lower film coefficients would help)";
    }
    Finish();
}

// Last, the whole window's U from the values above, when the unit has a window.
void UnitSteps::Finish() {
    stage_ = Stage::Done;
    // A run that stopped at an earlier standard has left the later values at zero, so no window is
    // worked out from them.
    if (last_ == kEvaluationOrder.back() && results_.ok() && unit_.Window) {
        results_.window = EvaluateWholeWindow(*unit_.Window, results_.uValue);
    }
}
