/*
 * Checks how numbers become text and text becomes numbers: fixed-decimal formatting, result labels
 * and clipboard text, parsing, the text of edit fields, and two helpers that shorten UTF-8
 * strings. Most of it is table-driven: a struct holds one row, a TEST_P body passes the row to the
 * function under test, and INSTANTIATE_TEST_SUITE_P lists the rows. The edit field test sends its
 * text back through TryParseNumber, so there formatting and parsing are checked against each
 * other. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "case_name.h"
#include "text/checks/quoted_text.h"
#include "text/numbers/number_format.h"
#include "text/numbers/number_parse.h"
#include "text/numbers/shortest_number.h"
#include "text/outputs/result_texts.h"

namespace {

using case_listing::operator<<;

// One row for FormatNumber. GoogleTest takes `name` as part of the test's name, so it must be
// unique within the suite and hold only letters, digits and underscores.
struct FormatCase {
    const char* name;
    double value;
    NumberPattern pattern;
    // A string rather than a char, because a separator may take several bytes: U+066B is two bytes
    // in UTF-8.
    const char* separator;
    const char* expected;
};

class NumberFormat : public testing::TestWithParam<FormatCase> {};

TEST_P(NumberFormat, Formats) {
    const FormatCase& c = GetParam();
    // The whole text is compared, so a lost trailing zero, a stray minus sign or an exponent fails
    // just as a wrong digit does.
    EXPECT_EQ(FormatNumber(c.value, c.pattern, c.separator), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumberFormat,
    testing::Values(
        FormatCase{"half_rounds_up_one_decimal", 15.75, NumberPattern::OneDecimal, ".", "15.8"},
        FormatCase{"half_rounds_up_whole", 85.5, NumberPattern::Whole, ".", "86"},
        FormatCase{"three_decimals_rounds_up", 0.0625, NumberPattern::ThreeDecimals, ".", "0.063"},
        FormatCase{"trailing_zero_kept", 6.0, NumberPattern::OneDecimal, ".", "6.0"},
        FormatCase{"leading_zero_kept", 0.036, NumberPattern::ThreeDecimals, ".", "0.036"},
        FormatCase{"tenth_with_three_decimals", 0.1, NumberPattern::ThreeDecimals, ".", "0.100"},
        FormatCase{"carry_into_new_digit", 1.996, NumberPattern::TwoDecimals, ".", "2.00"},
        FormatCase{"carry_through_nines", 99.96, NumberPattern::OneDecimal, ".", "100.0"},
        FormatCase{"negative_rounding_to_zero_has_no_sign", -0.0004, NumberPattern::ThreeDecimals,
                   ".", "0.000"},
        FormatCase{"negative_zero", -0.0, NumberPattern::OneDecimal, ".", "0.0"},
        FormatCase{"negative_value", -2.25, NumberPattern::OneDecimal, ".", "-2.3"},
        FormatCase{"no_grouping", 1234567.0, NumberPattern::Whole, ".", "1234567"},
        FormatCase{"tiny_value", 1e-30, NumberPattern::TwoDecimals, ".", "0.00"},
        FormatCase{"large_value", 1e20, NumberPattern::Whole, ".", "100000000000000000000"},
        // 2.675 is stored just below; 18 significant digits keep it below the half.
        FormatCase{"eighteen_digits_decide", 2.675, NumberPattern::TwoDecimals, ".", "2.67"},
        // 0.1245 is stored just below the half, but within the 18 digits' last place of it.
        FormatCase{"eighteen_digits_reach_the_half", 0.1245, NumberPattern::ThreeDecimals, ".",
                   "0.125"},
        FormatCase{"eighteen_digits_carry_through_nines", 0.4995, NumberPattern::ThreeDecimals, ".",
                   "0.500"},
        FormatCase{"carry_below_one_into_a_new_digit", 0.0995, NumberPattern::ThreeDecimals, ".",
                   "0.100"},
        FormatCase{"carry_on_the_first_dropped_digit", 999.95, NumberPattern::OneDecimal, ".",
                   "1000.0"},
        // Exact binary halves at the 19th digit: the 18 digits round them to even, as printf's do.
        FormatCase{"eighteenth_digit_tie_stays_even", 1000000000000000.125,
                   NumberPattern::ThreeDecimals, ".", "1000000000000000.120"},
        FormatCase{"eighteenth_digit_tie_rounds_to_even", 1000000000000000.375,
                   NumberPattern::ThreeDecimals, ".", "1000000000000000.380"},
        FormatCase{"negative_tie", -1000000000000000.125, NumberPattern::TwoDecimals, ".",
                   "-1000000000000000.12"},
        // Either side of 2^50, the largest value rounded without taking its 18 digits.
        FormatCase{"just_below_two_to_the_fifty", 1125899906842623.75, NumberPattern::Whole, ".",
                   "1125899906842624"},
        FormatCase{"from_two_to_the_fifty", 1125899906842624.5, NumberPattern::Whole, ".",
                   "1125899906842625"},
        FormatCase{"digits_past_the_eighteenth_are_zeros", 123456789012345678.0,
                   NumberPattern::OneDecimal, ".", "123456789012345680.0"},
        FormatCase{"three_digit_negative_exponent", 1e-300, NumberPattern::ThreeDecimals, ".",
                   "0.000"},
        FormatCase{"smallest_subnormal", 5e-324, NumberPattern::Whole, ".", "0"},
        FormatCase{"decimal_comma", 1.6543, NumberPattern::ThreeDecimals, ",", "1,654"},
        FormatCase{"separator_of_several_bytes", 1.6543, NumberPattern::TwoDecimals, "\u066B",
                   "1\u066B65"},
        FormatCase{"nan_has_no_text", std::numeric_limits<double>::quiet_NaN(),
                   NumberPattern::OneDecimal, ".", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NumberFormatLargest, EveryIntegerDigitOfTheLargestDouble) {
    // The largest double is about 1.7976931348623157081e308. Its first 18 digits end in 570 with
    // an 8 after them, so they round up to 571, and 291 zeros fill the number to its 309 integer
    // digits.
    const std::string integerPart = "179769313486231571" + std::string(291, '0');
    EXPECT_EQ(FormatNumber(std::numeric_limits<double>::max(), NumberPattern::Whole, "."),
              integerPart);
    // The longest case: a sign, 309 integer digits, the separator and three decimals, so a buffer
    // sized for ordinary values would show up here.
    EXPECT_EQ(FormatNumber(-std::numeric_limits<double>::max(), NumberPattern::ThreeDecimals, "."),
              "-" + integerPart + ".000");
}

TEST(ResultLabel, PatternIsChosenOnTheUnroundedValue) {
    EXPECT_EQ(ResultLabelText("U = ", 2.0, "."), "U = 2.0");
    EXPECT_EQ(ResultLabelText("U = ", 1.996, "."), "U = 2.00");
    EXPECT_EQ(ResultLabelText("U = ", 2.04, "."), "U = 2.0");
    EXPECT_EQ(ResultLabelText("K = ", 1.6543, ","), "K = 1,65");
    // FormatNumber has an empty text for NaN, so the label must put its own words after the prefix
    // rather than end in nothing.
    EXPECT_EQ(ResultLabelText("K = ", std::numeric_limits<double>::quiet_NaN(), "."),
              std::string("K = ") + kNotComputableText);
}

// The four values come out with three decimals each, a line break between them and none after the
// last. One infinite value empties the whole text, not just its own line, so a paste never holds a
// partial set.
TEST(Clipboard, NothingInvalidIsCopied) {
    EXPECT_EQ(ClipboardText({1.0, 12.3456, 0.0005, 2.0}, "."), "1.000\n12.346\n0.001\n2.000");
    EXPECT_EQ(ClipboardText({1.0, std::numeric_limits<double>::infinity(), 1.0, 1.0}, "."), "");
}

// One row for TryParseNumber: the text, the separator in force and the number it must give.
struct ParseCase {
    const char* name;
    const char* text;
    const char* separator;
    std::optional<double> expected;  // nothing when the text must be refused
};

class NumberParse : public testing::TestWithParam<ParseCase> {};

TEST_P(NumberParse, AcceptsOrRefuses) {
    const ParseCase& c = GetParam();
    const std::optional<double> value = TryParseNumber(c.text, c.separator);
    // An assertion that ends the test here on a mismatch, because the lines below dereference
    // `value` and rely on both sides being filled or both empty.
    ASSERT_EQ(value.has_value(), c.expected.has_value());
    if (c.expected) {
        // Exact equality: "+0.04" must give the same double as the literal 0.04, not merely one
        // close to it.
        EXPECT_EQ(*value, *c.expected);
    }
}

// Only the separator passed in counts, so "8,5" is refused under a full stop and "8.5" under a
// comma. Spaces around the number are dropped, but a tab or an inner space refuses it. The two
// ends of the range differ: 1e-999 is accepted as 0, while 1e999 is refused. The long overflow has
// 20 nines before e300, about 1e320, which is past the largest double although its exponent alone
// would fit.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberParse,
    testing::Values(
        ParseCase{"plain", "12", ".", 12.0}, ParseCase{"blanks_around", "  8.5  ", ".", 8.5},
        ParseCase{"plus_sign", "+0.04", ".", 0.04}, ParseCase{"minus_sign", "-3", ".", -3.0},
        ParseCase{"exponent", "1.5e2", ".", 150.0},
        ParseCase{"signed_exponent_upper", "25E-1", ".", 2.5},
        ParseCase{"trailing_separator", "7.", ".", 7.0},
        ParseCase{"leading_separator", ".5", ".", 0.5},
        ParseCase{"lone_separator_is_zero", ".", ".", 0.0},
        ParseCase{"underflow_is_zero", "1e-999", ".", 0.0},
        ParseCase{"decimal_comma", "8,5", ",", 8.5}, ParseCase{"empty", "", ".", std::nullopt},
        ParseCase{"blanks_only", "   ", ".", std::nullopt},
        ParseCase{"comma_under_full_stop", "8,5", ".", std::nullopt},
        ParseCase{"full_stop_under_comma", "8.5", ",", std::nullopt},
        ParseCase{"unit_after_number", "12mm", ".", std::nullopt},
        ParseCase{"overflow", "1e999", ".", std::nullopt},
        ParseCase{"long_overflow", "99999999999999999999e300", ".", std::nullopt},
        ParseCase{"thousands_separator", "1,000.5", ".", std::nullopt},
        ParseCase{"sign_only", "-", ".", std::nullopt},
        ParseCase{"exponent_without_digits", "1e", ".", std::nullopt},
        ParseCase{"double_sign", "--1", ".", std::nullopt},
        ParseCase{"inner_blank", "1 2", ".", std::nullopt},
        ParseCase{"tab_is_not_a_blank", "\t5", ".", std::nullopt},
        ParseCase{"hex_is_not_a_number", "0x10", ".", std::nullopt},
        ParseCase{"words", "inf", ".", std::nullopt},
        ParseCase{"nan_word", "nan", ".", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// One row for EditableNumberText. `text` is both the expected output and what is parsed back.
struct EditableCase {
    const char* name;
    double value;
    const char* separator;
    const char* text;
};

class EditableNumber : public testing::TestWithParam<EditableCase> {};

// The text an edit field is filled with reads back to the very value, in the field's decimals.
TEST_P(EditableNumber, IsShortestAndReadsBackExactly) {
    const EditableCase& c = GetParam();
    // The same separator has to go to both calls, since the parser refuses a number written with
    // the other one.
    const std::string text = EditableNumberText(c.value, c.separator);
    EXPECT_EQ(text, c.text);
    const std::optional<double> read = TryParseNumber(text, c.separator);
    // Stops the test before the dereference below if the text written was refused on reading.
    ASSERT_TRUE(read.has_value()) << text;
    EXPECT_EQ(*read, c.value);
}

// The length follows from the value: 0.1 + 0.2 is not the double nearest to 0.3, so it needs 17
// digits, while 6.04 needs three. Very small and very large values take an exponent, and the comma
// still applies to the digits before it, as in 1,5e+300.
INSTANTIATE_TEST_SUITE_P(
    Values, EditableNumber,
    testing::Values(EditableCase{"whole", 12.0, ".", "12"},
                    EditableCase{"two_decimals", 6.04, ".", "6.04"},
                    EditableCase{"two_decimals_comma", 6.04, ",", "6,04"},
                    EditableCase{"small_emissivity", 0.0004, ".", "0.0004"},
                    EditableCase{"small_emissivity_comma", 0.0004, ",", "0,0004"},
                    EditableCase{"one_third", 1.0 / 3.0, ".", "0.3333333333333333"},
                    EditableCase{"tenth_sum", 0.1 + 0.2, ",", "0,30000000000000004"},
                    EditableCase{"tiny", 1e-22, ",", "1e-22"},
                    EditableCase{"huge", 1e300, ".", "1e+300"},
                    EditableCase{"huge_with_digits", 1.5e300, ",", "1,5e+300"}),
    [](const auto& info) { return std::string(info.param.name); });

// The texts are std::string because rows build them by repetition and by concatenation.
struct QuotedCase {
    const char* name;
    std::string text;
    std::string quoted;
};

class QuotedTextTest : public ::testing::TestWithParam<QuotedCase> {};

// The expected text includes the quotes, which are added outside the 40 characters and do not
// count towards them.
TEST_P(QuotedTextTest, Quotes) {
    EXPECT_EQ(QuotedText(GetParam().text), GetParam().quoted);
}

// 40 characters are kept whole; from 41 on the middle goes, counted in characters, not bytes.
INSTANTIATE_TEST_SUITE_P(
    QuotedText, QuotedTextTest,
    ::testing::Values(
        QuotedCase{"empty", "", "''"}, QuotedCase{"short", "8,5", "'8,5'"},
        QuotedCase{"forty_kept", std::string(40, 'a'), "'" + std::string(40, 'a') + "'"},
        QuotedCase{"forty_one_elided", std::string(20, 'a') + "b" + std::string(20, 'c'),
                   "'" + std::string(20, 'a') + "\u2026" + std::string(20, 'c') + "'"},
        QuotedCase{"forty_chinese_kept",
                   [] {
                       // 40 characters of three bytes each make 120 bytes; a limit counted in
                       // bytes would shorten this text.
                       std::string text;
                       for (int i = 0; i < 40; ++i) text += "厚";
                       return text;
                   }(),
                   [] {
                       std::string text = "'";
                       for (int i = 0; i < 40; ++i) text += "厚";
                       return text + "'";
                   }()},
        QuotedCase{"chinese_cut_at_characters",
                   [] {
                       // 30 pairs make 60 characters, so the middle 20 must go.
                       std::string text;
                       for (int i = 0; i < 30; ++i) text += "玻璃";
                       return text;
                   }(),
                   [] {
                       // The first 10 pairs are the 20 characters kept at the front, and 10 more
                       // pairs follow the ellipsis. A cut at a byte position could split a
                       // character and fail here.
                       std::string text = "'";
                       for (int i = 0; i < 10; ++i) text += "玻璃";
                       text += "\u2026";
                       for (int i = 0; i < 10; ++i) text += "玻璃";
                       return text + "'";
                   }()},
        QuotedCase{"invalid_bytes_counted_as_characters", std::string(50, '\xff'),
                   "'" + std::string(20, '\xff') + "\u2026" + std::string(20, '\xff') + "'"}),
    [](const auto& info) { return std::string(info.param.name); });

// One row for WholeCharactersPrefix. `maxBytes` is a limit in bytes, although the cut must fall
// between characters.
struct PrefixCase {
    const char* name;
    std::string text;
    std::size_t maxBytes;
    std::string prefix;
};

class WholeCharactersPrefixTest : public ::testing::TestWithParam<PrefixCase> {};

// The prefix is the longest that fits. In "a厚厚" the characters end at bytes 1, 4 and 7, so a limit
// of 6 gives the first 4 bytes. Bytes that form no valid character are cut at the limit itself: 8
// of them with a limit of 5 leave 5.
TEST_P(WholeCharactersPrefixTest, NeverEndsInsideACharacter) {
    EXPECT_EQ(WholeCharactersPrefix(GetParam().text, GetParam().maxBytes), GetParam().prefix);
}

// "é" takes two bytes, "厚" three and "😀" four.
INSTANTIATE_TEST_SUITE_P(
    WholeCharactersPrefix, WholeCharactersPrefixTest,
    ::testing::Values(PrefixCase{"short_kept", "abc", 5, "abc"},
                      PrefixCase{"ascii_cut_at_the_limit", "abcdef", 4, "abcd"},
                      PrefixCase{"cut_before_a_character", "ab\u00e9", 2, "ab"},
                      PrefixCase{"two_byte_character_left_out", "ab\u00e9", 3, "ab"},
                      PrefixCase{"three_byte_character_left_out", "a\u539a\u539a", 6, "a\u539a"},
                      PrefixCase{"four_byte_character_left_out", "a\U0001F600", 4, "a"},
                      PrefixCase{"invalid_bytes_cut_at_the_limit", std::string(8, '\x80'), 5,
                                 std::string(5, '\x80')}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
