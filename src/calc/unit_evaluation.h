#pragma once

#include <array>
#include <optional>
#include <string>

#include "calc/result_make_up.h"
#include "calc/result_texts.h"
#include "model/glazing_unit.h"
#include "model/standard_id.h"

// The window's display order first, then the two standards it does not show. Each detailed
// solve starts from the radiosities the one before it left, so this order makes the four shown
// values equal what the window shows when this unit is the first it computes.
inline constexpr std::array<StandardId, kStandardCount> kEvaluationOrder = {
    JgjT151, En673, Iso15099, Nfrc100, GbT22476, Iso10292,
};

struct UnitResults {
    std::array<double, kStandardCount> uValue{};  // W/(m²·K), indexed by StandardId
    std::string error;                            // empty when every standard gave a U-value
    // Indexed by StandardId; only when asked for, so that plain results cost nothing more.
    std::optional<std::array<ResultMakeUp, kStandardCount>> makeUp;

    bool ok() const { return error.empty(); }
};

enum class ResultDetail { ValuesOnly, WithMakeUp };

// Evaluates all six standards on an engine of its own, zeroed as a freshly opened window. The
// make-up of each result is read right after its own solve, before the next one starts.
UnitResults EvaluateUnit(const GlazingUnit& unit, ResultDetail detail = ResultDetail::ValuesOnly);

// The U-value of one standard, equal to EvaluateUnit's bit for bit: the solves before it in
// the evaluation order run too, as its start depends on them, and none after it. Empty when
// this or an earlier standard cannot compute the unit.
std::optional<double> EvaluateStandard(const GlazingUnit& unit, StandardId standard);

// The four displayed values, in the display order.
std::array<double, kDisplayedStandards.size()> DisplayedValues(const UnitResults& results);
