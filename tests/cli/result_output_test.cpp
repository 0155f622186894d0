/*
 * Checks how computed results become text, and that the evaluation behind them follows a fixed
 * order. The default unit is evaluated, passed to the table, JSON and CSV writers, and the output
 * is compared with stored texts or read back by a JSON parser and a CSV reader. The order of the
 * standards matters because one engine carries its state from each calculation to the next. The
 * remaining tests cover the pieces the writers need: escaping and repairing strings, turning a CSV
 * to decimal commas, and writing numbers that read back unchanged.
 */
#include "text/outputs/result_output.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "calc/uvalue_engine.h"
#include "cli_test_support.h"
#include "text/batch/json_string.h"
#include "text/checks/refusal_text.h"
#include "text/notation/unit_notation.h"
#include "text/numbers/shortest_number.h"
#include "text/outputs/spreadsheet_csv.h"

namespace {

using OrderedJson = nlohmann::ordered_json;

// EXPECT is used because ASSERT works only in functions that return void. A failure is reported,
// and the caller still gets the results.
UnitResults DefaultResults() {
    const UnitResults results = EvaluateUnit(DefaultUnit());
    EXPECT_TRUE(results.ok()) << results.error;
    return results;
}

// The fields of one CSV record.
std::vector<std::string> CsvFields(const std::string& record) {
    // Returns the first record only, and the text must hold at least one. Line feeds inside a
    // quoted cell do not end the record, which the clipboard cell relies on.
    return CsvRecords(record).front();
}

TEST(UnitEvaluation, FollowsTheWindowsOrderOnAFreshEngine) {
    // A triple glazing whose detailed results depend on the radiosities the previous solve left.
    const UnitReading triple = ReadUnitNotation("6/12Ar90/6/12Ar90/6", {"2=0.04"});
    ASSERT_TRUE(triple.ok());
    const UnitResults results = EvaluateUnit(triple.unit);
    ASSERT_TRUE(results.ok()) << results.error;

    // One engine runs through all six standards in the order that EvaluateUnit must follow. Each
    // Calculate overwrites Unit.UValue, so the value is compared before the next call. The
    // comparison is exact, since the same steps give the same bits.
    UValueEngine window;
    window.Unit = triple.unit;
    for (const StandardId id : {JgjT151, En673, Iso15099, Nfrc100, GbT22476, Iso10292}) {
        window.Calculate(id);
        EXPECT_EQ(results.uValue[id], window.Unit.UValue) << kStandardNames[id];
    }
    // Shows that the order matters at all: if a fresh engine gave the same ISO 15099 value, the
    // loop above would pass for any order.
    UValueEngine alone;
    alone.Unit = triple.unit;
    alone.Calculate(Iso15099);
    EXPECT_NE(results.uValue[Iso15099], alone.Unit.UValue)
        << "ISO 15099 must start from what JGJ/T 151 left, not from zero radiosities";
    // Holds the value itself, as the comparisons above would also pass if both sides drifted
    // together.
    EXPECT_NEAR(results.uValue[Iso15099], 1.0359, 1e-3);
}

TEST(UnitEvaluation, NamesEveryStandardThatCannotComputeTheUnit) {
    GlazingUnit unit = DefaultUnit();
    // The Rayleigh number grows with the cube of the width, and 1e300 cubed is far beyond the
    // largest double, about 1.8e308.
    unit.GapWidth[0] = 1e300;  // passes every range check, overflows the Rayleigh number
    const UnitResults results = EvaluateUnit(unit);
    // All six standards fail for the same reason, so they share one sentence instead of six. The
    // limit is written out in full digits, without an exponent.
    EXPECT_EQ(ResultsErrorText(results, "."),
              "JGJ/T 151, EN 673, ISO 15099, NFRC 100, GB/T 22476 and ISO 10292 cannot compute "
              "this unit: change the width of gas space 1, which works up to "
              "53500000000000000000000000 mm with the rest of the unit as it is (JGJ/T 151、"
              "EN 673、ISO 15099、NFRC 100、GB/T 22476 和 ISO 10292 无法计算此中空玻璃，请修改第 1 "
              "个气体间隔层的厚度，其余不变时 53500000000000000000000000 mm 及以下可以计算)");
}

TEST(ResultOutput, TableOfTheDefaultUnit) {
    EXPECT_EQ(ResultTable(DefaultResults(), "."), kDefaultUnitTable);
}

TEST(ResultOutput, TableWithADecimalComma) {
    const std::string table = ResultTable(DefaultResults(), ",");
    // The table shows four decimals, the labels two and the clipboard three, so 1.6137 appears as
    // 1,6137, then 1,61 and 1,614.
    EXPECT_NE(table.find("EN 673        1,6137\n"), std::string::npos) << table;
    EXPECT_NE(table.find("JGJ/T 151:    K = 1,65\n"), std::string::npos) << table;
    // In the table the clipboard follows the separator too, unlike the clipboard in the JSON and
    // CSV outputs, which keeps full stops.
    EXPECT_NE(table.find("Clipboard:\n1,654\n1,614\n1,626\n1,663\n"), std::string::npos) << table;
}

TEST(ResultOutput, JsonKeysValuesAndTexts) {
    const UnitResults results = DefaultResults();
    EXPECT_EQ(ResultJson(results, "."), kDefaultUnitJson);

    // Labels follow the locale; the clipboard and the numbers keep full stops.
    const OrderedJson parsed = OrderedJson::parse(ResultJson(results, ","));
    std::vector<std::string> keys;
    for (const auto& item : parsed.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"GB/T 22476", "ISO 10292", "EN 673", "JGJ/T 151",
                                              "ISO 15099", "NFRC 100", "clipboard", "labels"}));
    // The values are looked up by name because the ids do not follow the order of the keys. They
    // must read back to the very same double, not to a rounded one.
    for (int id = 0; id < kStandardCount; ++id) {
        EXPECT_EQ(parsed[kStandardNames[id]].get<double>(), results.uValue[id]);
    }
    EXPECT_EQ(parsed["clipboard"], "1.654\n1.614\n1.626\n1.663");
    EXPECT_EQ(parsed["labels"], OrderedJson({"K = 1,65", "U = 1,61", "U = 1,63", "U = 1,66"}));
}

TEST(ResultOutput, ErrorJsonEscapesTheReasonAndReplacesBrokenUtf8) {
    const OrderedJson parsed = OrderedJson::parse(ErrorJson(7, "bad \"x\"\n\xff"));
    EXPECT_EQ(parsed["line"], 7);
    // The byte 0xFF can never occur in UTF-8 and becomes U+FFFD, the bytes EF BF BD. The quotes
    // and the line feed come back as they were.
    EXPECT_EQ(parsed["error"], "bad \"x\"\n\xEF\xBF\xBD");
}

// A message quotes the reader's last byte, which can begin a character of several bytes.
TEST(ResultOutput, ErrorCsvReplacesBrokenUtf8AsTheJsonDoes) {
    // A lead byte followed by a quote, a three-byte character cut after two, two impossible bytes,
    // and a surrogate half after a valid character that must be kept.
    for (const std::string message : {"last read: '\xc2'", "cut \xe2\x82 short", "\xff\xfe",
                                      "fine \xc3\xa9 text \xed\xa0\x80"}) {
        const std::string json = OrderedJson::parse(ErrorJson(7, message))["error"];
        const std::vector<std::string> cells = CsvFields(BatchErrorCsv(7, message));
        EXPECT_EQ(cells.back(), json);
        // Equality alone would also hold if both writers dropped the broken bytes, so the
        // replacement character is looked for as well.
        EXPECT_NE(cells.back().find("\xEF\xBF\xBD"), std::string::npos) << json;
    }
    EXPECT_EQ(CsvFields(BatchErrorCsv(7, "caf\xc3\xa9")).back(), "caf\xc3\xa9");
}

// The text is a std::string because one case begins with a zero byte, where a plain C string would
// end.
struct JsonStringCase {
    const char* name;
    std::string text;
};

// GoogleTest calls this to print a case. The name keeps broken bytes and control characters out of
// the test listing.
void PrintTo(const JsonStringCase& c, std::ostream* os) {
    *os << c.name;
}

std::string EveryControlCharacter() {
    std::string text;
    // Runs from 0 to 0x1F, the 32 characters that JSON does not allow unescaped in a string.
    for (char c = 0; c < 0x20; ++c) text.push_back(c);
    return text;
}

class JsonStringText : public testing::TestWithParam<JsonStringCase> {};

// Escaped here or left to the library, every text reads as the library writes it, after what
// the line already holds.
TEST_P(JsonStringText, IsWrittenAsTheJsonLibraryWritesIt) {
    const std::string& text = GetParam().text;
    // Starts with text already in place, so a writer that replaced the line instead of appending
    // to it would fail.
    std::string json = "{\"a\":";
    AppendJsonString(json, text);
    // The arguments ask for no indentation, non-ASCII characters left as they are, and broken
    // UTF-8 replaced; by default the library throws on it.
    EXPECT_EQ(json, "{\"a\":" + OrderedJson(text).dump(-1, ' ', false,
                                                       OrderedJson::error_handler_t::replace));
}

// Several cases put a broken byte after characters that need escaping, so what was handled before
// the fault may be neither lost nor written twice. The delete character, 0x7F, stays as it is,
// since JSON asks for escapes only below 0x20.
INSTANTIATE_TEST_SUITE_P(
    Texts, JsonStringText,
    testing::Values(JsonStringCase{"empty", ""}, JsonStringCase{"plain", "K = 1.65"},
                    JsonStringCase{"solidus_stays", "GB/T 22476"},
                    JsonStringCase{"quote_and_backslash", "say \"6\\12\""},
                    JsonStringCase{"line_feeds_between", "1.654\n1.614\n1.626"},
                    JsonStringCase{"every_control_character", EveryControlCharacter()},
                    JsonStringCase{"delete_stays", "a\x7f"},
                    JsonStringCase{"two_byte_separator", "K = 1\u066B65"},
                    JsonStringCase{"four_byte_character", "\xF0\x9F\x98\x80 ok"},
                    JsonStringCase{"escape_after_non_ascii", "\u00e9\"\n"},
                    JsonStringCase{"broken_after_escapes", "a\"\n\xff"},
                    JsonStringCase{"lone_continuation_byte", "x\x80y"},
                    JsonStringCase{"cut_sequence", "\xE2\x80\"end"},
                    JsonStringCase{"overlong_slash", "\xC0\xAF"},
                    JsonStringCase{"surrogate_half", "\xED\xA0\x80"}),
    [](const auto& info) { return std::string(info.param.name); });

// Numbers get a decimal comma, texts keep theirs; quoting follows the new separator.
TEST(DecimalCommaCsv, SemicolonsAndDecimalCommasForSpreadsheets) {
    // A cell changes only if it is a number, or if each of its lines is one: "1.654\nK" and
    // "1.5\n" with its empty last line stay as they are. The notation loses its quotes because a
    // comma no longer separates cells, while "a;b" needs them. A missing final line feed is added,
    // but empty input stays empty.
    const struct {
        const char* csv;
        const char* expected;
    } cases[] = {
        {"notation,line,JGJ/T 151\n6/12A/6,1,1.6543\n",
         "notation;line;JGJ/T 151\n6/12A/6;1;1,6543\n"},
        {"a,-2.5e-07,,x\n", "a;-2,5e-07;;x\n"},
        {"\"K = 1.65\nU = 1.61\",\"6/12A/6 --conditions 20,-10,3.6,20,0.9\"\n",
         "\"K = 1.65\nU = 1.61\";6/12A/6 --conditions 20,-10,3.6,20,0.9\n"},
        {"\"a;b\",\"say \"\"hi\"\"\"\n", "\"a;b\";\"say \"\"hi\"\"\"\n"},
        {"1.5", "1,5\n"},
        // The clipboard's values, one to a line, as a spreadsheet set so pastes them.
        {"\"1.654\n1.614\n1.626\n1.663\",x\n", "\"1,654\n1,614\n1,626\n1,663\";x\n"},
        {"\"1.654\nK\",\"1.5\n\"\n", "\"1.654\nK\";\"1.5\n\"\n"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(DecimalCommaCsv(c.csv), c.expected) << c.csv;
}

TEST(ResultOutput, CsvRowsMatchTheirHeader) {
    const UnitResults results = DefaultResults();
    const std::vector<std::string> header = CsvFields(CsvHeader(false));
    // Six standards, the clipboard and four labels make 11 columns. A batch adds the line number
    // in front and the error at the end, which makes 13.
    ASSERT_EQ(header.size(), 11u);
    EXPECT_EQ(header[0], "GB/T 22476");
    EXPECT_EQ(header[6], "clipboard");
    EXPECT_EQ(header[7], "JGJ/T 151 label");

    const std::vector<std::string> row = CsvFields(ResultCsv(results, ","));
    ASSERT_EQ(row.size(), header.size());
    // A comma was asked for, yet the number keeps its full stop and all its digits; only the label
    // below follows the separator.
    EXPECT_EQ(row[3], "1.6543296145435822");
    EXPECT_EQ(row[6], "1.654\n1.614\n1.626\n1.663");
    EXPECT_EQ(row[7], "K = 1,65");

    const std::vector<std::string> batchHeader = CsvFields(CsvHeader(true));
    ASSERT_EQ(batchHeader.size(), 13u);
    EXPECT_EQ(batchHeader.front(), "line");
    EXPECT_EQ(batchHeader.back(), "error");
    const std::vector<std::string> good = CsvFields(BatchResultCsv(4, results, "."));
    ASSERT_EQ(good.size(), batchHeader.size());
    EXPECT_EQ(good.front(), "4");
    EXPECT_EQ(good.back(), "");
    const std::vector<std::string> bad = CsvFields(BatchErrorCsv(5, "say \"a, b\""));
    // An error row has as many cells as a result row, with the result cells left empty, so the
    // error always falls under its own heading.
    ASSERT_EQ(bad.size(), batchHeader.size());
    EXPECT_EQ(bad.front(), "5");
    EXPECT_EQ(bad[1], "");
    EXPECT_EQ(bad.back(), "say \"a, b\"");
}

class ShortestNumber : public testing::TestWithParam<double> {};

TEST_P(ShortestNumber, ReadsBackToTheSameDouble) {
    const std::string text = ShortestNumberText(GetParam());
    double back = 0.0;
    // from_chars ignores the locale, so a decimal comma in the text would stop the reading early.
    // The check of the end pointer below catches that.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), back);
    ASSERT_EQ(error, std::errc()) << text;
    EXPECT_EQ(end, text.data() + text.size());
    EXPECT_EQ(back, GetParam()) << text;
    EXPECT_EQ(text.find(','), std::string::npos);
}

// Includes the smallest and largest positive doubles, and 1/3, which has no finite decimal form.
INSTANTIATE_TEST_SUITE_P(Values, ShortestNumber,
                         testing::Values(0.1, 1.0 / 3.0, 1.6543296145435822, 12.0, 1e-5,
                                         std::numeric_limits<double>::denorm_min(),
                                         std::numeric_limits<double>::max(), -2.5));

TEST(ShortestNumberText, IsTheShortestForm) {
    EXPECT_EQ(ShortestNumberText(0.1), "0.1");
    EXPECT_EQ(ShortestNumberText(12.0), "12");
    // Sixteen digits are enough to get the same double back; a fixed seventeen would print
    // 0.33333333333333331.
    EXPECT_EQ(ShortestNumberText(1.0 / 3.0), "0.3333333333333333");
}

}  // namespace
