#include "calc/unit_evaluation.h"

#include <utility>
#include <vector>

#include "calc/unit_refusal.h"
#include "calc/uvalue_engine.h"
#include "text/refusal_text.h"

UnitResults EvaluateUnit(const GlazingUnit& unit, ResultDetail detail,
                         std::string_view decimalSeparator) {
    UnitResults results;
    if (detail == ResultDetail::WithMakeUp) results.makeUp.emplace();
    UValueEngine engine;
    engine.Unit = unit;
    std::vector<StandardId> refusing;
    for (const StandardId id : kEvaluationOrder) {
        engine.Calculate(id);
        if (!engine.HasValidResult()) {
            refusing.push_back(id);
            continue;
        }
        results.uValue[id] = engine.Unit.UValue;
        if (results.makeUp) (*results.makeUp)[id] = MakeUpOfLastResult(engine);
    }
    if (!refusing.empty()) {
        results.error = RefusalText(ExplainRefusal(unit, std::move(refusing)), decimalSeparator);
    }
    return results;
}

std::array<double, kDisplayedStandards.size()> DisplayedValues(const UnitResults& results) {
    std::array<double, kDisplayedStandards.size()> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = results.uValue[kDisplayedStandards[i].id];
    }
    return values;
}
