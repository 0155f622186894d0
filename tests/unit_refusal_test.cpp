// The one refusal of a unit that cannot be computed: which standards, which value, which bound,
// in the words every front end shows.
#include "calc/unit_refusal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calc/unit_evaluation.h"
#include "case_name.h"
#include "text/checks/refusal_text.h"
#include "text/notation/unit_notation.h"

namespace {

using case_listing::operator<<;

GlazingUnit UnitOf(const std::string& notation, const std::vector<std::string>& coatings) {
    const UnitReading reading = ReadUnitNotation(notation, coatings);
    EXPECT_TRUE(reading.ok()) << notation << ": " << reading.error;
    return reading.unit;
}

std::string Refusal(const std::string& standards, const std::string& value,
                    const std::string& chineseStandards, const std::string& chineseValue) {
    return standards + " cannot compute this unit: change " + value + " (" + chineseStandards +
           " 无法计算此中空玻璃，请修改" + chineseValue + ")";
}

const std::string kDetailed = "JGJ/T 151, ISO 15099 and NFRC 100";
const std::string kDetailedChinese = "JGJ/T 151、ISO 15099 和 NFRC 100";
// The widest gas space of the default unit that the detailed standards still compute.
const std::string kWidestGap = "53500000000000000000000000";

struct RefusalCase {
    const char* name;
    const char* notation;
    const char* separator;
    std::string message;
};

class EvaluationRefusal : public testing::TestWithParam<RefusalCase> {};

// Every standard that cannot compute the unit is named, the window's four in its order and
// then the two it does not show; the value to blame is found without being told.
TEST_P(EvaluationRefusal, NamesStandardsValueAndBound) {
    const RefusalCase& c = GetParam();
    const UnitResults results = EvaluateUnit(UnitOf(c.notation, {"2=0.04"}));
    EXPECT_EQ(ResultsErrorText(results, c.separator), c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Units, EvaluationRefusal,
    testing::Values(
        RefusalCase{
            "pane_2_of_200_mm", "6/12A/200", ".",
            Refusal(kDetailed,
                    "the thickness of pane 2, which works up to 123 mm with the rest of "
                    "the unit as it is",
                    kDetailedChinese, "第 2 片玻璃的厚度，其余不变时 123 mm 及以下可以计算")},
        RefusalCase{"pane_2_of_130_mm_two_standards", "6/12A/130", ".",
                    Refusal("JGJ/T 151 and ISO 15099",
                            "the thickness of pane 2, which works up to 123 mm with the rest of "
                            "the unit as it is",
                            "JGJ/T 151 和 ISO 15099",
                            "第 2 片玻璃的厚度，其余不变时 123 mm 及以下可以计算")},
        RefusalCase{"pane_2_of_125_mm_one_standard", "6/12A/125", ".",
                    Refusal("ISO 15099",
                            "the thickness of pane 2, which works up to 123 mm with the rest of "
                            "the unit as it is",
                            "ISO 15099", "第 2 片玻璃的厚度，其余不变时 123 mm 及以下可以计算")},
        RefusalCase{
            "outer_pane_of_1000_mm", "1000/12A/6", ".",
            Refusal(kDetailed,
                    "the thickness of pane 1, which works up to 84.9 mm with the rest of "
                    "the unit as it is",
                    kDetailedChinese, "第 1 片玻璃的厚度，其余不变时 84.9 mm 及以下可以计算")},
        // Its solve overflows to infinite surface temperatures yet ends on a tiny finite U.
        RefusalCase{
            "outer_pane_of_1e18_mm", "1e18/12A/6", ".",
            Refusal(kDetailed,
                    "the thickness of pane 1, which works up to 84.9 mm with the rest of "
                    "the unit as it is",
                    kDetailedChinese, "第 1 片玻璃的厚度，其余不变时 84.9 mm 及以下可以计算")},
        RefusalCase{"gas_space_too_narrow_with_a_decimal_comma", "6/0.01A/6", ",",
                    Refusal(kDetailed,
                            "the width of gas space 1, which works from 0,123 mm with the rest "
                            "of the unit as it is",
                            kDetailedChinese,
                            "第 1 个气体间隔层的厚度，其余不变时 0,123 mm 及以上可以计算")},
        // Far too wide, and beyond every standard, the hidden two included: the bound is
        // named however large it is.
        RefusalCase{
            "gas_space_overflowing_every_standard", "6/1e300A/6", ".",
            Refusal("JGJ/T 151, EN 673, ISO 15099, NFRC 100, GB/T 22476 and ISO 10292",
                    "the width of gas space 1, which works up to " + kWidestGap +
                        " mm with the rest of the unit as it is",
                    "JGJ/T 151、EN 673、ISO 15099、NFRC 100、GB/T 22476 和 ISO 10292",
                    "第 1 个气体间隔层的厚度，其余不变时 " + kWidestGap + " mm 及以下可以计算")},
        RefusalCase{
            "gas_space_of_1e50_mm", "6/1e50A/6", ",",
            Refusal(kDetailed,
                    "the width of gas space 1, which works up to " + kWidestGap +
                        " mm with the rest of the unit as it is",
                    kDetailedChinese,
                    "第 1 个气体间隔层的厚度，其余不变时 " + kWidestGap + " mm 及以下可以计算")},
        // A thick pane and a thin gas space: setting either plainly is not enough.
        RefusalCase{
            "two_values_to_blame", "6/0.01A/200", ".",
            Refusal(kDetailed, "more than one of its values", kDetailedChinese, "其中多个数值")}));

struct VariedRefusalCase {
    const char* name;
    const char* notation;
    std::vector<std::string> coatings;
    double tilt;
    IndoorFilm film;
    std::string english;  // the message before its Chinese form
};

class VariedRefusal : public testing::TestWithParam<VariedRefusalCase> {};

// Field units of two to five panes, sloped, with the computed film, every gas: the value and its
// bound as the search gave them when it ran every trial to its last sweep and bisected down to a
// ratio of 1.0001. Stopping once both ends round alike and skipping a cycle's repeats must not
// change a figure.
TEST_P(VariedRefusal, KeepsTheValueAndBoundOfTheExhaustiveSearch) {
    const VariedRefusalCase& c = GetParam();
    GlazingUnit unit = UnitOf(c.notation, c.coatings);
    unit.Tilt = c.tilt;
    unit.IndoorFilmMode = c.film;
    const std::string message = ResultsErrorText(EvaluateUnit(unit), ".");
    EXPECT_EQ(message.substr(0, message.find(" (")), c.english);
}

const std::string kAllDetailedChange =
    "JGJ/T 151, ISO 15099 and NFRC 100 cannot compute this "
    "unit: change ";
const std::string kAsItIs = " mm with the rest of the unit as it is";

INSTANTIATE_TEST_SUITE_P(
    FieldUnits, VariedRefusal,
    testing::Values(
        VariedRefusalCase{
            "outer_pane_of_3000_mm_before_xenon",
            "3000/12Xe/4",
            {},
            90,
            IndoorFilm::Standard,
            (kAllDetailedChange + "the thickness of pane 1, which works up to 84.9" + kAsItIs)},
        VariedRefusalCase{
            "outer_pane_of_1000_mm_at_20_degrees",
            "1000/20Xe/8/9A/5",
            {"4=0.2"},
            20,
            IndoorFilm::Standard,
            (kAllDetailedChange + "the thickness of pane 1, which works up to 87.8" + kAsItIs)},
        VariedRefusalCase{
            "fourth_of_five_panes",
            "12/20A/10/20A/6/20A/1000/16Ar90/5",
            {},
            90,
            IndoorFilm::Standard,
            (kAllDetailedChange + "the thickness of pane 4, which works up to 180" + kAsItIs)},
        VariedRefusalCase{
            "narrow_argon_at_45_degrees",
            "5/0.05Ar90/10",
            {},
            45,
            IndoorFilm::Standard,
            (kAllDetailedChange + "the width of gas space 1, which works from 0.0903" + kAsItIs)},
        VariedRefusalCase{
            "narrow_xenon",
            "5/0.01Xe/10",
            {},
            90,
            IndoorFilm::Standard,
            (kAllDetailedChange + "the width of gas space 1, which works from 0.0273" + kAsItIs)},
        VariedRefusalCase{
            "narrow_second_of_two",
            "5/20Ar90/8/0.02Ar/6",
            {"5=0.2"},
            90,
            IndoorFilm::Standard,
            (kAllDetailedChange + "the width of gas space 2, which works from 0.102" + kAsItIs)},
        VariedRefusalCase{
            "narrow_first_sloped_triple",
            "6/0.1A/12/20Ar/8",
            {"5=0.02"},
            45,
            IndoorFilm::Standard,
            (kAllDetailedChange + "the width of gas space 1, which works from 0.187" + kAsItIs)},
        VariedRefusalCase{
            "narrow_with_the_computed_film",
            "8/20Xe/6/0.1A/4",
            {"4=0.1"},
            90,
            IndoorFilm::Computed,
            (kAllDetailedChange + "the width of gas space 2, which works from 0.109" + kAsItIs)},
        // The thick pane is not to blame alone: the narrow gas space beside it is, and needs
        // several millimetres more with the pane as it is.
        VariedRefusalCase{
            "gas_space_beside_a_thick_pane",
            "12/14Kr/6/14Xe/200/0.01A/8/20Ar90/12",
            {"6=0.2"},
            90,
            IndoorFilm::Standard,
            (kAllDetailedChange + "the width of gas space 3, which works from 6.47" + kAsItIs)},
        VariedRefusalCase{"no_bound_found",
                          "12/0.01Xe/6/20Ar/10/9Kr/6",
                          {"3=0.2"},
                          90,
                          IndoorFilm::Standard,
                          (kAllDetailedChange + "the width of gas space 1")},
        VariedRefusalCase{"thick_pane_and_narrow_gas_space",
                          "10/12A/12/0.01A/500/16Ar90/8",
                          {"7=0.1"},
                          90,
                          IndoorFilm::Standard,
                          (kAllDetailedChange + "more than one of its values")}));

struct BoundCase {
    const char* name;
    const char* notation;
    UnitValue value;
    double boundMm;
    bool atMost;
};

class WorkingBoundSearch : public testing::TestWithParam<BoundCase> {};

// The bound is on the side that computes, and the next three-figure value beyond it does not.
TEST_P(WorkingBoundSearch, BoundComputesAndTheNextStepBeyondDoesNot) {
    const BoundCase& c = GetParam();
    GlazingUnit unit = UnitOf(c.notation, {"2=0.04"});
    const UnitResults refused = EvaluateUnit(unit);
    ASSERT_FALSE(refused.ok());
    const std::vector<StandardId> standards = {JgjT151, Iso15099, Nfrc100};
    const UnitRefusal refusal = ExplainRefusal(unit, standards, c.value);
    ASSERT_TRUE(refusal.bound.has_value());
    EXPECT_EQ(refusal.bound->value, c.boundMm);
    EXPECT_EQ(refusal.bound->atMost, c.atMost);

    double& mm = c.value.kind == UnitValueKind::GapWidth ? unit.GapWidth[c.value.index]
                                                         : unit.GlassThickness[c.value.index];
    mm = c.boundMm;
    EXPECT_TRUE(EvaluateUnit(unit).ok()) << "at the bound " << c.boundMm;
    const double step = std::pow(10.0, std::floor(std::log10(c.boundMm)) - 2);
    mm = c.atMost ? c.boundMm + step : c.boundMm - step;
    EXPECT_FALSE(EvaluateUnit(unit).ok()) << "one step beyond the bound, " << mm;
}

INSTANTIATE_TEST_SUITE_P(
    Values, WorkingBoundSearch,
    testing::Values(
        BoundCase{"thick_inner_pane", "6/12A/200", {UnitValueKind::GlassThickness, 1}, 123, true},
        BoundCase{"thick_outer_pane", "1000/12A/6", {UnitValueKind::GlassThickness, 0}, 84.9, true},
        BoundCase{"narrow_gas_space", "6/0.01A/6", {UnitValueKind::GapWidth, 0}, 0.123, false}));

// A conductivity too low for a laminate is blamed, rather than the laminate that computes with
// the typical one, with the conductivity from which the unit computes.
TEST(UnitRefusal, BlamesAnInterlayerConductivityTheUserGave) {
    GlazingUnit unit = UnitOf("6+1.52PVB+6/12A/6", {});
    unit.InterlayerConductivity[PVB] = 0.02;
    const UnitResults refused = EvaluateUnit(unit);
    ASSERT_FALSE(refused.ok());
    ASSERT_TRUE(refused.refusal.has_value());
    const UnitRefusal& refusal = *refused.refusal;
    ASSERT_TRUE(refusal.value.has_value());
    EXPECT_EQ(refusal.value->kind, UnitValueKind::InterlayerConductivity);
    EXPECT_EQ(refusal.value->index, PVB);
    EXPECT_FALSE(refusal.laminate.has_value());
    ASSERT_TRUE(refusal.bound.has_value());
    EXPECT_FALSE(refusal.bound->atMost);
    EXPECT_EQ(ResultsErrorText(refused, ","),
              Refusal("ISO 15099 and NFRC 100",
                      "the conductivity of the PVB interlayers, which works from 0,0235 W/(m·K) "
                      "with the rest of the unit as it is",
                      "ISO 15099 和 NFRC 100",
                      "PVB 夹层的导热系数，其余不变时 0,0235 W/(m·K) 及以上可以计算"));

    unit.InterlayerConductivity[PVB] = refusal.bound->value;
    EXPECT_TRUE(EvaluateUnit(unit).ok()) << "at the bound";
    unit.InterlayerConductivity[PVB] = refusal.bound->value - 0.0001;
    EXPECT_FALSE(EvaluateUnit(unit).ok()) << "one step beyond the bound";
}

// The window names the value its page edited; a coating, a filling or the number of panes has
// no bound to give.
TEST(UnitRefusal, NamesTheEditedValueAsGiven) {
    const struct {
        UnitValue value;
        std::string english;
        std::string chinese;
    } cases[] = {
        {{UnitValueKind::PaneCount}, "the number of panes", "玻璃层数"},
        {{UnitValueKind::Coating, 2}, "the coating of pane 3", "第 3 片玻璃的镀膜"},
        {{UnitValueKind::GasFilling, 1},
         "the gas filling of gas space 2",
         "第 2 个气体间隔层的气体"},
    };
    const GlazingUnit unit = UnitOf("6/12A/6/12A/200", {"2=0.04"});
    for (const auto& c : cases) {
        const UnitRefusal refusal = ExplainRefusal(unit, {JgjT151}, c.value);
        EXPECT_FALSE(refusal.bound.has_value()) << c.english;
        EXPECT_EQ(RefusalText(refusal, "."),
                  Refusal("JGJ/T 151", c.english, "JGJ/T 151", c.chinese));
    }
}

// The search asks its stop request before every trial and stops at the first yes; a request that
// never says yes leaves the refusal as it is without one.
TEST(UnitRefusal, BoundSearchAsksToStopBeforeEachTrial) {
    const GlazingUnit unit = UnitOf("6/0.01A/6", {"2=0.04"});
    const std::vector<StandardId> standards = {JgjT151, Iso15099, Nfrc100};
    const UnitRefusal alone = ExplainRefusal(unit, standards);
    ASSERT_TRUE(alone.bound.has_value());

    int asked = 0;
    const UnitRefusal asking = ExplainRefusal(unit, standards, std::nullopt, [&] {
        ++asked;
        return false;
    });
    EXPECT_EQ(RefusalText(asking, "."), RefusalText(alone, "."));
    EXPECT_EQ(asking.bound->value, alone.bound->value);
    EXPECT_GT(asked, 10);  // each standard of each trial

    int askedAfterStop = 0;
    ExplainRefusal(unit, standards, std::nullopt, [&] {
        ++askedAfterStop;
        return askedAfterStop >= 3;
    });
    // After the yes, only the search's way out asks again, with no trial between.
    EXPECT_LE(askedAfterStop, 6);
}

}  // namespace
