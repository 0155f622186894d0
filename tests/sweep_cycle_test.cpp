// A detailed solve that skips the repeats of a cycle ends exactly as one that sweeps through
// them: the same result, sweep count and surface temperatures, bit for bit.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "calc/uvalue_engine.h"
#include "case_name.h"
#include "text/notation/unit_notation.h"

namespace {

using case_listing::operator<<;

struct CycleCase {
    const char* name;
    const char* notation;
};

class SkippedRepeats : public testing::TestWithParam<CycleCase> {};

std::uint64_t Bits(double value) {
    return std::bit_cast<std::uint64_t>(value);
}

UValueEngine EngineAfterDetailedStandards(const GlazingUnit& unit, bool skipRepeats) {
    UValueEngine engine;
    engine.Unit = unit;
    engine.SkipRepeatedSweeps = skipRepeats;
    for (const StandardId id : {JgjT151, Iso15099, Nfrc100}) engine.Calculate(id);
    return engine;
}

TEST_P(SkippedRepeats, EndAsTheFullSweepsDo) {
    const UnitReading reading = ReadUnitNotation(GetParam().notation, {"2=0.04"});
    ASSERT_TRUE(reading.ok()) << reading.error;
    // The three standards on one engine, so that each solve starts from the state the one
    // before it left, skipped or swept.
    const UValueEngine swept = EngineAfterDetailedStandards(reading.unit, false);
    const UValueEngine skipped = EngineAfterDetailedStandards(reading.unit, true);
    EXPECT_EQ(Bits(skipped.Unit.UValue), Bits(swept.Unit.UValue));
    EXPECT_EQ(skipped.LastIteration.Sweeps, swept.LastIteration.Sweeps);
    EXPECT_EQ(skipped.LastIteration.Converged, swept.LastIteration.Converged);
    for (int j = 0; j < reading.unit.PaneCount; ++j) {
        EXPECT_EQ(Bits(skipped.Layers.FrontTemperature[j]), Bits(swept.Layers.FrontTemperature[j]))
            << j;
        EXPECT_EQ(Bits(skipped.Layers.BackTemperature[j]), Bits(swept.Layers.BackTemperature[j]))
            << j;
        EXPECT_EQ(Bits(skipped.Layers.FrontRadiosity[j]), Bits(swept.Layers.FrontRadiosity[j]))
            << j;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Units, SkippedRepeats,
    testing::Values(
        // Settles: nothing repeats.
        CycleCase{"default", "6/12A/6"},
        // Every standard ends in a cycle (periods of 2 to 60 sweeps) and runs to the limit.
        CycleCase{"narrow_gas_space_period_two", "6/0.135A/6"},
        CycleCase{"narrow_gas_space_longer_periods", "6/0.1278147A/6"},
        CycleCase{"narrow_gas_space_late_cycle", "6/0.1226335A/6"},
        // Neither settles nor repeats within the limit, or fails.
        CycleCase{"thick_pane_at_the_edge", "6/12A/123.749"},
        CycleCase{"thick_pane_refused", "6/12A/200"}));

}  // namespace
