// Sloped units, the computed indoor film and the user's own conditions. The pinned figures and
// their inputs are in worked/worked_figures.json; worked/detailed_sweep.py works each one out again
// from the laws, independently of this code (ctest worked_figures), and the short cases are
// worked by hand in the comments.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/cavity_convection.h"
#include "calc/computability.h"
#include "calc/indoor_convection.h"
#include "calc/result_make_up.h"
#include "calc/unit_evaluation.h"
#include "case_name.h"
#include "gas/portable_math.h"
#include "unit_builder.h"
#include "worked_figures.h"

namespace {

using case_listing::operator<<;

// Checks tilt and indoor film in three stages, from single formulas up to whole evaluations. The
// first tests call the gas-space and indoor-face laws directly with Rayleigh numbers, temperatures
// and angles in degrees. SlopedUnits then puts a layout, tilt, film mode and optional conditions
// on a fresh UValueEngine and compares U and the sweep count. The remaining tests go through
// EvaluateUnit, which returns either results, with NaN where a standard has none, or an error for
// the unit. Expected figures are constants in the rows, so a deliberate change to a law needs them
// worked anew.
constexpr double kU4 = 5e-5;
// Height over width of the gas space: a height of 1 m over 12 mm gives 83.33.
constexpr double kAspect12mm = 1.0 / 0.012;

// Rows of the cavity law at the edges of its angle ranges. By hand, e.g. at 0° and Ra 3000:
// Ra·cos θ = 3000, 1 − 1708/3000 = 0.43067, sin 0 = 0, (3000/5830)^(1/3) < 1, so
// Nu = 1 + 1.44 · 0.43067 = 1.62016; at 180° sin θ is 0 and Nu is 1 whatever Ra.
struct CavityAngleCase {
    std::string name;
    double rayleigh;
    double angle;
    double nusselt;
};

// The plain TESTs of the same name do not use this fixture. GoogleTest registers these rows as
// Edges/CavityAngleLaw, so the two groups stay apart.
class CavityAngleLaw : public testing::TestWithParam<CavityAngleCase> {};

TEST_P(CavityAngleLaw, GivesTheRangesFigure) {
    const CavityAngleCase& c = GetParam();
    // The tolerance is absolute and tight, yet the short figure 1.62016 still passes, because 1 +
    // 1.44 · (1 − 1708/3000) is exactly that.
    EXPECT_NEAR(TiltedCavityNusselt(c.rayleigh, kAspect12mm, c.angle), c.nusselt, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Edges, CavityAngleLaw,
                         testing::ValuesIn(worked_figures::Table<CavityAngleCase>(
                             "cavity_angle",
                             [](const auto& row) {
                                 return CavityAngleCase{row.at("name"), row.at("rayleigh"),
                                                        row.at("angle"), row.at("nusselt")};
                             })),
                         [](const auto& info) { return info.param.name; });

TEST(CavityAngleLaw, UprightIsTheVerticalLawExactlyAndStillGasIsOneAtEveryAngle) {
    for (const double rayleigh : {0.0, 1e-300, 500.0, 7206.0, 3e4, 2e5}) {
        // Equality and not nearness: an upright unit has to give the same bits as the vertical
        // law, so even a rounding difference from interpolating or from the sine of 90° fails
        // here.
        EXPECT_EQ(TiltedCavityNusselt(rayleigh, kAspect12mm, 90.0),
                  CavityNusselt(rayleigh, kAspect12mm));
    }
    // Ra·cos θ = 0 (and tiny Ra, where 1708/(Ra·cos θ) would overflow) is still gas.
    for (const double angle : {0.0, 30.0, 59.999, 60.0, 75.0, 90.0, 120.0, 180.0}) {
        // The two tiny values lie on either side of the overflow: 1708/1e-300 is about 1.7e303 and
        // still fits a double, while 1708/1e-310 would be 1.7e313 and becomes infinite.
        for (const double rayleigh : {0.0, 1e-310, 1e-300}) {
            const double nusselt = TiltedCavityNusselt(rayleigh, kAspect12mm, angle);
            EXPECT_NEAR(nusselt, 1.0, 1e-12) << angle << " " << rayleigh;
        }
        // Huge Ra stays a number (or infinity the solve refuses), never NaN.
        EXPECT_FALSE(std::isnan(TiltedCavityNusselt(1e300, kAspect12mm, angle))) << angle;
    }
}

TEST(AngleFunctions, AgreeWithTheLibraryToTheLastBitOrTwo) {
    const double radiansPerDegree = std::acos(-1.0) / 180.0;
    // The step of 0.125 is exact in binary, so the 1441 angles carry no accumulated error and the
    // loop meets 0, 90 and 180 exactly.
    for (double degrees = 0.0; degrees <= 180.0; degrees += 0.125) {
        EXPECT_NEAR(SineOfDegrees(degrees), std::sin(degrees * radiansPerDegree), 4e-16) << degrees;
        EXPECT_NEAR(CosineOfDegrees(degrees), std::cos(degrees * radiansPerDegree), 4e-16)
            << degrees;
    }
    // The library's own sine of a rounded π is about 1.2e-16, and its cosine of π/2 about 6e-17.
    // The right angles must come out exact here, so that terms meant to vanish at them do vanish.
    EXPECT_EQ(SineOfDegrees(0.0), 0.0);
    EXPECT_EQ(SineOfDegrees(90.0), 1.0);
    EXPECT_EQ(SineOfDegrees(180.0), 0.0);
    EXPECT_EQ(CosineOfDegrees(0.0), 1.0);
    EXPECT_EQ(CosineOfDegrees(90.0), 0.0);
    EXPECT_EQ(CosineOfDegrees(180.0), -1.0);
}

TEST(CavityAngleLaw, FlipsWhenHeatFlowsInwards) {
    // The first temperature is that of the indoor side and the second that of the outdoor side.
    // When the outdoor side is warmer the angle becomes 180 − tilt, so 20° turns into 160° and an
    // upright gap stays at 90°.
    EXPECT_EQ(CavityAngle(20.0, 290.0, 270.0), 20.0);   // winter: outwards, as the tilt
    EXPECT_EQ(CavityAngle(20.0, 300.0, 310.0), 160.0);  // summer: a layer heated from above
    EXPECT_EQ(CavityAngle(90.0, 300.0, 310.0), 90.0);
}

TEST(SimplifiedCavityLaw, TabulatesThreePositionsOnly) {
    // The law comes back as a pointer that is null for a tilt without tabulated figures, so a
    // caller has to test it before reading the coefficient or exponent.
    ASSERT_NE(SimplifiedCavityLaw(90.0), nullptr);
    EXPECT_EQ(SimplifiedCavityLaw(90.0)->coefficient, 0.035);
    EXPECT_EQ(SimplifiedCavityLaw(45.0)->exponent, 0.31);
    EXPECT_EQ(SimplifiedCavityLaw(0.0)->coefficient, 0.16);
    // 44.999 and 89.9 show that the tilt must match a position exactly: nothing is rounded to the
    // nearest one or interpolated between two.
    for (const double tilt : {20.0, 44.999, 60.0, 89.9, 135.0, 180.0}) {
        EXPECT_EQ(SimplifiedCavityLaw(tilt), nullptr) << tilt;
    }
}

// The indoor face's law. Ra_c at 20° is 2.5e5·(e^14.4/sin 20°)^(1/5) = 5.5195e6: below it
// 0.56·(1e6 · 0.34202)^(1/4) = 13.5426; above it 0.13·(1e9^(1/3) − Ra_c^(1/3)) +
// 0.56·(Ra_c · 0.34202)^(1/4) = 107.03 + 20.76 = 127.783. At 90° Ra_c is 1.0627e11.
struct IndoorFaceCase {
    std::string name;
    double rayleigh;
    double angle;
    double nusselt;
};

class IndoorFaceLaw : public testing::TestWithParam<IndoorFaceCase> {};

TEST_P(IndoorFaceLaw, GivesTheRangesFigure) {
    const IndoorFaceCase& c = GetParam();
    // The tolerance is relative because the figures run from 13.5 to 1004.
    EXPECT_NEAR(IndoorFaceNusselt(c.rayleigh, c.angle), c.nusselt, 1e-9 * c.nusselt);
}

INSTANTIATE_TEST_SUITE_P(Ranges, IndoorFaceLaw,
                         testing::ValuesIn(worked_figures::Table<IndoorFaceCase>(
                             "indoor_face",
                             [](const auto& row) {
                                 return IndoorFaceCase{row.at("name"), row.at("rayleigh"),
                                                       row.at("angle"), row.at("nusselt")};
                             })),
                         [](const auto& info) { return info.param.name; });

TEST(IndoorFaceLaw, IsContinuousAtTheCriticalRayleighNumber) {
    const double sine = std::sin(20.0 * std::acos(-1.0) / 180.0);
    // Rebuilds Ra_c from its formula, 0.72 · 20 being the exponent 14.4, so that the two calls
    // below fall on different branches only one part in 1e12 from the boundary. There the
    // cube-root difference is zero and both branches give about 20.76.
    const double critical = 2.5e5 * std::pow(std::exp(0.72 * 20.0) / sine, 0.2);
    EXPECT_NEAR(IndoorFaceNusselt(critical * (1 - 1e-12), 20.0),
                IndoorFaceNusselt(critical * (1 + 1e-12), 20.0), 1e-6);
}

TEST(ComputedIndoorFilm, FromTheGlassAndTheRoomAir) {
    // Glass at 285 K in a room at 293.15 K, upright and at 20°; warmer glass at 20° faces down
    // onto cooler air: the law of 160°.
    for (const nlohmann::json& row : worked_figures::Figures().at("computed_indoor_film")) {
        EXPECT_NEAR(ComputedIndoorConvectiveCoefficient(row.at("glass_K"), row.at("room_K"),
                                                        row.at("tilt")),
                    row.at("coefficient").get<double>(), 1e-12)
            << row.at("name");
    }
    EXPECT_EQ(ComputedIndoorAngle(20.0, 300.0, 293.15), 160.0);
    EXPECT_EQ(ComputedIndoorAngle(20.0, 293.15, 293.15), 20.0);
    // Nothing drives the air when the glass is at the room's temperature (every solve starts so).
    for (const double tilt : {0.0, 20.0, 90.0, 150.0, 180.0}) {
        EXPECT_EQ(ComputedIndoorConvectiveCoefficient(293.15, 293.15, tilt), 0.0) << tilt;
    }
}

// Whole solves from zero radiosities against the independently worked sweeps.
struct SlopedCase {
    std::string name;
    UnitLayout unit;
    StandardId standard;  // Iso15099 etc.; ignored where `custom` is set
    double tilt;
    // Film mode for the standards. Custom conditions carry their own: custom_20 and
    // custom_20_computed both have Standard here and still differ, 1.8698 against 1.8277.
    IndoorFilm film;
    // Empty means that `standard` is solved; a value sends the case to CalculateCustom.
    std::optional<CustomConditions> custom;
    double u;
    // Sweeps until the solve stopped, compared to within one.
    int sweeps;
};

const UnitLayout kArgon16 = {{6, 6}, {16, Argon, 90}, {1}};
const UnitLayout kTripleArgon12 = {{6, 6, 6}, {12, Argon, 90}, {1}};
const CustomConditions kWinterSite = {20, -10, 3.6, IndoorFilm::Standard, 20, 0.9};

CustomConditions ConditionsOf(const nlohmann::json& row) {
    const nlohmann::json& indoor = row.at("indoor_convective_W_m2K");
    const bool computed = indoor.is_string();
    return {row.at("indoor_C"),
            row.at("outdoor_C"),
            computed ? 0.0 : indoor.get<double>(),
            computed ? IndoorFilm::Computed : IndoorFilm::Standard,
            row.at("outdoor_convective_W_m2K"),
            row.at("room_emissivity")};
}

std::vector<SlopedCase> SlopedCases() {
    return worked_figures::Table<SlopedCase>("sloped", [](const nlohmann::json& row) {
        SlopedCase c{row.at("name"),
                     worked_figures::LayoutOf(row.at("unit")),
                     Iso15099,
                     row.at("tilt"),
                     IndoorFilm::Standard,
                     std::nullopt,
                     row.at("u"),
                     row.at("sweeps")};
        if (row.contains("standard"))
            c.standard = worked_figures::StandardNamed(row.at("standard"));
        if (row.contains("indoor_film")) c.film = IndoorFilm::Computed;
        if (row.contains("conditions")) c.custom = ConditionsOf(row.at("conditions"));
        return c;
    });
}

double SlopedU(const std::string& name) {
    for (const SlopedCase& c : SlopedCases()) {
        if (c.name == name) return c.u;
    }
    throw std::runtime_error("no sloped case " + name);
}

class SlopedUnits : public testing::TestWithParam<SlopedCase> {};

TEST_P(SlopedUnits, MatchTheWorkedSweeps) {
    const SlopedCase& c = GetParam();
    // A new engine for each case: radiosities left by an earlier solve would change both the
    // number of sweeps and the last digits of U.
    UValueEngine engine = EngineFor(c.unit);
    engine.Unit.Tilt = c.tilt;
    engine.Unit.IndoorFilmMode = c.film;
    engine.Unit.Custom = c.custom;
    if (c.custom) {
        engine.CalculateCustom();
    } else {
        engine.Calculate(c.standard);
    }
    // Stops here if the solve was refused, since U and the sweep count would then say nothing
    // about the law.
    ASSERT_TRUE(engine.HasValidResult());
    // 5e-5 is half a unit in the fourth decimal: 2.0979797 accepts 2.0979297 to 2.0980297.
    EXPECT_NEAR(engine.Unit.UValue, c.u, kU4);
    // One sweep either way is allowed, because rounding in the last bits can carry the stopping
    // test over its limit a sweep sooner or later.
    EXPECT_NEAR(engine.LastIteration.Sweeps, c.sweeps, 1);
}

// The default unit under ISO 15099 through every range: U falls from the roof light (heat
// rising through the gap, Nu 1.54) to the floor light (still gas, Nu 1). Under own conditions
// with indoors colder than outdoors, the roof light's gap is heated from above (Nu 1).
INSTANTIATE_TEST_SUITE_P(Cases, SlopedUnits, testing::ValuesIn(SlopedCases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace

namespace {

// Builds a unit from a layout and a tilt and leaves every other setting at its default, including
// the film mode and the absent custom conditions.
GlazingUnit UnitOf(const UnitLayout& layout, double tilt) {
    GlazingUnit unit;
    Apply(layout, unit);
    unit.Tilt = tilt;
    return unit;
}

// EN 673 of the default unit by hand: Gr·Pr = 3127.5 at ΔT 15 K; at 0° Nu = 0.16·3127.5^0.28 =
// 1.5233, hg = 1.5233 · 0.02496/0.012 = 3.1684, hr = 0.20403, so
// U = 1/(1/25 + 1/7.7 + 0.012 + 1/3.3724) = 2.0903; at 45° Nu = 0.10·3127.5^0.31 = 1.2120 and
// U = 1.8220.
struct SimplifiedTiltCase {
    std::string name;
    UnitLayout unit;
    double tilt;
    // The figure for EN 673 only. Its being NaN or not also decides whether GB/T 22476 and ISO
    // 10292 are expected to have a value.
    double en673;  // NaN: no value
};

class SimplifiedTilt : public testing::TestWithParam<SimplifiedTiltCase> {};

TEST_P(SimplifiedTilt, ValueOrReasonWithoutError) {
    const SimplifiedTiltCase& c = GetParam();
    const UnitResults results = EvaluateUnit(UnitOf(c.unit, c.tilt));
    ASSERT_TRUE(results.ok()) << results.error;
    for (const StandardId id : {GbT22476, Iso10292, En673}) {
        EXPECT_EQ(results.HasValue(id), !std::isnan(c.en673)) << kStandardNames[id];
        EXPECT_EQ(std::isnan(results.uValue[id]), std::isnan(c.en673));
    }
    if (std::isnan(c.en673)) {
        EXPECT_EQ(results.noValueReason[En673],
                  "EN 673 gives gas-space convection for 0°, 45° and 90° only; EN 673 只给出 "
                  "0°、45° 和 90° 倾角的气体间隔层对流换热");
    } else {
        EXPECT_NEAR(results.uValue[En673], c.en673, kU4);
    }
    for (const StandardId id : {JgjT151, Iso15099, Nfrc100}) {
        EXPECT_TRUE(results.HasValue(id));
        EXPECT_GT(results.uValue[id], 0.0);
    }
}

// No gas space, no convection to tabulate: the single pane keeps its value at any tilt.
INSTANTIATE_TEST_SUITE_P(Positions, SimplifiedTilt,
                         testing::ValuesIn(worked_figures::Table<SimplifiedTiltCase>(
                             "simplified_tilt",
                             [](const nlohmann::json& row) {
                                 const nlohmann::json& en673 = row.at("en673");
                                 return SimplifiedTiltCase{
                                     row.at("name"), worked_figures::LayoutOf(row.at("unit")),
                                     row.at("tilt"),
                                     en673.is_null() ? std::numeric_limits<double>::quiet_NaN()
                                                     : en673.get<double>()};
                             })),
                         [](const auto& info) { return info.param.name; });

TEST(CustomConditions, ComeAfterTheSixWithoutChangingThem) {
    for (const double tilt : {90.0, 20.0}) {
        GlazingUnit unit = UnitOf(kArgon16, tilt);
        const UnitResults without = EvaluateUnit(unit, ResultDetail::WithMakeUp);
        unit.Custom = kWinterSite;
        const UnitResults with = EvaluateUnit(unit, ResultDetail::WithMakeUp);
        ASSERT_TRUE(with.ok()) << with.error;
        for (int id = 0; id < kStandardCount; ++id) {
            EXPECT_EQ(std::isnan(with.uValue[id]), std::isnan(without.uValue[id]));
            if (!std::isnan(with.uValue[id])) {
                EXPECT_EQ(with.uValue[id], without.uValue[id]);
            }
        }
        EXPECT_FALSE(without.custom);
        ASSERT_TRUE(with.custom && with.customMakeUp);
        const ResultMakeUp& makeUp = *with.customMakeUp;
        EXPECT_TRUE(makeUp.custom && makeUp.Detailed());
        EXPECT_STREQ(makeUp.Name(), "Custom");
        EXPECT_EQ(makeUp.tilt_deg, tilt);
        EXPECT_EQ(makeUp.indoorAir_C, 20.0);
        EXPECT_EQ(makeUp.outdoorAir_C, -10.0);
        EXPECT_NEAR(makeUp.temperatureFactor, (makeUp.IndoorGlass_C() + 10.0) / 30.0, 1e-12);
        // The NFRC 100 solve before it left its radiosities: close to a fresh start, not equal
        // in every bit.
        EXPECT_NEAR(*with.custom, SlopedU(tilt == 20.0 ? "custom_20" : "custom_upright"), 2e-4);
    }
}

TEST(CustomConditions, RecordsTheFilmModeAndTheComputedFilm) {
    GlazingUnit unit = UnitOf(kArgon16, 20);
    unit.IndoorFilmMode = IndoorFilm::Computed;
    unit.Custom = kWinterSite;  // its own fixed 3.6, whatever the standards' film mode
    const UnitResults results = EvaluateUnit(unit, ResultDetail::WithMakeUp);
    ASSERT_TRUE(results.ok()) << results.error;
    for (const StandardId id : {JgjT151, Iso15099, Nfrc100}) {
        const ResultMakeUp& makeUp = (*results.makeUp)[id];
        EXPECT_EQ(makeUp.indoorFilm, IndoorFilm::Computed);
        EXPECT_EQ(makeUp.tilt_deg, 20.0);
        // The radiative part at these temperatures is about 4.4; the rest is computed.
        EXPECT_GT(makeUp.indoorFilm_W_per_m2K, 6.0);
    }
    // The custom result records the mode of its own conditions and not that of the unit.
    EXPECT_EQ(results.customMakeUp->indoorFilm, IndoorFilm::Standard);
    // The simplified standards keep their fixed film even when the unit asks for the computed one.
    EXPECT_EQ((*results.makeUp)[En673].indoorFilm, IndoorFilm::Standard);
}

struct UnusableConditionsCase {
    const char* name;
    CustomConditions conditions;
};

class UnusableConditions : public testing::TestWithParam<UnusableConditionsCase> {};

TEST_P(UnusableConditions, AreAnErrorOfTheUnitNotAWrongNumber) {
    GlazingUnit unit = UnitOf(kArgon16, 20);
    unit.Custom = GetParam().conditions;
    // The same conditions are tried three ways: the plain check, the whole evaluation and the
    // engine called directly. A caller that skips the first still gets no number from the other
    // two.
    EXPECT_FALSE(AreComputable(*unit.Custom));
    const UnitResults results = EvaluateUnit(unit);
    EXPECT_FALSE(results.ok());
    UValueEngine engine;
    engine.Unit = unit;
    engine.CalculateCustom();
    EXPECT_FALSE(engine.HasValidResult());
}

// Each row breaks one rule and leaves the rest usable, mostly by a small step past a limit, such
// as 100.5 °C where 100 is accepted. Equal air temperatures leave no difference to divide by. NaN
// has its own row because every ordered comparison with it is false, so a check that only looks
// for values outside the range would let it through.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnusableConditions,
    testing::Values(
        UnusableConditionsCase{"equal_air", {20, 20, 3.6, IndoorFilm::Standard, 20, 0.9}},
        UnusableConditionsCase{"too_cold", {20, -100.5, 3.6, IndoorFilm::Standard, 20, 0.9}},
        UnusableConditionsCase{"too_hot", {100.5, 20, 3.6, IndoorFilm::Standard, 20, 0.9}},
        UnusableConditionsCase{"indoor_film_zero", {20, 0, 0, IndoorFilm::Standard, 20, 0.9}},
        UnusableConditionsCase{"outdoor_film_high",
                               {20, 0, 3.6, IndoorFilm::Standard, 1000.5, 0.9}},
        UnusableConditionsCase{"room_black_plus", {20, 0, 3.6, IndoorFilm::Standard, 20, 1.01}},
        UnusableConditionsCase{"room_zero", {20, 0, 3.6, IndoorFilm::Standard, 20, 0}},
        UnusableConditionsCase{
            "not_finite",
            {std::numeric_limits<double>::quiet_NaN(), 0, 3.6, IndoorFilm::Standard, 20, 0.9}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CustomConditions, BoundsThemselvesCompute) {
    // The extremes that are accepted give finite results, the computed film included.
    for (const CustomConditions conditions :
         {CustomConditions{100, -100, 30, IndoorFilm::Standard, 30, 1},
          CustomConditions{-100, 100, 0, IndoorFilm::Computed, 1e-3, 1e-3},
          CustomConditions{20, 19.999, 0, IndoorFilm::Computed, 20, 0.9}}) {
        // The tilts lie at the joints of the laws: 59.999 and 60 for the gas space, 179.5 for the
        // last range of the indoor face.
        for (const double tilt : {0.0, 59.999, 60.0, 90.0, 179.5, 180.0}) {
            GlazingUnit unit = UnitOf(kTripleArgon12, tilt);
            // Makes the standards compute their film too, so that ok() covers them and not only
            // the custom solve.
            unit.IndoorFilmMode = IndoorFilm::Computed;
            unit.Custom = conditions;
            const UnitResults results = EvaluateUnit(unit, ResultDetail::WithMakeUp);
            ASSERT_TRUE(results.ok()) << results.error << " at " << tilt;
            EXPECT_TRUE(std::isfinite(*results.custom)) << tilt;
            EXPECT_TRUE(std::isfinite(results.customMakeUp->indoorFilm_W_per_m2K)) << tilt;
        }
    }
}

TEST(CustomConditions, SweepsThatDoNotSettleAreRefusedNotShown) {
    // 1000 W/(m²·K) outside 19 mm glass: each sweep overshoots, the temperatures never settle.
    GlazingUnit unit = UnitOf({{19, 19}, {16, Argon, 90}, {1}}, 90);
    // An outdoor film of 1000 is still accepted, 1000.5 being the refused one, so the refusal
    // comes from the solve and not from the check of the conditions.
    unit.Custom = CustomConditions{20, -10, 3.6, IndoorFilm::Standard, 1000, 0.9};
    const UnitResults results = EvaluateUnit(unit);
    // The whole sentence is compared because it names the cause and the remedy to the user.
    EXPECT_EQ(results.error,
              "the unit cannot be computed under the custom conditions: the surface temperatures "
              "do not settle (lower film coefficients would help)");
}

TEST(Tilt, OutsideItsRangeIsNotComputable) {
    // The limits 0 and 180 themselves compute, as other tests show; a thousandth of a degree
    // beyond either, or NaN, is an error of the unit.
    for (const double tilt : {-0.001, 180.001, std::numeric_limits<double>::quiet_NaN()}) {
        const UnitResults results = EvaluateUnit(UnitOf(kDefaultUnit, tilt));
        EXPECT_FALSE(results.ok()) << tilt;
    }
}

}  // namespace
