// The make-up of a result: the worked states of the default unit read through it, the
// condensation figures, and that it is the state of the very solve that gave the value.
#include "calc/result_make_up.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "calc/condensation.h"
#include "calc/unit_evaluation.h"
#include "case_name.h"
#include "default_unit_worked_states.h"
#include "unit_builder.h"

namespace {

using case_listing::operator<<;

constexpr double kToCelsius = 273.15;

using worked_states::ConvergedState;

class DefaultUnitMakeUp : public testing::TestWithParam<ConvergedState> {};

TEST_P(DefaultUnitMakeUp, ShowsTheWorkedStateFromZeroRadiosities) {
    const ConvergedState& c = GetParam();
    UValueEngine engine = EngineFor(kDefaultUnit);
    engine.Calculate(c.standard);
    const ResultMakeUp makeUp = MakeUpOfLastResult(engine);

    EXPECT_TRUE(makeUp.Detailed());
    EXPECT_EQ(makeUp.standard, c.standard);
    ASSERT_EQ(makeUp.surfaceCount, 4);
    for (int s = 0; s < 4; ++s) {
        EXPECT_NEAR(makeUp.surfaceTemperature_C[s], c.temperatures_K[s] - kToCelsius, 5e-3)
            << "surface " << s + 1;
    }
    EXPECT_NEAR(makeUp.outdoorFilm_W_per_m2K, c.outdoorFilm, 5e-4);
    EXPECT_NEAR(makeUp.indoorFilm_W_per_m2K, c.indoorFilm, 5e-4);
    ASSERT_EQ(makeUp.gasSpaceCount, 1);
    const GasSpaceMakeUp& space = makeUp.gasSpaces[0];
    EXPECT_NEAR(space.rayleigh, c.rayleigh, 0.5);
    EXPECT_NEAR(space.nusselt, c.nusselt, 5e-5);
    EXPECT_NEAR(space.convective_W_per_m2K, c.gasConductance, 5e-5);
    EXPECT_NEAR(space.radiative_W_per_m2K, c.radiativeConductance, 5e-5);
    EXPECT_DOUBLE_EQ(space.resistance_m2K_per_W,
                     1.0 / (space.convective_W_per_m2K + space.radiative_W_per_m2K));
    EXPECT_EQ(makeUp.iterations, engine.LastIteration.Sweeps);
    EXPECT_EQ(makeUp.indoorAir_C, c.indoorAir_C);
    EXPECT_EQ(makeUp.outdoorAir_C, c.outdoorAir_C);
    EXPECT_EQ(makeUp.IndoorGlass_C(), makeUp.surfaceTemperature_C[3]);
}

INSTANTIATE_TEST_SUITE_P(Standards, DefaultUnitMakeUp,
                         testing::ValuesIn(worked_states::DefaultUnitConvergedStates()),
                         [](const auto& info) { return info.param.name; });

// Worked by hand for the default unit under JGJ/T 151: the indoor glass at 285.00 K is
// 11.85 °C; f = (11.85 + 20) / 40 = 0.7962; ps(11.85) = 1388.0 Pa and ps(20) = 2337.0 Pa, so
// the glass stays dry up to 100 · 1388.0 / 2337.0 = 59.39 % RH.
TEST(ResultMakeUp, CondensationOfTheDefaultUnitByHand) {
    UValueEngine engine = EngineFor(kDefaultUnit);
    engine.Calculate(JgjT151);
    const ResultMakeUp makeUp = MakeUpOfLastResult(engine);
    EXPECT_NEAR(makeUp.temperatureFactor, 0.7962, 2e-4);
    EXPECT_NEAR(makeUp.condensationFreeUpToRh_percent, 59.39, 0.02);
}

TEST(Condensation, SaturationPressureOverWaterAndIce) {
    // Worked by hand from the two laws; tabulated values agree within half a percent.
    const std::array<std::pair<double, double>, 5> byHand = {
        {{20.0, 2337.0}, {10.0, 1227.3}, {0.0, 610.5}, {-10.0, 259.3}, {-20.0, 102.7}}};
    for (const auto& [celsius, pascal] : byHand) {
        EXPECT_NEAR(SaturationPressure_Pa(celsius), pascal, 0.1) << celsius << " °C";
    }
    // The ice branch takes over below 0 °C without a step.
    EXPECT_NEAR(SaturationPressure_Pa(-1e-9), SaturationPressure_Pa(0.0), 1e-6);
}

TEST(Condensation, LimitIsCappedAtSaturation) {
    EXPECT_EQ(CondensationFreeRelativeHumidity(20.0, 20.0), 100.0);
    EXPECT_EQ(CondensationFreeRelativeHumidity(25.0, 20.0), 100.0);  // a sunlit, warmer pane
    EXPECT_NEAR(CondensationFreeRelativeHumidity(-5.0, 20.0), 100.0 * 401.2 / 2337.0, 0.01);
    EXPECT_EQ(TemperatureFactor(-20.0, 20.0, -20.0), 0.0);
    EXPECT_EQ(TemperatureFactor(20.0, 20.0, -20.0), 1.0);
}

TEST(Condensation, DewPointOverWaterAndIce) {
    // By hand: 50 % of ps(20 °C) = 1168.5 Pa condenses at 9.27 °C; 10 % (233.7 Pa) lies below
    // 610.5 Pa and freezes out over ice at -11.17 °C; saturated air is at its dew point.
    const std::array<std::array<double, 3>, 3> byHand = {
        {{20.0, 50.0, 9.270}, {20.0, 10.0, -11.165}, {21.0, 100.0, 21.0}}};
    for (const auto& [air, humidity, dewPoint] : byHand) {
        EXPECT_NEAR(DewPoint_C(air, humidity), dewPoint, 2e-3) << air << " °C, " << humidity;
    }
    EXPECT_EQ(DewPoint_C(20.0, 100.0), 20.0);
    // A glass at the dew point of the room air is exactly at its condensation limit.
    for (const double humidity : {0.5, 20.0, 45.0, 59.39, 80.0, 99.9}) {
        for (const double air : {-5.0, 20.0, 21.0}) {
            EXPECT_NEAR(CondensationFreeRelativeHumidity(DewPoint_C(air, humidity), air), humidity,
                        1e-9)
                << air << " °C, " << humidity << " %";
        }
    }
}

TEST(ResultMakeUp, SimplifiedGasSpacesOfTheLastPass) {
    // The 20 mm argon triple glazing: four passes, the coated space above the conduction floor.
    UValueEngine engine = EngineFor({{6, 6, 6}, {20, Argon, 100}, {1}});
    engine.Calculate(En673);
    const ResultMakeUp makeUp = MakeUpOfLastResult(engine);
    EXPECT_FALSE(makeUp.Detailed());
    EXPECT_EQ(makeUp.iterations, 4);
    ASSERT_EQ(makeUp.gasSpaceCount, 2);
    EXPECT_NEAR(makeUp.gasSpaces[0].nusselt, 1.292, 5e-4);
    EXPECT_EQ(makeUp.gasSpaces[1].nusselt, 1.0);
    EXPECT_EQ(makeUp.surfaceCount, 0);

    double resistanceSum = 0.0;
    for (int k = 0; k < 2; ++k) {
        const GasSpaceMakeUp& space = makeUp.gasSpaces[k];
        EXPECT_EQ(space.resistance_m2K_per_W,
                  1.0 / (space.convective_W_per_m2K + space.radiative_W_per_m2K));
        resistanceSum += space.resistance_m2K_per_W;
    }
    EXPECT_EQ(resistanceSum, engine.Unit.GapResistanceSum);

    UValueEngine single = EngineFor(kDefaultUnit);
    single.Calculate(En673);
    const ResultMakeUp defaultMakeUp = MakeUpOfLastResult(single);
    EXPECT_EQ(defaultMakeUp.iterations, 2);
    EXPECT_EQ(defaultMakeUp.gasSpaces[0].nusselt, 1.0);  // 0.7451 raised to the floor
    EXPECT_NEAR(defaultMakeUp.gasSpaces[0].convective_W_per_m2K, 2.08, 5e-3);
    EXPECT_NEAR(defaultMakeUp.gasSpaces[0].radiative_W_per_m2K, 0.20403, 5e-6);
    EXPECT_NEAR(defaultMakeUp.gasSpaces[0].resistance_m2K_per_W, 0.43782, 5e-6);
}

// The sum of the make-up's resistances, in the solver's order: it gives the U-value back bit
// for bit only when every figure comes from the solve that produced that value.
double UValueFromMakeUp(const ResultMakeUp& makeUp, const UnitLayout& unit) {
    double total = 1.0 / makeUp.outdoorFilm_W_per_m2K + 1.0 / makeUp.indoorFilm_W_per_m2K;
    for (const double thicknessMm : unit.panesMm) total += 0.001 * thicknessMm;
    for (int k = 0; k < makeUp.gasSpaceCount; ++k) {
        total += makeUp.gasSpaces[k].resistance_m2K_per_W;
    }
    return 1.0 / total;
}

TEST(ResultMakeUp, BelongsToTheSolveThatFollowedJgjT151) {
    // A triple glazing whose ISO 15099 solve depends on the radiosities JGJ/T 151 left.
    const UnitLayout triple = {{6, 6, 6}, {12, Argon, 90}, {1}};
    GlazingUnit unit;
    Apply(triple, unit);
    const UnitResults results = EvaluateUnit(unit, ResultDetail::WithMakeUp);
    ASSERT_TRUE(results.ok()) << results.error;
    const ResultMakeUp& inOrder = (*results.makeUp)[Iso15099];

    UValueEngine fresh = EngineFor(triple);
    fresh.Calculate(Iso15099);
    const ResultMakeUp alone = MakeUpOfLastResult(fresh);
    ASSERT_NE(results.uValue[Iso15099], fresh.Unit.UValue);
    EXPECT_NE(inOrder.iterations, alone.iterations);
    EXPECT_NE(inOrder.surfaceTemperature_C[5], alone.surfaceTemperature_C[5]);

    EXPECT_EQ(UValueFromMakeUp(inOrder, triple), results.uValue[Iso15099]);
    EXPECT_EQ(UValueFromMakeUp(alone, triple), fresh.Unit.UValue);
    for (const StandardId id : {JgjT151, Nfrc100}) {
        EXPECT_EQ(UValueFromMakeUp((*results.makeUp)[id], triple), results.uValue[id])
            << kStandardNames[id];
    }
}

TEST(ResultMakeUp, AskingForItChangesNoLaterResult) {
    const UnitLayout units[] = {
        kDefaultUnit,
        {{6, 6, 6}, {12, Argon, 90}, {1}},
        {{6, 6, 6, 6}, {12, Air, 100}, {1}},
        {{6}, {12, Air, 100}, {}},
    };
    for (const UnitLayout& layout : units) {
        GlazingUnit unit;
        Apply(layout, unit);
        const UnitResults plain = EvaluateUnit(unit);
        const UnitResults detailed = EvaluateUnit(unit, ResultDetail::WithMakeUp);
        EXPECT_FALSE(plain.makeUp.has_value());
        ASSERT_TRUE(detailed.makeUp.has_value());
        EXPECT_EQ(plain.uValue, detailed.uValue) << layout.panesMm.size() << " panes";

        // A window that reads the make-up after every result, twice round, against one that
        // never does: the same values and sweep counts throughout.
        UValueEngine reading;
        UValueEngine notReading;
        reading.Unit = unit;
        notReading.Unit = unit;
        for (int round = 0; round < 2; ++round) {
            for (const StandardId id : kEvaluationOrder) {
                reading.Calculate(id);
                const ResultMakeUp makeUp = MakeUpOfLastResult(reading);
                notReading.Calculate(id);
                EXPECT_EQ(reading.Unit.UValue, notReading.Unit.UValue) << kStandardNames[id];
                EXPECT_EQ(makeUp.iterations, IsDetailedStandard(id)
                                                 ? notReading.LastIteration.Sweeps
                                                 : notReading.LastIteration.Passes);
            }
        }
    }
}

}  // namespace
