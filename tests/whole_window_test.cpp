// The whole window's geometry and U, against figures worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "calc/unit_evaluation.h"
#include "calc/whole_window_u.h"

namespace {

constexpr std::size_t kUw = 0;  // Uw EN ISO 10077-1, from EN 673
constexpr std::size_t kK = 1;   // K JGJ/T 151, from JGJ/T 151

WholeWindow Window(double widthMm, double heightMm, FrameFaceWidths frame, double psi) {
    WholeWindow window;
    window.widthMm = widthMm;
    window.heightMm = heightMm;
    window.frame = frame;
    window.frameU_W_m2K = 0.96;
    window.edgePsi_W_mK = psi;
    return window;
}

std::array<double, kStandardCount> GlazingU(double en673, double jgj151) {
    std::array<double, kStandardCount> u{};
    u[En673] = en673;
    u[JgjT151] = jgj151;
    return u;
}

// 1230 x 1480 mm, a 132 mm frame all round: one field of 966 x 1216 mm.
//   Ag = 0.966 · 1.216 = 1.174656 m², Af = 1.23 · 1.48 − Ag = 0.645744 m²,
//   lg = 2 · (0.966 + 1.216) = 4.364 m;
//   Uw = (1.174656 · 0.6 + 0.645744 · 0.96 + 4.364 · ψ) / 1.8204
//      = 0.727702 for ψ = 0 and 0.871538 for ψ = 0.06.
TEST(WholeWindow, WorkedExampleOneField) {
    for (const auto& [psi, uw] : {std::pair{0.0, 0.727702}, std::pair{0.06, 0.871538}}) {
        const WholeWindowResults results =
            EvaluateWholeWindow(Window(1230, 1480, {132, 132, 132, 132}, psi), GlazingU(0.6, 0.6));
        const WindowGeometry& g = results.geometry;
        EXPECT_NEAR(g.glassArea_m2, 1.174656, 1e-12);
        EXPECT_NEAR(g.frameArea_m2, 0.645744, 1e-12);
        EXPECT_NEAR(g.glassPerimeter_m, 4.364, 1e-12);
        EXPECT_NEAR(g.frameFraction, 0.645744 / 1.8204, 1e-12);
        EXPECT_NEAR(results.u[kUw], uw, 5e-7) << "psi " << psi;
        EXPECT_NEAR(results.u[kK], uw, 5e-7) << "psi " << psi;
    }
}

// Frames of 90 mm at the sides and top and 120 mm at the bottom, one mullion and one transom
// of 80 mm: four fields of (1230 − 180 − 80)/2 = 485 by (1480 − 210 − 80)/2 = 595 mm.
//   Ag = 4 · 0.485 · 0.595 = 1.1543 m², Af = 1.8204 − 1.1543 = 0.6661 m²,
//   lg = 4 · 2 · (0.485 + 0.595) = 8.64 m;
//   with Ug 1.1 (EN 673) and 1.3 (JGJ/T 151), Uf 0.96, ψ 0.06:
//   Uw = (1.26973 + 0.639456 + 0.5184) / 1.8204 = 2.427586 / 1.8204 = 1.333545 and
//   K  = (1.50059 + 0.639456 + 0.5184) / 1.8204 = 2.658446 / 1.8204 = 1.460364.
TEST(WholeWindow, WorkedExampleMullionTransomAndUnevenFrame) {
    WholeWindow window = Window(1230, 1480, {90, 90, 90, 120}, 0.06);
    window.mullions = 1;
    window.transoms = 1;
    window.barMm = 80;
    const WholeWindowResults results = EvaluateWholeWindow(window, GlazingU(1.1, 1.3));
    const WindowGeometry& g = results.geometry;
    EXPECT_NEAR(g.fieldWidthMm, 485, 1e-12);
    EXPECT_NEAR(g.fieldHeightMm, 595, 1e-12);
    EXPECT_NEAR(g.glassArea_m2, 1.1543, 1e-12);
    EXPECT_NEAR(g.frameArea_m2, 0.6661, 1e-12);
    EXPECT_NEAR(g.glassPerimeter_m, 8.64, 1e-12);
    EXPECT_NEAR(results.u[kUw], 1.333545, 5e-7);
    EXPECT_NEAR(results.u[kK], 1.460364, 5e-7);

    // Each side counts where it is: the uneven frame turned round gives the same areas.
    window.frame = {120, 90, 90, 90};
    std::swap(window.widthMm, window.heightMm);
    const WindowGeometry turned = EvaluateWholeWindow(window, GlazingU(1.1, 1.3)).geometry;
    EXPECT_NEAR(turned.glassArea_m2, 1.1543, 1e-12);
    EXPECT_NEAR(turned.glassPerimeter_m, 8.64, 1e-12);
}

TEST(WholeWindow, MissingGlazingValueLeavesItsResultWithout) {
    const WholeWindowResults results =
        EvaluateWholeWindow(Window(1230, 1480, {132, 132, 132, 132}, 0.06),
                            GlazingU(std::numeric_limits<double>::quiet_NaN(), 0.6));
    EXPECT_TRUE(std::isnan(results.u[kUw]));
    EXPECT_NEAR(results.u[kK], 0.871538, 5e-7);
}

// The evaluation takes each result's glazing value from the unit's own, at the unit's tilt.
TEST(WholeWindow, EvaluationUsesTheUnitsValues) {
    GlazingUnit unit;
    LoadDefaults(unit);
    unit.Window = Window(1230, 1480, {132, 132, 132, 132}, 0.06);
    for (const double tilt : {90.0, 20.0}) {
        unit.Tilt = tilt;
        const UnitResults results = EvaluateUnit(unit);
        ASSERT_TRUE(results.window);
        const WholeWindowResults expected = EvaluateWholeWindow(*unit.Window, results.uValue);
        for (std::size_t i = 0; i < kWholeWindowMethods.size(); ++i) {
            if (std::isnan(expected.u[i])) {
                EXPECT_TRUE(std::isnan(results.window->u[i]));
                EXPECT_FALSE(results.HasValue(kWholeWindowMethods[i].glazing));
            } else {
                EXPECT_EQ(results.window->u[i], expected.u[i]);
            }
        }
    }
    EXPECT_TRUE(std::isnan(EvaluateUnit(unit).window->u[kUw])) << "EN 673 has no value at 20°";
    unit.Window.reset();
    EXPECT_FALSE(EvaluateUnit(unit).window);
}

// The same window with a glazing of τv 0.78 and g 0.70, the frame absorbing half the sun:
//   τv,w = 1.174656 · 0.78 / 1.8204 = 0.503313,
//   gf = 0.5 · 0.96 / 16 = 0.03, gw = (1.174656 · 0.70 + 0.645744 · 0.03) / 1.8204 = 0.462333.
TEST(WholeWindow, LightTransmittanceAndSolarFactorByArea) {
    WholeWindow window = Window(1230, 1480, {132, 132, 132, 132}, 0.06);
    window.frameSolarAbsorptance = 0.5;
    const WholeWindowSolar solar =
        EvaluateWholeWindowSolar(window, GeometryOf(window), 0.78, "", 0.70, "");
    EXPECT_NEAR(solar.lightTransmittance, 0.503313, 5e-7);
    EXPECT_NEAR(solar.solarFactor, 0.462333, 5e-7);
    window.frameSolarAbsorptance.reset();
    const WholeWindowSolar opaque = EvaluateWholeWindowSolar(
        window, GeometryOf(window), std::numeric_limits<double>::quiet_NaN(), "pane 1 is coated",
        0.70, "");
    EXPECT_TRUE(std::isnan(opaque.lightTransmittance));
    EXPECT_EQ(opaque.lightReason, "pane 1 is coated");
    EXPECT_TRUE(std::isnan(opaque.solarFactor));
    EXPECT_EQ(opaque.solarFactorReason,
              "the frame's solar absorptance is not given; 未给出窗框的太阳能吸收率");
}

}  // namespace
