/*
 * Exercises the engine as a whole, from the loading of defaults through Calculate to the texts
 * shown for a result. Calculate reads its input from engine.Unit and writes UValue and Standard
 * back there, and HasValidResult tells whether that figure can be used. Since detailed solves also
 * leave radiosities behind, the order of calls matters, and several tests reuse one engine to show
 * that earlier units or refused input do not spoil later results. Others cover the boundary
 * conditions, spare array entries and the limits of what can be computed.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "calc/computability.h"
#include "calc/unit_evaluation.h"
#include "case_name.h"
#include "text/outputs/result_texts.h"
#include "unit_builder.h"

namespace {

using case_listing::operator<<;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(Engine, FirstEvaluationInDisplayOrderFromAFreshEngine) {
    // One engine serves all four standards, so the expected figures hold for this order of calls
    // and not for separate fresh solves.
    UValueEngine engine;
    engine.LoadDefaults();
    const std::array<double, 4> expectedU = {1.6543, 1.6137, 1.6260, 1.6632};
    const std::array<const char*, 4> expectedLabel = {"K = 1.65", "U = 1.61", "U = 1.63",
                                                      "U = 1.66"};
    std::array<double, 4> u{};
    for (std::size_t i = 0; i < kDisplayedStandards.size(); ++i) {
        engine.Calculate(kDisplayedStandards[i].id);
        // Stops the test here, so that a missing result is not formatted into the texts below.
        ASSERT_TRUE(engine.HasValidResult());
        u[i] = engine.Unit.UValue;
        EXPECT_NEAR(u[i], expectedU[i], 5e-5) << kDisplayedStandards[i].caption;
        // Label and clipboard round the same unrounded value separately: 1.6260 gives 1.63 here
        // and 1.626 below.
        EXPECT_EQ(ResultLabelText(kDisplayedStandards[i].prefix, u[i], "."), expectedLabel[i]);
    }
    // One value per line with three decimals and no line break after the last; the separator
    // argument changes only the decimal mark.
    EXPECT_EQ(ClipboardText(u, "."), "1.654\n1.614\n1.626\n1.663");
    EXPECT_EQ(ClipboardText(u, ","), "1,654\n1,614\n1,626\n1,663");
    EXPECT_EQ(engine.Unit.Standard, Nfrc100);
}

// Detailed solves start from the radiosities the solve before them left: one standard alone
// must still run those before it, or ISO 15099 and NFRC 100 would lose their last digits.
TEST(Engine, OneStandardAloneEqualsItsValueAmongAllSix) {
    // Two, three and five panes, with one or two coatings and different gases, so the comparison
    // does not rest on the default unit alone.
    const std::array<UnitLayout, 3> units = {{
        {{6, 6}, {12, Air, 100}, {1}},
        {{4, 4, 4}, {16, Krypton, 90}, {1, 4}},
        {{6, 4, 4, 4, 6}, {9, Argon, 90}, {1, 8}},
    }};
    for (const UnitLayout& layout : units) {
        GlazingUnit unit;
        Apply(layout, unit);
        const UnitResults all = EvaluateUnit(unit);
        ASSERT_TRUE(all.ok());
        for (const StandardId id : kEvaluationOrder) {
            const std::optional<double> alone = EvaluateStandard(unit, id);
            ASSERT_TRUE(alone.has_value()) << kStandardNames[id];
            // Exact equality on purpose: a solve begun from other radiosities would differ in its
            // last digits, which a tolerance could hide.
            EXPECT_EQ(*alone, all.uValue[id])
                << layout.panesMm.size() << " panes, " << kStandardNames[id];
        }
    }
    GlazingUnit uncomputable;
    Apply({{6, 6}, {12, Air, 100}, {}}, uncomputable);
    // Positive and finite, so a check for sign or NaN alone would let it through; both entry
    // points must still report that there is no result.
    uncomputable.GapWidth[0] = 1e300;
    EXPECT_FALSE(EvaluateUnit(uncomputable).ok());
    EXPECT_FALSE(EvaluateStandard(uncomputable, JgjT151).has_value());
}

TEST(Engine, RepeatedRecalculationKeepsEveryText) {
    UValueEngine engine;
    engine.LoadDefaults();
    std::array<std::string, 2> clipboard;
    // The second round starts from the radiosities the first one left. The texts are compared and
    // not the doubles, because digits beyond the third decimal may move.
    for (std::string& text : clipboard) {
        std::array<double, 4> u{};
        for (std::size_t i = 0; i < u.size(); ++i) {
            engine.Calculate(kDisplayedStandards[i].id);
            u[i] = engine.Unit.UValue;
        }
        text = ClipboardText(u, ".");
    }
    EXPECT_EQ(clipboard[0], clipboard[1]);
}

TEST(Engine, LoadDefaultsFillsEverySpareEntryAndLeavesResultsAlone) {
    UValueEngine engine;
    // Marker values set before the call, to show that LoadDefaults does not overwrite an earlier
    // result or its standard.
    engine.Unit.UValue = 9.0;
    engine.Unit.Standard = Iso15099;
    engine.LoadDefaults();
    const GlazingUnit& unit = engine.Unit;
    EXPECT_EQ(unit.PaneCount, 2);
    EXPECT_EQ(unit.UValue, 9.0);
    EXPECT_EQ(unit.Standard, Iso15099);
    EXPECT_EQ(unit.MeanTemperature, 0.0);
    // Covers the entries beyond the two panes in use as well; raising PaneCount later relies on
    // them being filled.
    for (double t : unit.GlassThickness) EXPECT_EQ(t, 6.0);
    for (int k = 0; k < kMaxGasSpaces; ++k) {
        EXPECT_EQ(unit.GapWidth[k], 12.0);
        EXPECT_EQ(unit.GasType[k], Air);
        EXPECT_EQ(unit.GasFraction[k], 100.0);
    }
    for (int s = 0; s < kMaxSurfaces; ++s) EXPECT_EQ(IsCoated(unit, s), s == 1) << s;
    EXPECT_EQ(unit.SurfaceEmissivity[1], 0.04);
}

TEST(Engine, UnknownStandardStoresOnlyItsCodeAndMeanTemperature) {
    for (int id : {-1, 6, 1000}) {
        UValueEngine engine;
        engine.LoadDefaults();
        engine.Calculate(En673);
        // A copy, so the U-value of the En673 call can still be compared after the next call
        // writes to the unit.
        const GlazingUnit before = engine.Unit;
        // Cleared so that the 283.0 below must come from the call with the unknown code and cannot
        // be left over from En673.
        engine.Unit.MeanTemperature = 0.0;
        engine.Calculate(id);
        EXPECT_EQ(engine.Unit.Standard, id);
        EXPECT_EQ(engine.Unit.MeanTemperature, 283.0);
        EXPECT_EQ(engine.Unit.UValue, before.UValue);
    }
}

TEST(Engine, BoundaryConditionsLoadPerStandardAndNothingForOthers) {
    // The six fields follow the order of the loaded array below: indoor and outdoor temperature,
    // indoor and outdoor convective coefficient, solar irradiance, indoor emissivity.
    struct Row {
        int standard;
        std::array<double, 6> fields;
    };
    const Row rows[] = {{JgjT151, {20.0, -20.0, 3.6, 16.0, 0.0, 0.9}},
                        {Iso15099, {20.0, 0.0, 3.6, 20.0, 0.0, 0.9}},
                        {Nfrc100, {21.0, -18.0, 2.5, 26.0, 0.0, 1.0}}};
    // Shared by the rows, so each standard has to overwrite what the previous one loaded.
    // Temperatures are still in Celsius at this point; Calculate does the conversion to kelvin.
    BoundaryConditions conditions;
    for (const Row& row : rows) {
        LoadBoundaryConditions(conditions, row.standard);
        const std::array<double, 6> loaded = {conditions.IndoorTemperature,
                                              conditions.OutdoorTemperature,
                                              conditions.IndoorConvectiveCoefficient,
                                              conditions.OutdoorConvectiveCoefficient,
                                              conditions.SolarIrradiance,
                                              conditions.IndoorEnvironmentEmissivity};
        EXPECT_EQ(loaded, row.fields) << row.standard;
        const BoundaryConditions kept = conditions;
        // Codes without conditions of their own must leave the values as the last detailed
        // standard loaded them.
        for (int other : {0, 1, 2, -3, 9}) {
            LoadBoundaryConditions(conditions, other);
            EXPECT_EQ(conditions.IndoorTemperature, kept.IndoorTemperature);
            EXPECT_EQ(conditions.IndoorEnvironmentEmissivity, kept.IndoorEnvironmentEmissivity);
        }
    }
}

struct UndefinedInput {
    const char* name;
    // Changes a sound three-pane unit in place so that it can no longer be computed.
    std::function<void(GlazingUnit&)> spoil;
};

class UndefinedInputs : public testing::TestWithParam<UndefinedInput> {};

// Nothing that cannot be computed comes back looking like a U-value, and a refused unit does
// not disturb the next calculation of a sound one.
TEST_P(UndefinedInputs, GiveNoResultAndLeaveTheEngineSound) {
    // Three panes put gas spaces 0 and 1 and surfaces 0 to 5 in use, so the entries spoiled by the
    // cases count in the calculation.
    UValueEngine engine = EngineFor({{6, 6, 6}, {12, Argon, 90}, {1}});
    GetParam().spoil(engine.Unit);
    EXPECT_FALSE(IsComputable(engine.Unit));
    for (int id = GbT22476; id <= Nfrc100; ++id) {
        engine.Calculate(id);
        EXPECT_FALSE(engine.HasValidResult()) << id;
        // NaN must replace the U-value; an older number left in place could be taken for the
        // result of this unit.
        EXPECT_TRUE(std::isnan(engine.Unit.UValue)) << id;
    }
    Apply(kDefaultUnit, engine.Unit);
    // A detailed standard, so a NaN left among the carried radiosities by the refused unit would
    // show in this result.
    engine.Calculate(JgjT151);
    EXPECT_NEAR(engine.Unit.UValue, 1.6543, 5e-5);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UndefinedInputs,
    testing::Values(
        UndefinedInput{"gap_width_zero", [](GlazingUnit& u) { u.GapWidth[1] = 0.0; }},
        UndefinedInput{"gap_width_negative", [](GlazingUnit& u) { u.GapWidth[0] = -12.0; }},
        UndefinedInput{"gap_width_nan", [](GlazingUnit& u) { u.GapWidth[0] = kNaN; }},
        UndefinedInput{"emissivity_zero", [](GlazingUnit& u) { u.SurfaceEmissivity[2] = 0.0; }},
        UndefinedInput{"outer_emissivity_negative",
                       [](GlazingUnit& u) { u.SurfaceEmissivity[0] = -0.1; }},
        UndefinedInput{"radiative_term_zero",
                       [](GlazingUnit& u) {
                           // Surfaces 3 and 4 face each other across gas space 1. Their exchange
                           // term 1/e + 1/e - 1 becomes 0.5 + 0.5 - 1 = 0, although each
                           // emissivity is positive.
                           u.SurfaceEmissivity[3] = 2.0;
                           u.SurfaceEmissivity[4] = 2.0;
                       }},
        UndefinedInput{"fraction_negative", [](GlazingUnit& u) { u.GasFraction[1] = -10.0; }},
        UndefinedInput{"unknown_gas", [](GlazingUnit& u) { u.GasType[0] = 7; }},
        UndefinedInput{"thickness_negative", [](GlazingUnit& u) { u.GlassThickness[2] = -6.0; }},
        UndefinedInput{"thickness_infinite", [](GlazingUnit& u) { u.GlassThickness[0] = kInf; }},
        UndefinedInput{"no_panes", [](GlazingUnit& u) { u.PaneCount = 0; }},
        UndefinedInput{"six_panes", [](GlazingUnit& u) { u.PaneCount = 6; }},
        UndefinedInput{"negative_pane_count", [](GlazingUnit& u) { u.PaneCount = -1; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Engine, EntriesBeyondThePaneCountDoNotMatter) {
    UValueEngine engine = EngineFor(kDefaultUnit);
    // Two panes use gas space 0 and surfaces 0 to 3, so these three bad entries lie outside the
    // unit being calculated.
    engine.Unit.GapWidth[2] = -1.0;
    engine.Unit.SurfaceEmissivity[9] = 0.0;
    engine.Unit.GasType[3] = 99;
    for (int id = GbT22476; id <= Nfrc100; ++id) {
        engine.Calculate(id);
        EXPECT_TRUE(engine.HasValidResult()) << id;
    }
}

TEST(Engine, ZeroFractionIsPureAirInBothFamilies) {
    for (int id = GbT22476; id <= Nfrc100; ++id) {
        const double air = UValueOf({{6, 6}, {12, Air, 100}, {1}}, id);
        const double argonAtZero = UValueOf({{6, 6}, {12, Argon, 0}, {1}}, id);
        // The tolerance is relative, about 1.7e-12 for a U of 1.65: it allows rounding in the gas
        // mixing but no real share of argon.
        EXPECT_NEAR(argonAtZero, air, air * 1e-12) << id;
    }
}

TEST(Engine, EveryPaneCountFromOneToFiveComputes) {
    for (int panes = 1; panes <= kMaxPanes; ++panes) {
        // With one pane there is no gas space, so the krypton entry must have no say and surface 1
        // is the indoor face.
        UValueEngine engine = EngineFor({std::vector<double>(panes, 4.0), {16, Krypton, 90}, {1}});
        for (int id = GbT22476; id <= Nfrc100; ++id) {
            engine.Calculate(id);
            EXPECT_TRUE(engine.HasValidResult()) << panes << " panes, standard " << id;
        }
    }
}

TEST(Engine, GrowingThePaneCountBringsBackTheDefaultEntries) {
    UValueEngine grown;
    grown.LoadDefaults();
    // Only the count changes; panes 3 and 4 and their gas spaces come from the spare entries that
    // LoadDefaults filled.
    grown.Unit.PaneCount = 4;
    UValueEngine explicitQuadruple = EngineFor({{6, 6, 6, 6}, {12, Air, 100}, {1}});
    for (int id = GbT22476; id <= Nfrc100; ++id) {
        grown.Calculate(id);
        explicitQuadruple.Calculate(id);
        // Equality can be exact because both engines run the same standards in the same order and
        // so carry the same radiosities.
        EXPECT_EQ(grown.Unit.UValue, explicitQuadruple.Unit.UValue) << id;
    }
}

TEST(Engine, ExtremeEmissivitiesGiveAValidResultOrNone) {
    // Includes values above 1, which may or may not yield a result depending on the surface and
    // the standard. What is ruled out is an invalid figure that is not NaN.
    for (double emissivity : {1e-9, 0.5, 1.0, 1.2, 3.0, 1e6}) {
        for (int surface : {0, 1, 3}) {
            UValueEngine engine = EngineFor(kDefaultUnit);
            engine.Unit.SurfaceEmissivity[surface] = emissivity;
            for (int id = GbT22476; id <= Nfrc100; ++id) {
                engine.Calculate(id);
                EXPECT_TRUE(engine.HasValidResult() || std::isnan(engine.Unit.UValue));
            }
            // After six solves with the extreme value, the default unit must still round to 1.626,
            // whatever radiosities those solves left.
            Apply(kDefaultUnit, engine.Unit);
            engine.Calculate(Iso15099);
            EXPECT_EQ(std::lround(engine.Unit.UValue * 1000), 1626) << emissivity << " " << surface;
        }
    }
}

}  // namespace
