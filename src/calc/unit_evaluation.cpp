#include "calc/unit_evaluation.h"

#include "calc/uvalue_engine.h"

UnitResults EvaluateUnit(const GlazingUnit& unit, ResultDetail detail) {
    UnitResults results;
    if (detail == ResultDetail::WithMakeUp) results.makeUp.emplace();
    UValueEngine engine;
    engine.Unit = unit;
    for (const StandardId id : kEvaluationOrder) {
        engine.Calculate(id);
        if (!engine.HasValidResult()) {
            results.error = std::string("the unit cannot be computed by ") + kStandardNames[id];
            return results;
        }
        results.uValue[id] = engine.Unit.UValue;
        if (results.makeUp) (*results.makeUp)[id] = MakeUpOfLastResult(engine);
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
