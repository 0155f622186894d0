/*
 * Checks that a GlazingUnit survives being written out. A JSON batch line is read into a unit, the
 * unit is written as a notation line and again as a JSON line, and both texts are read back and
 * compared with the first unit. A table of cases drives this and pins the exact notation as well.
 * The remaining tests cover ReadNotationLine alone: the spacing and option spellings it accepts,
 * and the exact message it gives for a line it refuses.
 */
#include "text/notation/notation_writer.h"

#include <gtest/gtest.h>

#include <cstring>

#include "cli_test_support.h"
#include "text/batch/json_unit_line.h"
#include "text/notation/notation_line.h"
#include "text/notation/unit_notation.h"

namespace {

// The engine's record compared field by field: a written form must lose nothing of a unit.
void ExpectSameUnit(const GlazingUnit& actual, const GlazingUnit& expected) {
    EXPECT_EQ(actual.PaneCount, expected.PaneCount);
    // sizeof covers the whole array, so the entries past PaneCount have to agree too, and a reader
    // that fills unused slots differently fails here. The comparison is by bytes: for a
    // floating-point entry 0.0 and -0.0 count as different, although == calls them equal.
    EXPECT_EQ(
        std::memcmp(actual.GlassThickness, expected.GlassThickness, sizeof expected.GlassThickness),
        0);
    EXPECT_EQ(std::memcmp(actual.GapWidth, expected.GapWidth, sizeof expected.GapWidth), 0);
    EXPECT_EQ(std::memcmp(actual.GasType, expected.GasType, sizeof expected.GasType), 0);
    EXPECT_EQ(std::memcmp(actual.GasFraction, expected.GasFraction, sizeof expected.GasFraction),
              0);
    EXPECT_EQ(std::memcmp(actual.SurfaceEmissivity, expected.SurfaceEmissivity,
                          sizeof expected.SurfaceEmissivity),
              0);
    EXPECT_EQ(
        std::memcmp(actual.FurtherGasType, expected.FurtherGasType, sizeof expected.FurtherGasType),
        0);
    EXPECT_EQ(std::memcmp(actual.FurtherGasFraction, expected.FurtherGasFraction,
                          sizeof expected.FurtherGasFraction),
              0);
    // Runs to kMaxPanes rather than PaneCount, so the laminates of unused panes must match as
    // well. Each field is compared by itself because a memcmp over a whole Laminate would also
    // take in any padding bytes, whose values mean nothing.
    for (int p = 0; p < kMaxPanes; ++p) {
        const Laminate& a = actual.PaneLaminate[p];
        const Laminate& e = expected.PaneLaminate[p];
        // The index streamed on failure counts from 0, while the notation's error messages count
        // panes from 1.
        EXPECT_EQ(a.InterlayerCount, e.InterlayerCount) << p;
        EXPECT_EQ(std::memcmp(a.GlassPlyThickness, e.GlassPlyThickness, sizeof e.GlassPlyThickness),
                  0);
        EXPECT_EQ(std::memcmp(a.InterlayerType, e.InterlayerType, sizeof e.InterlayerType), 0);
        EXPECT_EQ(
            std::memcmp(a.InterlayerThickness, e.InterlayerThickness, sizeof e.InterlayerThickness),
            0);
    }
    EXPECT_EQ(std::memcmp(actual.InterlayerConductivity, expected.InterlayerConductivity,
                          sizeof expected.InterlayerConductivity),
              0);
}

struct WrittenCase {
    // Becomes the suffix of the test's name, so it must be unique within the table and hold only
    // letters, digits and underscores.
    const char* name;
    const char* line;      // a batch line
    const char* notation;  // what is written for it
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const WrittenCase& c, std::ostream* os) {
    *os << c.name;
}

class WrittenUnit : public testing::TestWithParam<WrittenCase> {};

// The unit read from the case's line is the reference for both round trips. A failed read stops
// the test at its ASSERT, since comparing a unit that was never filled would only add noise.
TEST_P(WrittenUnit, ReadsBackToTheSameUnitInBothForms) {
    const UnitReading reading = ReadJsonUnit(GetParam().line);
    ASSERT_TRUE(reading.ok()) << reading.error;

    const std::string notation = NotationLineText(WriteUnitNotation(reading.unit));
    EXPECT_EQ(notation, GetParam().notation);
    // Reads the text just written, not the expected one, so the round trip is still checked when
    // the spelling differs from the table.
    const UnitReading fromNotation = ReadNotationLine(notation);
    ASSERT_TRUE(fromNotation.ok()) << fromNotation.error;
    ExpectSameUnit(fromNotation.unit, reading.unit);

    // The JSON text itself is not compared with the case's line, because one unit has many
    // spellings ("pvb" or "PVB", gases in another order); only the unit read back counts.
    const UnitReading fromLine = ReadJsonUnit(WriteJsonUnit(reading.unit));
    ASSERT_TRUE(fromLine.ok()) << fromLine.error;
    ExpectSameUnit(fromLine.unit, reading.unit);
}

// Surfaces count from 1, two to a pane: the tenth emissivity of five panes is written as --coat
// 10=0.013, and surfaces at 0.837 get no option. A missing gas fraction stays unwritten but a zero
// one does not: krypton without a fraction gives 10Kr, xenon at 0 gives 11Xe0. In 12SF699.5 the
// gas is SF6 and the fraction 99.5. Blends come out as Ar, Kr, Xe, SF6 whatever the input order.
// Numbers keep the digits needed to read back the same double, as 0.30000000000000004 shows.
INSTANTIATE_TEST_SUITE_P(
    Units, WrittenUnit,
    testing::Values(
        WrittenCase{"default_unit", kDefaultUnitLine.c_str(), "6/12A/6 --coat 2=0.04"},
        WrittenCase{"single_pane", R"({"panes":[8.76],"gaps":[],"emissivity":[0.837,0.837]})",
                    "8.76"},
        WrittenCase{"every_gas_mixed_and_pure",
                    R"({"panes":[3,4,5,6,7],"gaps":[{"width":9,"gas":"argon","fraction":90},)"
                    R"({"width":10,"gas":"KRYPTON"},{"width":11,"gas":"xenon","fraction":0},)"
                    R"({"width":12,"gas":"sf6","fraction":99.5}],)"
                    R"("emissivity":[1,0.837,0.837,0.837,0.837,0.837,0.837,0.837,0.837,0.013]})",
                    "3/9Ar90/4/10Kr/5/11Xe0/6/12SF699.5/7 --coat 1=1 --coat 10=0.013"},
        WrittenCase{"blends_in_gas_order_whatever_the_line_gives",
                    R"({"panes":[6,6,6,6],"gaps":[{"width":16,"gas":{"krypton":30,"argon":60}},)"
                    R"({"width":14,"gas":{"Xenon":10,"krypton":90}},)"
                    R"({"width":12,"gas":{"sf6":5,"xenon":0.5,"argon":94.5}}],)"
                    R"("emissivity":[0.837,0.04,0.837,0.837,0.837,0.837,0.837,0.837]})",
                    "6/16Ar60Kr30/6/14Kr90Xe10/6/12Ar94.5Xe0.5SF65/6 --coat 2=0.04"},
        WrittenCase{"laminates_and_own_interlayers",
                    R"({"panes":["6+1.52PVB+6",4,"4+0.76pvb+4+0.76SGP+4.5","8+1.52SGP+8"],)"
                    R"("gaps":[{"width":16,"gas":"argon","fraction":90},{"width":12,"gas":"air"},)"
                    R"({"width":12,"gas":"air"}],"interlayer_conductivity":{"PVB":0.2,"eva":1},)"
                    R"("emissivity":[0.837,0.04,0.837,0.837,0.837,0.837,0.837,0.837]})",
                    "6+1.52PVB+6/16Ar90/4/12A/4+0.76PVB+4+0.76SGP+4.5/12A/8+1.52SGP+8 "
                    "--coat 2=0.04 --interlayer PVB=0.2 --interlayer EVA=1"},
        WrittenCase{"laminate_with_plies_in_exponents",
                    R"({"panes":["1e+300+1e-05EVA+2"],"gaps":[],"emissivity":[0.837,0.837]})",
                    "1e+300+1e-05EVA+2"},
        WrittenCase{"numbers_that_need_every_digit",
                    R"({"panes":[0.30000000000000004,6],"gaps":[{"width":1e-05,"gas":"air"}],)"
                    R"("emissivity":[0.837,0.04000000000000001,0.8370000000000001,0.837]})",
                    "0.30000000000000004/1e-05A/6 --coat 2=0.04000000000000001 "
                    "--coat 3=0.8370000000000001"}),
    [](const testing::TestParamInfo<WrittenCase>& info) { return info.param.name; });

TEST(NotationLine, TakesBothFormsOfTheCoatingOptionAndBlanks) {
    // In --coat=2=0.04 only the first equals sign parts the option from its value, leaving 2=0.04
    // as with the spaced form. Blanks around the slashes, a tab before an option and blanks at
    // either end must change nothing.
    const UnitReading spaced = ReadNotationLine("  6 / 16Ar90 / 6 \t--coat=2=0.04   --coat 4=0.1 ");
    const UnitReading plain = ReadUnitNotation("6/16Ar90/6", {"2=0.04", "4=0.1"});
    ASSERT_TRUE(spaced.ok()) << spaced.error;
    ExpectSameUnit(spaced.unit, plain.unit);
}

// The error is compared as a whole, English and Chinese parts together, so any rewording of a
// message has to be repeated in the table.
struct RefusedLineCase {
    const char* name;
    const char* line;
    const char* error;
};

// gtest finds this overload through argument-dependent lookup, so it has to stay in the same
// namespace as RefusedLineCase.
void PrintTo(const RefusedLineCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusedNotationLine : public testing::TestWithParam<RefusedLineCase> {};

TEST_P(RefusedNotationLine, SaysWhy) {
    const UnitReading reading = ReadNotationLine(GetParam().line);
    // Stops here if the line was accepted, as there is then no message to compare.
    ASSERT_FALSE(reading.ok());
    EXPECT_EQ(reading.error, GetParam().error);
}

// One --coat takes one value, so a second 3=0.1 is reported as an unknown option. An empty line
// gets as far as the pane reader and fails as pane 1. Interlayer kinds ignore case, which makes
// PVB=0.2 followed by pvb=0.3 a repeat. SGP=-0.1 is well formed and gets the range message, not
// the one about form. Coating 9 is refused because two panes have only surfaces 1 to 4.
INSTANTIATE_TEST_SUITE_P(
    Errors, RefusedNotationLine,
    testing::Values(
        RefusedLineCase{"unknown_option", "6/12A/6 --cot 2=0.04",
                        "'--cot' is not --coat SURFACE=EMISSIVITY (e.g. --coat 2=0.04) ('--cot' "
                        "不是选项，镀膜应写成 --coat 2=0.04)"},
        RefusedLineCase{"coating_without_value", "6/12A/6 --coat",
                        "--coat needs SURFACE=EMISSIVITY (e.g. --coat 2=0.04) (--coat "
                        "缺少“表面=校正辐射率”，例如 --coat 2=0.04)"},
        RefusedLineCase{"two_coatings_after_one_option", "6/12A/6 --coat 2=0.04 3=0.1",
                        "'3=0.1' is not --coat SURFACE=EMISSIVITY (e.g. --coat 2=0.04) ('3=0.1' "
                        "不是选项，镀膜应写成 --coat 2=0.04)"},
        RefusedLineCase{"empty", "",
                        "pane 1: '' is not a thickness in mm; thickness must be above 0 mm "
                        "(第 1 片玻璃：'' 不是以 mm 为单位的厚度；玻璃厚度必须大于 0 mm)"},
        RefusedLineCase{"interlayer_without_value", "6/12A/6 --interlayer",
                        "--interlayer needs KIND=CONDUCTIVITY (e.g. --interlayer PVB=0.20) "
                        "(--interlayer 缺少“胶片=导热系数”，例如 --interlayer PVB=0.20)"},
        RefusedLineCase{"interlayer_twice", "6/12A/6 --interlayer PVB=0.2 --interlayer=pvb=0.3",
                        "--interlayer PVB is given twice (胶片 PVB 的导热系数给了两次)"},
        RefusedLineCase{"interlayer_unknown", "6/12A/6 --interlayer TPU=0.2",
                        "--interlayer 'TPU=0.2' is not KIND=CONDUCTIVITY with KIND PVB, SGP or EVA "
                        "(e.g. --interlayer PVB=0.20) (--interlayer 'TPU=0.2' "
                        "须为“胶片=导热系数”，胶片为 PVB、SGP 或 EVA，例如 PVB=0.20)"},
        RefusedLineCase{"interlayer_not_above_zero", "6/12A/6 --interlayer SGP=-0.1",
                        "interlayer SGP: conductivity must be above 0 W/(m·K), got -0.1 (胶片 "
                        "SGP：导热系数必须大于 0 W/(m·K)，输入为 -0.1)"},
        RefusedLineCase{"layers_with_a_bad_coating", "6/12A/6 --coat 9=0.04",
                        "coating '9=0.04': a unit of 2 panes has surfaces 1 to 4 (镀膜 '9=0.04'：2 "
                        "片玻璃的中空玻璃只有第 1 到第 4 面)"}),
    [](const testing::TestParamInfo<RefusedLineCase>& info) { return info.param.name; });

}  // namespace
