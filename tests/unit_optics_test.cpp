// The panes' optical data a unit is computed with and the unit's optics from them: the generic
// clear float, the reasons a unit has none, and the multiple reflections between the panes
// against EN 410's closed forms and a flux balance.
#include "calc/unit_optics.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "calc/unit_solar_optics.h"
#include "model/clear_float_optics.h"

namespace {

// Absolute tolerance for fractions between 0 and 1. It leaves room for rounding over a chain of
// double operations, while a slip in the fourth decimal of a table value is still far outside it.
constexpr double kTight = 1e-12;

TEST(ClearFloatOptics, TakesTheTableRowsAndIsLinearBetweenThem) {
    struct Case {
        double mm;
        double tauE, rhoE, tauV, rhoV;
    };
    // The 2, 6 and 25 mm cases are table rows, the others lie between rows. 6.5 mm is the mean of
    // its neighbours: (0.7698 + 0.7496) / 2 = 0.7597. 24.25 mm goes a quarter of the way from the
    // 24 mm row to the 25 mm one: 0.5089 - 0.25 * 0.0098 = 0.50645. Unequal weights show a swap of
    // the two rows, which the midpoint would hide.
    const Case cases[] = {
        {2.0, 0.8613, 0.0772, 0.9058, 0.0806},
        {6.0, 0.7698, 0.0707, 0.8813, 0.0786},
        {6.5, (0.7698 + 0.7496) / 2, (0.0707 + 0.0694) / 2, (0.8813 + 0.8753) / 2,
         (0.0786 + 0.0781) / 2},
        {24.25, 0.5089 + 0.25 * (0.4991 - 0.5089), 0.0571 + 0.25 * (0.0567 - 0.0571),
         0.7800 + 0.25 * (0.7748 - 0.7800), 0.0709 + 0.25 * (0.0705 - 0.0709)},
        {25.0, 0.4991, 0.0567, 0.7748, 0.0705},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mm);
        const std::optional<PaneOptics> optics = ClearFloatOptics(c.mm);
        ASSERT_TRUE(optics);
        EXPECT_NEAR(optics->solarTransmittance, c.tauE, kTight);
        EXPECT_NEAR(optics->solarReflectance, c.rhoE, kTight);
        // Compared exactly: uncoated glass reflects alike on both faces, so the back value must be
        // the front value itself and not a second interpolation.
        EXPECT_EQ(optics->solarReflectanceBack, optics->solarReflectance);
        EXPECT_NEAR(optics->lightTransmittance, c.tauV, kTight);
        EXPECT_NEAR(optics->lightReflectance, c.rhoV, kTight);
        EXPECT_EQ(optics->lightReflectanceBack, optics->lightReflectance);
    }
}

// Both limits belong to the range, as the 25 mm case above shows, so the nearest refused values
// are 1.99 and 25.01. 1e300 fits no integer type: turning it into a row number before testing the
// range would be undefined behaviour.
TEST(ClearFloatOptics, HasNothingOutsideTwoToTwentyFiveMillimetres) {
    for (const double mm : {1.99, 25.01, 0.0, -3.0, 1e300}) {
        EXPECT_FALSE(ClearFloatOptics(mm)) << mm;
    }
}

// Two 6 mm panes with a coating on surface index 1, which is face 2 counted from outdoors and
// belongs to pane 1. Pane 1 therefore has no optical data until a test removes the coating or
// supplies some.
GlazingUnit DefaultUnit() {
    GlazingUnit unit;
    LoadDefaults(unit);
    return unit;
}

TEST(PaneOpticalData, NamesThePaneThatHasNone) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*change)(GlazingUnit&);
        const char* reason;
    };
    const Case cases[] = {
        {"coated face 2", [](GlazingUnit&) {},
         "pane 1 is coated: give its optical data from the maker's data sheet"
         "; 第 1 片玻璃有镀膜：请按厂家数据表给出其光学数据"},
        {"laminated",
         [](GlazingUnit& unit) {
             // The coating has to go first. Otherwise pane 1 would be the one named and the
             // laminate in pane 2 would not be reached.
             unit.SurfaceEmissivity[1] = kClearGlassEmissivity;
             Laminate laminate;
             laminate.InterlayerCount = 1;
             laminate.GlassPlyThickness[0] = laminate.GlassPlyThickness[1] = 4.0;
             laminate.InterlayerThickness[0] = 0.76;
             // Pane indices count from 0 here and from 1 in the message, so index 1 is reported as
             // pane 2.
             SetLaminatedPane(unit, 1, laminate);
         },
         "pane 2 is laminated: give its optical data from the maker's data sheet"
         "; 第 2 片玻璃为夹层玻璃：请按厂家数据表给出其光学数据"},
        {"too thick",
         [](GlazingUnit& unit) {
             unit.SurfaceEmissivity[1] = kClearGlassEmissivity;
             unit.GlassThickness[1] = 30.0;
         },
         "pane 2 is clear glass outside the built-in 2 to 25 mm: give its optical data from "
         "the maker's data sheet; 第 2 片玻璃为透明玻璃，厚度超出内置数据的 2 至 25 "
         "mm：请按厂家数据表给出其"
         "光学数据"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GlazingUnit unit = DefaultUnit();
        c.change(unit);
        const UnitOpticsFigures figures = UnitOpticsOf(unit);
        // The whole text is compared, both languages included, so a change of wording has to be
        // made here too.
        EXPECT_EQ(figures.missingPaneData, c.reason);
        EXPECT_FALSE(figures.HasSolar());
        EXPECT_FALSE(figures.lightTransmittance);
    }
}

TEST(PaneOpticalData, OwnDataStandForACoatingAndOverTheBuiltInGlass) {
    GlazingUnit unit = DefaultUnit();
    const PaneOptics lowE{0.42, 0.33, 0.28, 0.70, 0.06, 0.05};
    // The data are given for the coated pane only. Pane 2 still takes the built-in 6 mm glass,
    // which the two builtInClearFloat flags tell apart.
    unit.PaneOpticalData[0] = lowE;
    const UnitOpticsFigures figures = UnitOpticsOf(unit);
    ASSERT_TRUE(figures.missingPaneData.empty()) << figures.missingPaneData;
    EXPECT_FALSE(figures.builtInClearFloat[0]);
    EXPECT_TRUE(figures.builtInClearFloat[1]);
    const PaneOptics clear = *ClearFloatOptics(6.0);
    // The two faces that look into the gap are the back of pane 1 and the front of pane 2. With
    // these numbers d = 1 - 0.28 * 0.0707 = 0.9802, and the unit transmits 0.42 * 0.7698 / 0.9802,
    // about 0.330.
    const double d = 1.0 - lowE.solarReflectanceBack * clear.solarReflectance;
    EXPECT_NEAR(*figures.solarTransmittance, lowE.solarTransmittance * clear.solarTransmittance / d,
                kTight);
}

TEST(PaneOpticalData, TheMakersUnitFiguresReplaceTheComputedSolarOnes) {
    GlazingUnit unit = DefaultUnit();  // coated, so the light values stay unknown
    unit.MakerSolarFigures = UnitSolarFigures{0.38, {0.31, 0.04}};
    const UnitOpticsFigures figures = UnitOpticsOf(unit);
    ASSERT_TRUE(figures.HasSolar());
    EXPECT_TRUE(figures.makerFigures);
    EXPECT_EQ(*figures.solarTransmittance, 0.38);
    EXPECT_EQ((*figures.absorptance)[0], 0.31);
    EXPECT_EQ((*figures.absorptance)[1], 0.04);
    // The maker gives no reflectance, so it is what remains of the incident energy: 1 - 0.38 -
    // 0.31 - 0.04 = 0.27. The given figures above are compared exactly because they are passed on,
    // not computed.
    EXPECT_NEAR(*figures.solarReflectance, 1.0 - 0.38 - 0.31 - 0.04, kTight);
    EXPECT_FALSE(figures.lightTransmittance);
    // The reason stays filled because the coated pane still has no data of its own. A reason alone
    // therefore does not mean that the solar figures are absent; HasSolar tells that.
    EXPECT_FALSE(figures.missingPaneData.empty());
}

// Panes with every value different, so that a front and back mixed up shows.
constexpr BandOptics kOuter{0.42, 0.31, 0.24};
constexpr BandOptics kMiddle{0.77, 0.07, 0.09};
constexpr BandOptics kInner{0.61, 0.12, 0.18};
constexpr BandOptics kFourth{0.83, 0.08, 0.06};

double Absorbed(const BandOptics& p) {
    return 1.0 - p.transmittance - p.reflectance;
}
// Radiation reaching the back meets the back reflectance but the same transmittance, since a pane
// transmits equally in both directions.
double AbsorbedBack(const BandOptics& p) {
    return 1.0 - p.transmittance - p.reflectanceBack;
}

TEST(UnitOptics, DoubleGlazingIsEn410sClosedForm) {
    const BandOptics& p1 = kOuter;
    const BandOptics& p2 = kInner;
    const std::array<BandOptics, 2> panes = {p1, p2};
    const StackOptics stack = CombinePanes(panes);
    // Each round trip in the gap multiplies the flux by r = ρ'1·ρ2, and the series 1 + r + r² +
    // ... sums to 1 / (1 - r). Every term below that involves the gap is divided by this d.
    const double d = 1.0 - p1.reflectanceBack * p2.reflectance;
    EXPECT_NEAR(stack.transmittance, p1.transmittance * p2.transmittance / d, kTight);
    EXPECT_NEAR(stack.reflectance,
                p1.reflectance + p1.transmittance * p1.transmittance * p2.reflectance / d, kTight);
    EXPECT_NEAR(stack.reflectanceBack,
                p2.reflectanceBack + p2.transmittance * p2.transmittance * p1.reflectanceBack / d,
                kTight);
    // Pane 1 absorbs twice: from the incident beam on its front, and from what pane 2 sends back
    // onto its back.
    EXPECT_NEAR(stack.absorptance[0],
                Absorbed(p1) + AbsorbedBack(p1) * p1.transmittance * p2.reflectance / d, kTight);
    EXPECT_NEAR(stack.absorptance[1], Absorbed(p2) * p1.transmittance / d, kTight);
}

TEST(UnitOptics, TripleGlazingIsEn410sClosedForm) {
    const BandOptics& p1 = kOuter;
    const BandOptics& p2 = kMiddle;
    const BandOptics& p3 = kInner;
    const std::array<BandOptics, 3> panes = {p1, p2, p3};
    const StackOptics stack = CombinePanes(panes);
    const double t1 = p1.transmittance, t2 = p2.transmittance, t3 = p3.transmittance;
    // The first product treats the two gaps as separate loops; the subtracted term is the loop
    // between panes 1 and 3 through pane 2, crossed twice. As a check, a middle pane with t2 = 1
    // and no reflection leaves 1 - ρ'1·ρ3, the double glazing form.
    const double d =
        (1.0 - p1.reflectanceBack * p2.reflectance) * (1.0 - p2.reflectanceBack * p3.reflectance) -
        t2 * t2 * p1.reflectanceBack * p3.reflectance;
    EXPECT_NEAR(stack.transmittance, t1 * t2 * t3 / d, kTight);
    EXPECT_NEAR(
        stack.reflectance,
        p1.reflectance + (t1 * t1 * p2.reflectance * (1.0 - p2.reflectanceBack * p3.reflectance) +
                          t1 * t1 * t2 * t2 * p3.reflectance) /
                             d,
        kTight);
    EXPECT_NEAR(stack.absorptance[0],
                Absorbed(p1) + (t1 * AbsorbedBack(p1) * p2.reflectance *
                                    (1.0 - p2.reflectanceBack * p3.reflectance) +
                                t1 * t2 * t2 * AbsorbedBack(p1) * p3.reflectance) /
                                   d,
                kTight);
    // The middle pane is lit from both sides: first the flux on its front, then the part that
    // passed it and came back from pane 3.
    EXPECT_NEAR(stack.absorptance[1],
                (t1 * Absorbed(p2) * (1.0 - p2.reflectanceBack * p3.reflectance) +
                 t1 * t2 * AbsorbedBack(p2) * p3.reflectance) /
                    d,
                kTight);
    EXPECT_NEAR(stack.absorptance[2], t1 * t2 * Absorbed(p3) / d, kTight);
}

// Four panes: the fluxes between them worked out by repeating the balance of every gap
// (a1 = 1, b4 = 0, ak = τk−1·ak−1 + ρ'k−1·bk−1, bk = τk+1·bk+1 + ρk+1·ak+1) until it stands.
TEST(UnitOptics, FourPanesBalanceTheFluxesBetweenThem) {
    const std::array<BandOptics, 4> p = {kOuter, kMiddle, kInner, kFourth};
    // With indices from 0, a[k] falls on the front of pane k and b[k] on its back. a[0] is the
    // unit incident flux and b[3] stays 0 because nothing comes from indoors; the loops write
    // neither.
    std::array<double, 4> a = {1.0, 0.0, 0.0, 0.0};
    std::array<double, 4> b = {};
    // There is no convergence test. The reflectance products in each loop are far below 1, so the
    // error shrinks every round and is gone long before the last.
    for (int round = 0; round < 2000; ++round) {
        for (int k = 1; k < 4; ++k) {
            a[k] = p[k - 1].transmittance * a[k - 1] + p[k - 1].reflectanceBack * b[k - 1];
        }
        // Runs from indoors outwards so that b[k] uses the b[k + 1] just updated, as the loop
        // above does for a in the other direction.
        for (int k = 2; k >= 0; --k) {
            b[k] = p[k + 1].transmittance * b[k + 1] + p[k + 1].reflectance * a[k + 1];
        }
    }
    const StackOptics stack = CombinePanes(p);
    double total = stack.transmittance + stack.reflectance;
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(stack.absorptance[k], a[k] * Absorbed(p[k]) + b[k] * AbsorbedBack(p[k]),
                    kTight);
        total += stack.absorptance[k];
    }
    EXPECT_NEAR(stack.transmittance, p[3].transmittance * a[3], kTight);
    EXPECT_NEAR(stack.reflectance, p[0].reflectance + p[0].transmittance * b[0], kTight);
    // Energy balance: what is transmitted, reflected and absorbed in the four panes must add up to
    // the incident flux.
    EXPECT_NEAR(total, 1.0, kTight);
}

// With no gap there is nothing to combine, so the pane's values must come through unchanged and
// are compared exactly. Only the absorptance is a difference, hence the tolerance.
TEST(UnitOptics, OnePaneIsItself) {
    const std::array<BandOptics, 1> panes = {kOuter};
    const StackOptics stack = CombinePanes(panes);
    EXPECT_EQ(stack.transmittance, kOuter.transmittance);
    EXPECT_EQ(stack.reflectance, kOuter.reflectance);
    EXPECT_EQ(stack.reflectanceBack, kOuter.reflectanceBack);
    EXPECT_NEAR(stack.absorptance[0], Absorbed(kOuter), kTight);
}

}  // namespace
