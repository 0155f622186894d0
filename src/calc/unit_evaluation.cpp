#include "calc/unit_evaluation.h"

#include <limits>
#include <utility>
#include <vector>

#include "calc/cavity_convection.h"
#include "calc/computability.h"
#include "calc/unit_refusal.h"
#include "calc/uvalue_engine.h"

namespace {

// Solves the standards in the evaluation order up to and including `last`, then the unit's own
// conditions when `last` ends the order.
UnitResults Evaluate(const GlazingUnit& unit, ResultDetail detail, StandardId last) {
    UnitResults results;
    if (detail == ResultDetail::WithMakeUp) results.makeUp.emplace();
    UValueEngine engine;
    engine.Unit = unit;
    std::vector<StandardId> refusing;
    for (const StandardId id : kEvaluationOrder) {
        if (const char* reason = NoValueReason(unit, id)) {
            results.uValue[id] = std::numeric_limits<double>::quiet_NaN();
            results.noValueReason[id] = reason;
        } else {
            engine.Calculate(id);
            if (engine.HasValidResult()) {
                results.uValue[id] = engine.Unit.UValue;
                if (results.makeUp) (*results.makeUp)[id] = MakeUpOfLastResult(engine);
            } else {
                refusing.push_back(id);
            }
        }
        if (id == last) break;
    }
    if (!refusing.empty()) {
        results.refusal = ExplainRefusal(unit, std::move(refusing));
        return results;
    }
    if (unit.Custom && last == kEvaluationOrder.back() && !HasDetailedGasLaws(unit)) {
        results.customNoValueReason = kNoDetailedGasLawsReason;
    } else if (unit.Custom && last == kEvaluationOrder.back()) {
        // After the six, so that adding conditions changes none of them.
        engine.CalculateCustom();
        if (!engine.HasValidResult()) {
            results.error =
                "the unit cannot be computed under the custom conditions: the surface "
                "temperatures do not settle (lower film coefficients would help)";
            return results;
        }
        results.custom = engine.Unit.UValue;
        if (results.makeUp) results.customMakeUp = MakeUpOfLastResult(engine);
    }
    return results;
}

}  // namespace

const char* NoValueReason(const GlazingUnit& unit, int standard) {
    if (IsDetailedStandard(standard) && !HasDetailedGasLaws(unit)) return kNoDetailedGasLawsReason;
    const bool hasGasSpace = unit.PaneCount >= 2;
    if (IsSimplifiedStandard(standard) && hasGasSpace &&
        SimplifiedCavityLaw(unit.Tilt) == nullptr) {
        return kSimplifiedTiltReason;
    }
    return nullptr;
}

UnitResults EvaluateUnit(const GlazingUnit& unit, ResultDetail detail) {
    UnitResults results = Evaluate(unit, detail, kEvaluationOrder.back());
    if (results.ok() && unit.Window) {
        results.window = EvaluateWholeWindow(*unit.Window, results.uValue);
    }
    return results;
}

std::optional<double> EvaluateStandard(const GlazingUnit& unit, StandardId standard) {
    const UnitResults results = Evaluate(unit, ResultDetail::ValuesOnly, standard);
    if (!results.ok() || !results.HasValue(standard)) return std::nullopt;
    return results.uValue[standard];
}

std::array<double, kDisplayedStandards.size()> DisplayedValues(const UnitResults& results) {
    std::array<double, kDisplayedStandards.size()> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = results.uValue[kDisplayedStandards[i].id];
    }
    return values;
}
