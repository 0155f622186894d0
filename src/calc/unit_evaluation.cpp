#include "calc/unit_evaluation.h"

#include "calc/uvalue_engine.h"

namespace {

// Solves the standards in the evaluation order up to and including `last`.
UnitResults Evaluate(const GlazingUnit& unit, ResultDetail detail, StandardId last) {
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
        if (id == last) break;
    }
    return results;
}

}  // namespace

UnitResults EvaluateUnit(const GlazingUnit& unit, ResultDetail detail) {
    return Evaluate(unit, detail, kEvaluationOrder.back());
}

std::optional<double> EvaluateStandard(const GlazingUnit& unit, StandardId standard) {
    const UnitResults results = Evaluate(unit, ResultDetail::ValuesOnly, standard);
    if (!results.ok()) return std::nullopt;
    return results.uValue[standard];
}

std::array<double, kDisplayedStandards.size()> DisplayedValues(const UnitResults& results) {
    std::array<double, kDisplayedStandards.size()> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = results.uValue[kDisplayedStandards[i].id];
    }
    return values;
}
