// The unit's solar factor by EN 410 and by the detailed family's two solves, beside U-values
// that asking for them leaves untouched.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "calc/unit_evaluation.h"
#include "calc/uvalue_engine.h"
#include "model/clear_float_optics.h"
#include "unit_builder.h"

namespace {

GlazingUnit ClearDouble() {
    GlazingUnit unit;
    Apply({{6, 6}, {12, Air, 100}, {}}, unit);
    unit.SolarWanted = true;
    return unit;
}

// An open ISO 15099 engine's published check of its solar gain under NFRC 200's conditions.
GlazingUnit PublishedNfrcDouble() {
    GlazingUnit unit;
    Apply({{3.048, 3.048}, {12.7, Air, 100}, {}}, unit);
    for (int s = 0; s < 4; ++s) unit.SurfaceEmissivity[s] = 0.84;
    unit.MakerSolarFigures = UnitSolarFigures{0.703296, {0.096489921212, 0.072256758809}};
    unit.SolarWanted = true;
    return unit;
}

TEST(SolarGain, PublishedNfrc200DoubleGlazing) {
    const UnitResults results = EvaluateUnit(PublishedNfrcDouble());
    ASSERT_TRUE(results.solar);
    ASSERT_TRUE(results.solar->HasValue(ShgcNfrc200)) << results.solar->noValueReason[ShgcNfrc200];
    EXPECT_NEAR(results.solar->value[ShgcNfrc200], 0.763304, 1e-4);
}

TEST(SolarGain, AskingForItLeavesEveryUValueAsItWas) {
    for (GlazingUnit unit : {ClearDouble(), PublishedNfrcDouble()}) {
        unit.Custom = CustomConditions{};
        const UnitResults with = EvaluateUnit(unit);
        unit.SolarWanted = false;
        const UnitResults without = EvaluateUnit(unit);
        ASSERT_TRUE(with.solar);
        EXPECT_FALSE(without.solar);
        for (int id = 0; id < kStandardCount; ++id) EXPECT_EQ(with.uValue[id], without.uValue[id]);
        EXPECT_EQ(with.custom, without.custom);
    }
}

// Each pane absorbs its share of the sun, not the whole irradiance: at the balance, what leaves
// the unit towards both sides beyond the sunless flow is what its panes absorbed.
TEST(SolarGain, ThePanesAbsorbTheirShareOfTheIrradiance) {
    UValueEngine engine;
    Apply({{6, 6}, {12, Air, 100}, {}}, engine.Unit);
    const std::array<double, kMaxPanes> absorptance = {0.1, 0.05};
    ASSERT_TRUE(engine.StartSolarCalculate(GJgjT151, absorptance, true));
    while (!engine.SweepTemperatures()) {
        engine.SweepRayleigh();
        engine.SweepNusselt();
    }
    engine.EndDetailedCalculate();
    const double* q = engine.Layers.HeatFlux;
    EXPECT_NEAR(q[0] - q[2], 500.0 * (0.1 + 0.05), 0.5);
}

TEST(SolarGain, En410ForOnePaneIsTransmittedPlusTheIndoorShareOfTheAbsorbed) {
    GlazingUnit unit;
    Apply({{6}, {12, Air, 100}, {}}, unit);
    unit.SolarWanted = true;
    const UnitResults results = EvaluateUnit(unit);
    const PaneOptics glass = *ClearFloatOptics(6.0);
    const double absorbed = 1.0 - glass.solarTransmittance - glass.solarReflectance;
    const double hi = 3.6 + 4.4;
    EXPECT_NEAR(results.solar->value[GEn410],
                glass.solarTransmittance + absorbed * hi / (23.0 + hi), 1e-12);
}

// 6/12A/6 of the built-in clear float, by hand: τe = 0.7698²/(1 − 0.0707²) = 0.595569,
// A = 1 − 0.7698 − 0.0707 = 0.1595 a pane alone, A1 = A + A·0.7698·0.0707/0.995001 = 0.168224,
// A2 = A·0.7698/0.995001 = 0.123400; EN 673's gas space 1/(2.08 + 3.699543) = 0.173024 m²·K/W,
// so 1/Λ = 0.006 + 0.173024 + 0.006 = 0.185024; hi = 3.6 + 4.4 = 8;
// qi = [(A1 + A2)/23 + A2/Λ] / [1/23 + 1/8 + 1/Λ] = 0.100456, g = 0.696025;
// τv = 0.8813²/(1 − 0.0786²) = 0.781518.
TEST(SolarGain, En410ClearDoubleWorkedByHand) {
    const UnitResults results = EvaluateUnit(ClearDouble());
    const SolarResults& solar = *results.solar;
    EXPECT_NEAR(*solar.optics.solarTransmittance, 0.595569, 5e-7);
    EXPECT_NEAR((*solar.optics.absorptance)[0], 0.168224, 5e-7);
    EXPECT_NEAR((*solar.optics.absorptance)[1], 0.123400, 5e-7);
    EXPECT_NEAR(solar.makeUp[GEn410].secondaryHeatTransfer, 0.100456, 5e-7);
    EXPECT_NEAR(solar.value[GEn410], 0.696025, 5e-7);
    EXPECT_NEAR(*solar.optics.lightTransmittance, 0.781518, 5e-7);
}

TEST(SolarGain, EachRatingHasNoValueWhereItsFamilyHasNone) {
    GlazingUnit sf6 = ClearDouble();
    sf6.GasType[0] = SF6;
    GlazingUnit tilted = ClearDouble();
    tilted.Tilt = 30.0;
    const SolarResults gas = *EvaluateUnit(sf6).solar;
    EXPECT_TRUE(gas.HasValue(GEn410));
    for (const int rating : {GJgjT151, GIso15099, ShgcNfrc200}) {
        EXPECT_EQ(
            gas.noValueReason[rating],
            "ISO 15099 gives no gas properties for SF6; ISO 15099 未给出六氟化硫（SF6）的气体物性");
    }
    EXPECT_FALSE(gas.HasShadingCoefficient());
    const UnitResults slope = EvaluateUnit(tilted);
    EXPECT_EQ(slope.solar->noValueReason[GEn410], slope.noValueReason[En673]);
    EXPECT_TRUE(slope.solar->HasValue(GJgjT151));
}

TEST(SolarGain, DetailedValuesAndShadingCoefficientOfTheClearDouble) {
    const SolarResults solar = *EvaluateUnit(ClearDouble()).solar;
    for (int rating = 0; rating < kSolarRatingCount; ++rating) {
        SCOPED_TRACE(kSolarRatingNames[rating]);
        ASSERT_TRUE(solar.HasValue(rating)) << solar.noValueReason[rating];
        // A clear double passes about 0.7 of the sun; the ratings differ by their films only.
        EXPECT_GT(solar.value[rating], 0.69);
        EXPECT_LT(solar.value[rating], 0.74);
    }
    EXPECT_EQ(solar.shadingCoefficient, solar.value[GJgjT151] / 0.87);
    // A weaker outdoor film keeps more of the absorbed heat in: ISO 15099's 8 against 16.
    EXPECT_GT(solar.value[GIso15099], solar.value[GJgjT151]);
}

TEST(SolarGain, WithoutOpticalDataEveryRatingSaysWhichPaneLacksThem) {
    GlazingUnit unit;
    Apply({{6, 6}, {12, Air, 100}, {1}}, unit);
    unit.SolarWanted = true;
    const SolarResults solar = *EvaluateUnit(unit).solar;
    for (int rating = 0; rating < kSolarRatingCount; ++rating) {
        EXPECT_EQ(solar.noValueReason[rating],
                  "pane 1 is coated: give its optical data from the maker's data sheet"
                  "; 第 1 片玻璃有镀膜：请按厂家数据表给出其光学数据");
        EXPECT_TRUE(std::isnan(solar.value[rating]));
    }
    EXPECT_FALSE(solar.HasShadingCoefficient());
}

TEST(SolarGain, InterleavedUnitsGiveTheSameBitsAsEachAlone) {
    std::vector<GlazingUnit> units = {ClearDouble(), PublishedNfrcDouble(), ClearDouble()};
    Apply({{4, 4, 4}, {16, Argon, 90}, {}}, units[2]);
    units[2].SolarWanted = true;
    std::vector<UnitResults> together(units.size());
    EvaluateUnits(units, together);
    for (std::size_t i = 0; i < units.size(); ++i) {
        const UnitResults alone = EvaluateUnit(units[i]);
        for (int rating = 0; rating < kSolarRatingCount; ++rating) {
            EXPECT_EQ(std::memcmp(&alone.solar->value[rating], &together[i].solar->value[rating],
                                  sizeof(double)),
                      0);
        }
    }
}

}  // namespace
