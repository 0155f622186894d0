#include <benchmark/benchmark.h>

#include "calc/unit_evaluation.h"
#include "calc/uvalue_engine.h"
#include "text/batch_line.h"
#include "text/result_texts.h"
#include "text/unit_notation.h"
#include "varied_units.h"

namespace {

GlazingUnit UnitOf(const char* notation, std::vector<std::string> coatings) {
    const UnitReading reading = ReadUnitNotation(notation, coatings);
    if (!reading.ok()) throw std::invalid_argument(reading.error);
    return reading.unit;
}

// What the window does for one change: the four displayed standards on the unit, in order,
// from the zeroed state of a freshly opened window.
void FourStandards(benchmark::State& state, const GlazingUnit& unit) {
    for (auto _ : state) {
        UValueEngine engine;
        engine.Unit = unit;
        for (const DisplayedStandard& shown : kDisplayedStandards) {
            engine.Calculate(shown.id);
            benchmark::DoNotOptimize(engine.Unit.UValue);
        }
    }
}

void OneStandard(benchmark::State& state, StandardId id, const GlazingUnit& unit) {
    int sweeps = 0;
    for (auto _ : state) {
        UValueEngine engine;
        engine.Unit = unit;
        engine.Calculate(id);
        benchmark::DoNotOptimize(engine.Unit.UValue);
        sweeps = engine.LastIteration.Sweeps;
    }
    // The cost of one sweep is the time over this count.
    state.counters["sweeps"] = sweeps;
}

void OneStandard(benchmark::State& state, StandardId id) {
    GlazingUnit unit;
    LoadDefaults(unit);
    OneStandard(state, id, unit);
}

// The default unit placed and filmed otherwise, for the cost of the angle laws and of the
// computed indoor film per detailed solve.
GlazingUnit DefaultUnitAt(double tilt, IndoorFilm film) {
    GlazingUnit unit;
    LoadDefaults(unit);
    unit.Tilt = tilt;
    unit.IndoorFilmMode = film;
    return unit;
}

void BM_FourStandards_Default(benchmark::State& state) {
    FourStandards(state, UnitOf(kDefaultUnitNotation, {kDefaultUnitCoating}));
}

void BM_FourStandards_TripleArgon90(benchmark::State& state) {
    FourStandards(state, UnitOf("6/12Ar90/6/12Ar90/6", {"2=0.04"}));
}

void BM_FourStandards_QuadrupleAir(benchmark::State& state) {
    FourStandards(state, UnitOf("6/12A/6/12A/6/12A/6", {"2=0.04"}));
}

void BM_DetailedSolve_Iso15099_Default(benchmark::State& state) {
    OneStandard(state, Iso15099);
}

void BM_DetailedSolve_Iso15099_Default_ComputedFilm(benchmark::State& state) {
    OneStandard(state, Iso15099, DefaultUnitAt(kVerticalTilt, IndoorFilm::Computed));
}

void BM_DetailedSolve_Iso15099_Default_Tilt20(benchmark::State& state) {
    OneStandard(state, Iso15099, DefaultUnitAt(20.0, IndoorFilm::Standard));
}

void BM_DetailedSolve_Iso15099_Default_Tilt20_ComputedFilm(benchmark::State& state) {
    OneStandard(state, Iso15099, DefaultUnitAt(20.0, IndoorFilm::Computed));
}

void BM_SimplifiedSolve_En673_Default(benchmark::State& state) {
    OneStandard(state, En673);
}

// A whole batch line: reading the JSON, six standards and the output text.
void BatchLine(benchmark::State& state, const BatchLineSettings& settings) {
    const InputLine line{R"({"panes":[6,6],"gaps":[{"width":12,"gas":"air","fraction":100}],)"
                         R"("emissivity":[0.837,0.04,0.837,0.837]})",
                         false};
    std::uint64_t number = 0;
    for (auto _ : state) {
        LineOutcome outcome = EvaluateBatchLine(line, ++number, settings);
        benchmark::DoNotOptimize(outcome.text.data());
    }
}

void BM_BatchLine_Default(benchmark::State& state) {
    BatchLine(state, BatchLineSettings{});
}

// The same line with --detail: what reading and writing each result's make-up costs.
void BM_BatchLine_Default_Detail(benchmark::State& state) {
    BatchLineSettings settings;
    settings.detail = true;
    BatchLine(state, settings);
}

// Many units as the batch evaluates a block of lines: several units' sweeps interleaved, against
// the same units one by one. Time per unit.
std::vector<GlazingUnit> DefaultUnits(std::size_t count) {
    GlazingUnit unit;
    LoadDefaults(unit);
    return std::vector<GlazingUnit>(count, unit);
}

std::vector<GlazingUnit> VariedUnits(std::size_t count) {
    Draw draw;
    std::vector<GlazingUnit> units;
    for (std::size_t i = 0; i < count; ++i) units.push_back(VariedUnit(draw));
    return units;
}

constexpr std::size_t kBlockUnits = 256;

void Together(benchmark::State& state, const std::vector<GlazingUnit>& units) {
    std::vector<UnitResults> results(units.size());
    for (auto _ : state) {
        EvaluateUnits(units, results);
        benchmark::DoNotOptimize(results.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * units.size()));
}

void OneByOne(benchmark::State& state, const std::vector<GlazingUnit>& units) {
    for (auto _ : state) {
        for (const GlazingUnit& unit : units) {
            UnitResults results = EvaluateUnit(unit);
            benchmark::DoNotOptimize(results.uValue.data());
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * units.size()));
}

void BM_Units_Default_Together(benchmark::State& state) {
    Together(state, DefaultUnits(kBlockUnits));
}
void BM_Units_Default_OneByOne(benchmark::State& state) {
    OneByOne(state, DefaultUnits(kBlockUnits));
}
void BM_Units_Varied_Together(benchmark::State& state) {
    Together(state, VariedUnits(kBlockUnits));
}
void BM_Units_Varied_OneByOne(benchmark::State& state) {
    OneByOne(state, VariedUnits(kBlockUnits));
}

}  // namespace

BENCHMARK(BM_FourStandards_Default)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FourStandards_TripleArgon90)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FourStandards_QuadrupleAir)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DetailedSolve_Iso15099_Default)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DetailedSolve_Iso15099_Default_ComputedFilm)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DetailedSolve_Iso15099_Default_Tilt20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DetailedSolve_Iso15099_Default_Tilt20_ComputedFilm)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SimplifiedSolve_En673_Default)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BatchLine_Default)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BatchLine_Default_Detail)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Units_Default_Together)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Units_Default_OneByOne)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Units_Varied_Together)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Units_Varied_OneByOne)->Unit(benchmark::kMillisecond);
