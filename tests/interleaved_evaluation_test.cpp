#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "calc/computability.h"
#include "calc/unit_evaluation.h"
#include "calc/uvalue_engine.h"
#include "text/outputs/result_output.h"

namespace {

// A unit of `panes` panes, varied by `i` in every value the sweeps depend on: thicknesses,
// widths, every gas at pure and mixed fractions, coatings, tilt and the indoor film's source.
GlazingUnit Varied(int i, int panes) {
    static constexpr double kTilts[] = {90, 0, 20, 45, 60, 75, 120, 180};
    static constexpr double kFractions[] = {100, 90, 50, 0};
    GlazingUnit unit;
    LoadDefaults(unit);
    unit.PaneCount = panes;
    for (int p = 0; p < panes; ++p) unit.GlassThickness[p] = 3 + (i * 7 + p) % 10;
    for (int k = 0; k + 1 < panes; ++k) {
        unit.GapWidth[k] = 6 + (i * 5 + k * 3) % 20;
        unit.GasType[k] = (i + k) % kGasKindCount;
        unit.GasFraction[k] = kFractions[(i + 2 * k) % 4];
    }
    for (int s = 0; s < 2 * panes; ++s) {
        if ((i + s) % 3 == 1) unit.SurfaceEmissivity[s] = 0.02 + 0.01 * ((i + s) % 7);
    }
    unit.Tilt = kTilts[i % 8];
    if (i % 3 == 0) unit.IndoorFilmMode = IndoorFilm::Computed;
    if (i % 4 == 1)
        unit.Custom = CustomConditions{21, -5.0 - i % 10, 3, IndoorFilm::Standard, 18, 0.9};
    if (i % 8 == 5) unit.Custom = CustomConditions{24, 35, 0, IndoorFilm::Computed, 12, 0.9};
    return unit;
}

// Units of 1 to 5 panes in one batch, with those that settle after very different numbers of
// sweeps and those that fail in every way among them: a single pane (no sweeps), a pane so
// thick that the sweeps run away (refused, and its bound searched), a gas space of no width
// (refused before any sweep), and own conditions that never settle (all 20000 sweeps, then
// an error) while the other lanes go through many units.
std::vector<GlazingUnit> MixedBatch() {
    std::vector<GlazingUnit> units;
    for (int i = 0; i < 60; ++i) units.push_back(Varied(i, 1 + i % kMaxPanes));

    GlazingUnit runaway = Varied(1, 3);
    runaway.GlassThickness[2] = 200;
    units.insert(units.begin() + 7, runaway);

    GlazingUnit noWidth = Varied(2, 2);
    noWidth.GapWidth[0] = 0;
    units.insert(units.begin() + 3, noWidth);

    GlazingUnit unsettled = Varied(0, 2);
    unsettled.GlassThickness[0] = unsettled.GlassThickness[1] = 19;
    unsettled.Tilt = kVerticalTilt;
    unsettled.Custom = CustomConditions{20, -10, 3.6, IndoorFilm::Standard, 1000, 0.9};
    units.insert(units.begin() + 1, unsettled);
    return units;
}

bool SameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// What the engine gives for the unit with no interleaving at all: the standards in the
// evaluation order and then the own conditions, on one fresh engine, as the window works.
struct Alone {
    std::array<double, kStandardCount> uValue{};
    std::array<int, kStandardCount> iterations{};
    std::vector<StandardId> refusing;
    std::optional<double> custom;
    bool customFails = false;
};

Alone EvaluateAlone(const GlazingUnit& unit) {
    Alone alone;
    UValueEngine engine;
    engine.Unit = unit;
    for (const StandardId id : kEvaluationOrder) {
        if (NoValueReason(unit, id)) continue;
        engine.Calculate(id);
        if (!engine.HasValidResult()) {
            alone.refusing.push_back(id);
            continue;
        }
        alone.uValue[id] = engine.Unit.UValue;
        alone.iterations[id] =
            IsDetailedStandard(id) ? engine.LastIteration.Sweeps : engine.LastIteration.Passes;
    }
    // Without gas laws for the detailed family (SF6) own conditions have no value, not an error.
    if (alone.refusing.empty() && unit.Custom && HasDetailedGasLaws(unit)) {
        engine.CalculateCustom();
        alone.customFails = !engine.HasValidResult();
        if (!alone.customFails) alone.custom = engine.Unit.UValue;
    }
    return alone;
}

TEST(InterleavedEvaluation, EveryUnitAsAloneBitForBit) {
    const std::vector<GlazingUnit> units = MixedBatch();
    std::vector<UnitResults> results(units.size());
    EvaluateUnits(units, results, ResultDetail::WithMakeUp);
    int refused = 0;
    int customErrors = 0;
    for (std::size_t i = 0; i < units.size(); ++i) {
        SCOPED_TRACE("unit " + std::to_string(i));
        const Alone alone = EvaluateAlone(units[i]);
        const UnitResults& together = results[i];
        ASSERT_EQ(together.refusal.has_value(), !alone.refusing.empty());
        if (together.refusal) {
            EXPECT_EQ(together.refusal->standards, alone.refusing);
            ++refused;
            continue;
        }
        for (const StandardId id : kEvaluationOrder) {
            if (!together.HasValue(id)) continue;
            EXPECT_TRUE(SameBits(together.uValue[id], alone.uValue[id])) << kStandardNames[id];
            EXPECT_EQ((*together.makeUp)[id].iterations, alone.iterations[id])
                << kStandardNames[id];
        }
        EXPECT_EQ(!together.error.empty(), alone.customFails);
        customErrors += alone.customFails;
        ASSERT_EQ(together.custom.has_value(), alone.custom.has_value());
        if (together.custom) {
            EXPECT_TRUE(SameBits(*together.custom, *alone.custom));
        }
    }
    // The failures above are really in the batch.
    EXPECT_EQ(refused, 2);
    EXPECT_EQ(customErrors, 1);
}

// Every figure the batch writes, make-up included, whatever units share the lanes: each unit
// alone, the batch in order and the batch backwards.
TEST(InterleavedEvaluation, WritesTheSameWhateverTheNeighbours) {
    const std::vector<GlazingUnit> units = MixedBatch();
    std::vector<UnitResults> forwards(units.size());
    EvaluateUnits(units, forwards, ResultDetail::WithMakeUp);
    const std::vector<GlazingUnit> reversed(units.rbegin(), units.rend());
    std::vector<UnitResults> backwards(units.size());
    EvaluateUnits(reversed, backwards, ResultDetail::WithMakeUp);
    for (std::size_t i = 0; i < units.size(); ++i) {
        const std::string alone = ResultJson(EvaluateUnit(units[i], ResultDetail::WithMakeUp), ".");
        EXPECT_EQ(ResultJson(forwards[i], "."), alone) << "unit " << i;
        EXPECT_EQ(ResultJson(backwards[units.size() - 1 - i], "."), alone) << "unit " << i;
    }
}

TEST(InterleavedEvaluation, OneStandardOfManyUnitsAsAlone) {
    const std::vector<GlazingUnit> units = MixedBatch();
    for (const StandardId id : {Iso15099, GbT22476}) {
        std::vector<std::optional<double>> uValues(units.size());
        EvaluateStandardOfUnits(units, id, uValues);
        for (std::size_t i = 0; i < units.size(); ++i) {
            const std::optional<double> alone = EvaluateStandard(units[i], id);
            ASSERT_EQ(uValues[i].has_value(), alone.has_value()) << i << " " << kStandardNames[id];
            if (alone) {
                EXPECT_TRUE(SameBits(*uValues[i], *alone)) << i << " " << kStandardNames[id];
            }
        }
    }
}

TEST(InterleavedEvaluation, NoUnitsAndMismatchedSpans) {
    std::vector<UnitResults> none;
    EXPECT_NO_THROW(EvaluateUnits({}, none));
    const std::vector<GlazingUnit> units(3, Varied(0, 2));
    std::vector<UnitResults> two(2);
    EXPECT_THROW(EvaluateUnits(units, two), std::invalid_argument);
    std::vector<std::optional<double>> four(4);
    EXPECT_THROW(EvaluateStandardOfUnits(units, Iso15099, four), std::invalid_argument);
}

}  // namespace
