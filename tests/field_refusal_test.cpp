// The refusals of a typed or written value of a unit, shared by the window and the command line:
// which pane, gas space or surface, the quantity and the range that works, in both languages.
#include "text/checks/field_refusal.h"

#include <gtest/gtest.h>

#include "case_name.h"
#include "model/standard_id.h"
#include "text/numbers/number_parse.h"

namespace {

using case_listing::operator<<;

// A text that cannot be read as a number, with the full message expected for it: English first,
// then the Chinese in parentheses.
struct NotANumberCase {
    const char* name;
    // The index counts from 0 while the message counts from 1, so {GapWidth, 2} reads "gas space
    // 3". An optional third member names a gas, which the message adds after the place.
    FieldOfUnit field;
    const char* text;
    const char* expected;
};

class FieldNotANumber : public testing::TestWithParam<NotANumberCase> {};

TEST_P(FieldNotANumber, NamesPlaceQuantityAndRange) {
    const NotANumberCase& c = GetParam();
    // Checks the premise first: the message only makes sense for a text that the parser really
    // refuses.
    EXPECT_FALSE(TryParseNumber(c.text, ".").has_value()) << "accepted '" << c.text << "'";
    EXPECT_EQ(NotANumberText(c.field, c.text), c.expected);
}

// Besides plain letters, the cases cover texts that fail for less obvious reasons. 1e400 is well
// formed but exceeds the largest double, about 1.8e308, and is refused instead of becoming
// infinity. A full-width digit is not accepted as a digit. An overlong text keeps its first 20 and
// last 20 characters around an ellipsis, so the message stays readable.
INSTANTIATE_TEST_SUITE_P(
    Fields, FieldNotANumber,
    testing::Values(
        NotANumberCase{"pane",
                       {UnitField::GlassThickness, 0},
                       "abc",
                       "pane 1: 'abc' is not a thickness in mm; thickness must be above 0 mm "
                       "(第 1 片玻璃：'abc' 不是以 mm 为单位的厚度；玻璃厚度必须大于 0 mm)"},
        NotANumberCase{
            "empty_gap",
            {UnitField::GapWidth, 2},
            "",
            "gas space 3: '' is not a width in mm; width must be above 0 mm "
            "(第 3 个气体间隔层：'' 不是以 mm 为单位的厚度；气体间隔层厚度必须大于 0 mm)"},
        NotANumberCase{"overflowing_fraction",
                       {UnitField::GasFraction, 1},
                       "1e400",
                       "gas space 2: '1e400' is not a percentage; fraction must be 0 to 100 % "
                       "(第 2 个气体间隔层：'1e400' 不是百分比；气体比例必须在 0 到 100 % 之间)"},
        NotANumberCase{
            "krypton_fraction",
            {UnitField::GasFraction, 0, Krypton},
            "abc",
            "gas space 1, krypton: 'abc' is not a percentage; fraction must be 0 to "
            "100 % (第 1 个气体间隔层，氪气：'abc' 不是百分比；气体比例必须在 0 到 100 % "
            "之间)"},
        NotANumberCase{
            "full_width_digit",
            {UnitField::Emissivity, 1},
            "\uFF16",
            "surface 2: '\uFF16' is not an emissivity; emissivity must be above 0 and "
            "at most 1 (第 2 面：'\uFF16' 不是校正辐射率；校正辐射率必须大于 0 且不大于 1)"},
        NotANumberCase{
            "long_text_loses_its_middle",
            {UnitField::GlassThickness, 3},
            "12345678901234567890xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxabcdefghijklmnopqrst",
            "pane 4: '12345678901234567890\u2026abcdefghijklmnopqrst' is not a thickness "
            "in mm; thickness must be above 0 mm (第 4 片玻璃："
            "'12345678901234567890\u2026abcdefghijklmnopqrst' 不是以 mm 为单位的厚度；"
            "玻璃厚度必须大于 0 mm)"}),
    [](const auto& info) { return std::string(info.param.name); });

struct SeparatorHintCase {
    const char* name;
    const char* text;
    // The decimal separator in force when the text is read, which is also the one a hint would
    // name.
    const char* separator;
    const char* hint;  // the separator the message names, or none
};

class NotANumberHint : public testing::TestWithParam<SeparatorHintCase> {};

// A text with the other decimal separator is told which one the regional settings use, in
// English and Chinese; any other refused text is not, nor any text the command line reads.
TEST_P(NotANumberHint, NamesTheExpectedSeparatorOnlyForTheOtherOne) {
    const SeparatorHintCase& c = GetParam();
    // Ends the case if the text is accepted, since no refusal message would then be due.
    ASSERT_FALSE(TryParseNumber(c.text, c.separator).has_value());
    const FieldOfUnit field{UnitField::GapWidth, 0};
    const std::string quoted = "'" + std::string(c.text) + "'";
    const std::string english =
        "gas space 1: " + quoted + " is not a width in mm; width must be above 0 mm";
    const std::string chinese =
        "第 1 个气体间隔层：" + quoted + " 不是以 mm 为单位的厚度；气体间隔层厚度必须大于 0 mm";
    // Without a separator argument the message carries no hint, even for a text such as 8,5 that
    // would get one below.
    EXPECT_EQ(NotANumberText(field, c.text), english + " (" + chinese + ")");
    if (c.hint == nullptr) {
        EXPECT_EQ(NotANumberText(field, c.text, c.separator), english + " (" + chinese + ")");
    } else {
        // The separator stands in double quotes, which sets it apart from the typed text in single
        // quotes.
        const std::string named = "\"" + std::string(c.hint) + "\"";
        // The hint is added once per language: the English part before the opening parenthesis,
        // the Chinese part just before the closing one.
        EXPECT_EQ(NotANumberText(field, c.text, c.separator),
                  english + "; the regional settings use " + named + " as the decimal separator (" +
                      chinese + "；区域设置的小数分隔符为 " + named + ")");
    }
}

// The hint depends on the other separator appearing in the text, not on whether swapping it would
// give a valid number: 6.04.1 gets the hint under a comma setting although it has two full stops.
// 8,5mm under a comma setting gets none, because its comma is already right and the unit is what
// makes it fail.
INSTANTIATE_TEST_SUITE_P(
    Texts, NotANumberHint,
    testing::Values(SeparatorHintCase{"comma_where_full_stop", "8,5", ".", "."},
                    SeparatorHintCase{"full_stop_where_comma", "8.5", ",", ","},
                    SeparatorHintCase{"grouped_where_comma", "1.000,5", ",", ","},
                    SeparatorHintCase{"two_full_stops", "6.04.1", ",", ","},
                    SeparatorHintCase{"letters_with_full_stop", "abc", ".", nullptr},
                    SeparatorHintCase{"letters_with_comma", "abc", ",", nullptr},
                    SeparatorHintCase{"own_separator_and_unit", "8,5mm", ",", nullptr},
                    SeparatorHintCase{"empty", "", ",", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// A value that was read as a number but lies outside the range of its field, so the message shows
// the number itself and not the typed text.
struct OutOfRangeCase {
    const char* name;
    FieldOfUnit field;
    double value;
    // Used only to print the value; with a comma, -0.5 appears as -0,5 in the English and the
    // Chinese part alike.
    const char* separator;
    const char* expected;
};

class FieldOutOfRange : public testing::TestWithParam<OutOfRangeCase> {};

TEST_P(FieldOutOfRange, NamesPlaceRangeAndValue) {
    const OutOfRangeCase& c = GetParam();
    // The value is printed without needless decimals, so -3.0 becomes -3 and 120.0 becomes 120,
    // while 100.5 keeps its fraction. The unit follows the number, except for an emissivity, which
    // has none.
    EXPECT_EQ(OutOfRangeText(c.field, c.value, c.separator), c.expected);
}

// The ranges differ at zero: a thickness, width or emissivity of 0 is outside, whereas a gas
// fraction may be 0 and is refused only below 0 or above 100. Index 7 gives surface 8, and a named
// gas appears in both languages.
INSTANTIATE_TEST_SUITE_P(
    Fields, FieldOutOfRange,
    testing::Values(
        OutOfRangeCase{"negative_pane",
                       {UnitField::GlassThickness, 0},
                       -3.0,
                       ".",
                       "pane 1: thickness must be above 0 mm, got -3 mm "
                       "(第 1 片玻璃：玻璃厚度必须大于 0 mm，输入为 -3 mm)"},
        OutOfRangeCase{"zero_gap_in_decimal_comma",
                       {UnitField::GapWidth, 1},
                       -0.5,
                       ",",
                       "gas space 2: width must be above 0 mm, got -0,5 mm "
                       "(第 2 个气体间隔层：气体间隔层厚度必须大于 0 mm，输入为 -0,5 mm)"},
        OutOfRangeCase{"fraction_above_100",
                       {UnitField::GasFraction, 0},
                       100.5,
                       ".",
                       "gas space 1: fraction must be 0 to 100 %, got 100.5 % "
                       "(第 1 个气体间隔层：气体比例必须在 0 到 100 % 之间，输入为 100.5 %)"},
        OutOfRangeCase{"argon_fraction_above_100",
                       {UnitField::GasFraction, 2, Argon},
                       120.0,
                       ",",
                       "gas space 3, argon: fraction must be 0 to 100 %, got 120 % "
                       "(第 3 个气体间隔层，氩气：气体比例必须在 0 到 100 % 之间，输入为 120 %)"},
        OutOfRangeCase{"emissivity_zero",
                       {UnitField::Emissivity, 7},
                       0.0,
                       ",",
                       "surface 8: emissivity must be above 0 and at most 1, got 0 "
                       "(第 8 面：校正辐射率必须大于 0 且不大于 1，输入为 0)"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
