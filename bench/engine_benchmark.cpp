#include <benchmark/benchmark.h>

#include <iterator>
#include <string>
#include <vector>

#include "calc/unit_evaluation.h"
#include "calc/uvalue_engine.h"
#include "text/batch/batch_line.h"
#include "text/notation/unit_notation.h"
#include "text/outputs/result_texts.h"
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

// The same units with the solar figures asked for, from a maker's unit figures so that every
// unit has the six solar solves whatever its coatings: beside the plain blocks, the cost of
// --solar per unit.
std::vector<GlazingUnit> WithSolar(std::vector<GlazingUnit> units) {
    for (GlazingUnit& unit : units) {
        unit.SolarWanted = true;
        UnitSolarFigures figures;
        figures.solarTransmittance = 0.4;
        for (int p = 0; p < unit.PaneCount; ++p) figures.absorptance[p] = 0.1;
        unit.MakerSolarFigures = figures;
    }
    return units;
}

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
void BM_Units_Default_Solar_Together(benchmark::State& state) {
    Together(state, WithSolar(DefaultUnits(kBlockUnits)));
}
void BM_Units_Varied_Solar_Together(benchmark::State& state) {
    Together(state, WithSolar(VariedUnits(kBlockUnits)));
}

// Refused units as a study's column of bad data brings them: two to five panes, too thick a pane
// or too narrow a gas space, sloped or with the computed film. Each is evaluated as a batch line
// is, the search for the value to change and its bound included; the median over the table is
// the cost of a refused line. No gas space holds SF6: the detailed family, which refuses these
// units, gives SF6 no value at all.
struct RefusedUnit {
    const char* notation;
    std::vector<std::string> coatings;
    double tilt;
    IndoorFilm film;
};
const RefusedUnit kRefusedUnits[] = {
    {"10/12A/12/0.01A/500/16Ar90/8", {"7=0.1"}, 90, IndoorFilm::Standard},
    {"10/14Ar90/3000/12Kr/4", {"3=0.04"}, 90, IndoorFilm::Computed},
    {"10/20A/5/9A/6/16Kr/500/20Ar90/10", {}, 45, IndoorFilm::Standard},
    {"12/0.001A/6/16Kr/10", {"4=0.02"}, 90, IndoorFilm::Standard},
    {"12/12A/5/0.02Kr/10/16Xe/10", {"2=0.04"}, 0, IndoorFilm::Standard},
    {"12/20A/10/20A/6/20A/1000/16Ar90/5", {}, 90, IndoorFilm::Standard},
    {"130/12Ar90/4/9Kr/8/12Ar90/5", {"2=0.2"}, 90, IndoorFilm::Standard},
    {"200/14Xe/10/20Kr/8/12Ar90/10/9Kr/4", {"6=0.04"}, 90, IndoorFilm::Standard},
    {"3000/12Xe/4", {}, 90, IndoorFilm::Standard},
    {"4/0.01Ar/4", {"2=0.02"}, 20, IndoorFilm::Standard},
    {"4/16Xe/8/0.01A/8/9Xe/8/12Ar/500", {"6=0.2"}, 90, IndoorFilm::Standard},
    {"5/0.01Ar90/4", {"3=0.1"}, 90, IndoorFilm::Standard},
    {"5/12Ar90/150", {"2=0.04"}, 0, IndoorFilm::Standard},
    {"5/20Ar90/8/0.02Ar/6", {"5=0.2"}, 90, IndoorFilm::Standard},
    {"500/14A/12", {"3=0.1"}, 90, IndoorFilm::Standard},
    {"500/9Ar/8/20Kr/6/20Kr/12/16Xe/8", {"2=0.1"}, 90, IndoorFilm::Standard},
    {"6/0.1A/12/20Ar/8", {"5=0.02"}, 45, IndoorFilm::Standard},
    {"6/16Ar/4/12A/6/14Kr/5/0.02Ar/6", {}, 0, IndoorFilm::Standard},
    {"8/0.001A/5/9Kr/10/20Ar90/4", {}, 0, IndoorFilm::Standard},
    {"8/0.05Kr/10/9Ar90/6/16Kr/10/20Kr/8", {"7=0.04"}, 90, IndoorFilm::Standard},
    {"8/20Xe/6/14Ar90/10/20Kr/3000", {"3=0.02"}, 90, IndoorFilm::Standard},
};

void BM_RefusedUnit(benchmark::State& state) {
    const RefusedUnit& refused = kRefusedUnits[state.range(0)];
    GlazingUnit unit = UnitOf(refused.notation, refused.coatings);
    unit.Tilt = refused.tilt;
    unit.IndoorFilmMode = refused.film;
    for (auto _ : state) {
        const UnitResults results = EvaluateUnit(unit);
        if (results.ok()) state.SkipWithError("the unit computes");
        benchmark::DoNotOptimize(results.refusal);
    }
    state.SetLabel(refused.notation);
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
BENCHMARK(BM_Units_Default_Solar_Together)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Units_Varied_Solar_Together)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefusedUnit)
    ->DenseRange(0, static_cast<int>(std::size(kRefusedUnits)) - 1)
    ->Unit(benchmark::kMillisecond);
