#include "calc/unit_evaluation.h"

#include <array>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/cavity_convection.h"
#include "calc/computability.h"
#include "calc/unit_steps.h"
#include "model/vocabulary.h"

namespace {

// Units whose detailed sweeps advance side by side. Every sweep of a unit waits for the one
// before it, so a unit alone keeps the processor waiting on its chain of divisions and powers;
// with the chains of several units in flight at once, the processor works on one while others
// wait.
constexpr std::size_t kLanes = 4;
// Rounds of sweeps between two questions to a stop request: a round takes well under a
// microsecond, and asking can cost a tenth of one.
constexpr unsigned kRoundsPerStopQuestion = 64;

// A caller's mistake, never the user's: where the build has no exceptions (WebAssembly) it
// stops rather than write past the results.
void CheckSameSize(std::size_t units, std::size_t results) {
    if (units == results) return;
#if defined(__cpp_exceptions)
    throw std::invalid_argument("evaluating " + std::to_string(units) + " units into " +
                                std::to_string(results) + " results");
#else
    std::abort();
#endif
}

// A unit that settles leaves its lane to the next.
void Evaluate(std::span<const GlazingUnit> units, std::span<UnitResults> results,
              ResultDetail detail, StandardId last, const StopRequest& stop = {}) {
    std::array<std::optional<UnitSteps>, kLanes> lanes;
    std::size_t next = 0;
    // The next units into the lane until one waits for its sweeps; empty when none is left.
    const auto fill = [&](std::optional<UnitSteps>& lane) {
        while (next < units.size()) {
            lane.emplace(units[next], detail, last, results[next], stop);
            ++next;
            if (lane->Advance()) return;
        }
        lane.reset();
    };
    for (std::optional<UnitSteps>& lane : lanes) fill(lane);
    for (unsigned round = 1;; ++round) {
        if (round % kRoundsPerStopQuestion == 0 && IsStopRequested(stop)) return;
        bool sweeping = false;
        for (std::optional<UnitSteps>& lane : lanes) {
            if (!lane) continue;
            lane->Engine().SweepRayleigh();
            sweeping = true;
        }
        if (!sweeping) return;
        for (std::optional<UnitSteps>& lane : lanes) {
            if (lane) lane->Engine().SweepNusselt();
        }
        for (std::optional<UnitSteps>& lane : lanes) {
            if (lane && lane->Engine().SweepTemperatures() && !lane->Advance()) fill(lane);
        }
    }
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
    UnitResults results;
    Evaluate({&unit, 1}, {&results, 1}, detail, kEvaluationOrder.back());
    return results;
}

std::optional<double> EvaluateStandard(const GlazingUnit& unit, StandardId standard) {
    std::optional<double> uValue;
    EvaluateStandardOfUnits({&unit, 1}, standard, {&uValue, 1});
    return uValue;
}

void EvaluateUnits(std::span<const GlazingUnit> units, std::span<UnitResults> results,
                   ResultDetail detail, const StopRequest& stop) {
    CheckSameSize(units.size(), results.size());
    Evaluate(units, results, detail, kEvaluationOrder.back(), stop);
}

void EvaluateStandardOfUnits(std::span<const GlazingUnit> units, StandardId standard,
                             std::span<std::optional<double>> uValues) {
    CheckSameSize(units.size(), uValues.size());
    std::vector<UnitResults> results(units.size());
    Evaluate(units, results, ResultDetail::ValuesOnly, standard);
    for (std::size_t i = 0; i < units.size(); ++i) {
        const bool has = results[i].ok() && results[i].HasValue(standard);
        uValues[i] = has ? std::optional<double>(results[i].uValue[standard]) : std::nullopt;
    }
}

std::array<double, kDisplayedStandards.size()> DisplayedValues(const UnitResults& results) {
    std::array<double, kDisplayedStandards.size()> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = results.uValue[kDisplayedStandards[i].id];
    }
    return values;
}
