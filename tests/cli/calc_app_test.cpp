/*
 * Runs the command-line program through RunWith and checks its exit status, standard output and
 * standard error. Single units, batches, locales and refused input are covered, and several tests
 * compare the output with a direct call of EvaluateUnit. The statuses they pin are 0 for success,
 * 1 for a unit or batch line that is refused, and 2 for a command line that cannot be used. Shared
 * expected texts such as kDefaultUnitTable come from the support header, so a change in the
 * output's form has to be made there as well.
 */
#include "cli/calc_app.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "calc/unit_evaluation.h"
#include "cli_test_support.h"
#include "text/batch/json_unit_line.h"
#include "text/notation/unit_notation.h"

namespace {

// Sets an environment variable for the life of the guard; the user's regional settings come
// from the environment.
class ScopedEnvironment {
public:
    // The pointer `name` is kept, not its text, so it must outlive the guard, as a string literal
    // does.
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        // The old value is copied into a string, because a later setenv may invalidate the pointer
        // getenv returned. A variable that was not set leaves old_ empty.
        if (const char* old = std::getenv(name)) old_ = old;
        // The 1 asks for an existing value to be overwritten; with 0 a variable already set would
        // stay as it is.
        setenv(name, value, 1);
    }
    ~ScopedEnvironment() {
        // A variable that was unset is removed again rather than left as an empty string, which is
        // a different state.
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(CalcApp, NoArgumentPrintsTheDefaultUnit) {
    const CalcRun run = RunWith({});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, kDefaultUnitTable);
    EXPECT_EQ(run.err, "");
}

// The default unit's JSON is compared whole, while the CSV row is checked at its start and its
// end. The record begins on lines[1] and runs to lines[4], because the quoted clipboard field
// spreads over four lines: with the header that makes five.
TEST(CalcApp, JsonAndCsvOfOneUnit) {
    const CalcRun json = RunWith({"--json"});
    EXPECT_EQ(json.status, 0);
    EXPECT_EQ(json.out, kDefaultUnitJson + "\n");

    const CalcRun csv = RunWith({"6/12A/6", "--coat", "2=0.04", "--csv"});
    EXPECT_EQ(csv.status, 0);
    const std::vector<std::string> lines = SplitLines(csv.out);
    ASSERT_EQ(lines.size(), 5u);  // the clipboard field holds three line feeds
    // rfind with position 0 can match at the start alone, so a result of 0 means the line begins
    // with this text.
    EXPECT_EQ(lines[0].rfind("GB/T 22476,ISO 10292,EN 673,JGJ/T 151,", 0), 0u);
    EXPECT_EQ(lines[1].rfind("1.617335177586724,1.617335177586724,", 0), 0u) << lines[1];
    // The row's last line starts inside the clipboard field, with its fourth value and the closing
    // quote, and goes on with the four labels. The label rounds 1.663 to 1.66.
    EXPECT_EQ(lines[4], "1.663\",K = 1.65,U = 1.61,U = 1.63,U = 1.66");
}

// Two coatings on a triple unit show that a repeated --coat adds to the earlier one. The expected
// values come from reading the same notation directly.
TEST(CalcApp, NotationAndCoatingsReachTheEngine) {
    const CalcRun run =
        RunWith({"6/16Ar90/6/16Ar90/6", "--coat", "2=0.04", "--coat", "5=0.02", "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const UnitReading reading = ReadUnitNotation("6/16Ar90/6/16Ar90/6", {"2=0.04", "5=0.02"});
    const UnitResults expected = EvaluateUnit(reading.unit);
    const auto parsed = nlohmann::json::parse(run.out);
    // Compared exactly, without a tolerance: the JSON has to carry enough digits to give back the
    // same double.
    for (int id = 0; id < kStandardCount; ++id) {
        EXPECT_EQ(parsed[kStandardNames[id]].get<double>(), expected.uValue[id]);
    }
}

// With --locale the table shows the comma both in the labels and in the column of three-decimal
// values.
TEST(CalcApp, DecimalCommaFromTheLocaleOption) {
    const CalcRun run = RunWith({"--locale", kCommaLocale});
    ASSERT_EQ(run.status, 0) << run.err << " (is the test locale compiled and LOCPATH set?)";
    EXPECT_NE(run.out.find("K = 1,65"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("1,654\n1,614\n1,626\n1,663\n"), std::string::npos) << run.out;
}

// Here the comma comes from the environment; LC_ALL is used because it overrides the other locale
// variables. In the JSON the labels take the comma, while the clipboard text and the numbers keep
// the full stop, without which the numbers would not be valid JSON.
TEST(CalcApp, DecimalCommaFromTheUsersRegionalSettings) {
    const ScopedEnvironment locale("LC_ALL", kCommaLocale);
    const CalcRun run = RunWith({"--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto parsed = nlohmann::json::parse(run.out);
    EXPECT_EQ(parsed["labels"][1], "U = 1,61");
    EXPECT_EQ(parsed["clipboard"], "1.654\n1.614\n1.626\n1.663");
    EXPECT_EQ(parsed["EN 673"].get<double>(), 1.6137025416235469);
}

// An uninstalled locale in the environment must not stop the program. The same name given with
// --locale is an error, as the missing_locale case below checks.
TEST(CalcApp, AnUnknownUserLocaleFallsBackToAFullStop) {
    const ScopedEnvironment locale("LC_ALL", "xx_XX.UTF-8");
    const CalcRun run = RunWith({});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, kDefaultUnitTable);
}

// One command line that must be refused. `message` is searched for within standard error, so it
// may be a short fragment or the full bilingual line.
struct UsageCase {
    const char* name;
    std::vector<std::string> args;
    const char* message;  // a part of standard error
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const UsageCase& c, std::ostream* os) {
    *os << c.name;
}

// Carries no state of its own; it exists to bind the test below to the UsageCase values.
class BadCommandLine : public testing::TestWithParam<UsageCase> {};

// A refused command line leaves standard output empty, so a caller piping it gets no partial
// result, and the message comes with a pointer to --help.
TEST_P(BadCommandLine, ExitsWithUsageStatus) {
    const CalcRun run = RunWith(GetParam().args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("--help"), std::string::npos) << run.err;
}

// Each case's name becomes part of the test's name, so names must be unique and hold only letters,
// digits and underscores. The cases cover unknown options, options that exclude or require each
// other, missing or malformed values, and files or locales that are not there.
INSTANTIATE_TEST_SUITE_P(
    Errors, BadCommandLine,
    testing::Values(
        UsageCase{"unknown_option", {"--bogus"}, "--bogus"},
        UsageCase{"two_units", {"6/12A/6", "4/12A/4"}, "4/12A/4"},
        UsageCase{"json_and_csv", {"--json", "--csv"}, "excludes"},
        UsageCase{"coating_without_unit", {"--coat", "2=0.04"}, "--coat requires UNIT"},
        UsageCase{"coating_without_value", {"6/12A/6", "--coat"}, "--coat"},
        UsageCase{"jobs_without_batch", {"--jobs", "2"}, "--jobs requires --batch"},
        UsageCase{"zero_jobs", {"--batch", "-", "--jobs", "0"}, "--jobs"},
        UsageCase{"jobs_not_a_number", {"--batch", "-", "--jobs", "many"}, "--jobs"},
        UsageCase{"unit_and_batch", {"6/12A/6", "--batch", "-"}, "excludes"},
        UsageCase{"bad_unit", {"6/12Q/6"}, "gas space 1: '12Q' is not a width"},
        UsageCase{"pane_not_a_number",
                  {"abc/12A/6"},
                  "pane 1: 'abc' is not a thickness in mm; thickness must be above 0 mm "
                  "(第 1 片玻璃：'abc' 不是以 mm 为单位的厚度；玻璃厚度必须大于 0 mm)\n"},
        // The window's words for the same values, Chinese line included.
        UsageCase{"letters_after_argon",
                  {"6/12Arabc/6"},
                  "tavrilo-calc: gas space 1, argon: 'abc' is not a percentage; fraction must be "
                  "0 to 100 % (第 1 个气体间隔层，氩气：'abc' 不是百分比；气体比例必须在 0 到 "
                  "100 % 之间)\n"},
        UsageCase{"width_not_a_number",
                  {"6/12,5A/6"},
                  "tavrilo-calc: gas space 1: '12,5' is not a width in mm; width must be above "
                  "0 mm (第 1 个气体间隔层：'12,5' 不是以 mm 为单位的厚度；气体间隔层厚度必须大于 "
                  "0 mm)\n"},
        UsageCase{"emissivity_not_a_number",
                  {"6/12A/6", "--coat", "2=low"},
                  "tavrilo-calc: surface 2: 'low' is not an emissivity; emissivity must be above "
                  "0 and at most 1 (第 2 面：'low' 不是校正辐射率；校正辐射率必须大于 0 且不大于 "
                  "1)\n"},
        UsageCase{"bad_coating", {"6/12A/6", "--coat", "9=0.04"}, "has surfaces 1 to 4"},
        UsageCase{
            "missing_locale", {"--locale", "xx_XX.UTF-8"}, "locale 'xx_XX.UTF-8' is not installed"},
        UsageCase{"missing_batch_file",
                  {"--batch", "/nonexistent/units.jsonl"},
                  "cannot open the batch file '/nonexistent/units.jsonl'"}),
    [](const testing::TestParamInfo<UsageCase>& info) { return info.param.name; });

// Help that was asked for is a result, so it goes to standard output with status 0, unlike the
// hint after a usage error.
TEST(CalcApp, HelpGoesToStandardOutput) {
    const CalcRun run = RunWith({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("--batch FILE"), std::string::npos) << run.out;
    EXPECT_EQ(run.err, "");
}

// The expected text is joined from adjacent literals at compile time, so TAVRILO_VERSION must be
// defined as a quoted string.
TEST(CalcApp, VersionIsTheProjectsVersion) {
    const CalcRun run = RunWith({"--version"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "tavrilo-calc " TAVRILO_VERSION "\n");
    EXPECT_EQ(run.err, "");
}

// Units that differ line by line, with refused lines among them.
std::string MixedBatch(int lines) {
    std::string input;
    for (int i = 1; i <= lines; ++i) {
        if (i % 10 == 3) {
            input += R"({"panes":[6,6],"gaps":[{"width":12,"gas":"air"}],"emissivity":[1]})";
        } else {
            input += R"({"panes":[)" + std::to_string(3 + i % 9) + R"(,6],"gaps":[{"width":)" +
                     std::to_string(6 + i % 11) +
                     R"(,"gas":"argon","fraction":90}],"emissivity":[0.837,0.04,0.837,0.837]})";
        }
        input += "\n";
    }
    return input;
}

// Runs the same input with one job and with three and expects identical output. The status is 1 in
// both because some lines are refused, though the others are still computed.
TEST(CalcApp, BatchKeepsInputOrderWithSeveralJobs) {
    const std::string input = MixedBatch(600);
    const CalcRun one = RunWith({"--batch", "-", "--jobs", "1"}, input);
    const CalcRun three = RunWith({"--batch", "-", "--jobs", "3"}, input);
    EXPECT_EQ(one.status, 1);
    EXPECT_EQ(three.status, 1);
    EXPECT_EQ(three.out, one.out);
    EXPECT_EQ(three.err, "");  // no progress line: standard error is no terminal here

    const std::vector<std::string> lines = SplitLines(three.out);
    ASSERT_EQ(lines.size(), 600u);
    const std::vector<std::string> inputs = SplitLines(input);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto output = nlohmann::json::parse(lines[i]);
        if (i % 10 == 2) {
            EXPECT_EQ(output["line"], i + 1);
            EXPECT_EQ(
                output["error"],
                "2 panes need 4 emissivities, got 1 (2 片玻璃需要 4 个校正辐射率，输入为 1 个)");
            continue;
        }
        // Computing the unit of the same input line again ties each output to its place: a result
        // written out of order would fail here even if both runs agreed.
        const UnitResults expected = EvaluateUnit(ReadJsonUnit(inputs[i]).unit);
        EXPECT_EQ(output["JGJ/T 151"].get<double>(), expected.uValue[JgjT151]) << i;
        EXPECT_EQ(output["ISO 10292"].get<double>(), expected.uValue[Iso10292]) << i;
    }
}

// The first line ends in CR LF and the last has no line end at all; both must be read, and the
// output uses plain line feeds. Each object equals the one --json prints for the unit.
TEST(CalcApp, BatchOfGoodLinesSucceeds) {
    const CalcRun run = RunWith({"--batch", "-"}, kDefaultUnitLine + "\r\n" + kDefaultUnitLine);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, kDefaultUnitJson + "\n" + kDefaultUnitJson + "\n");
}

// The second line is 70000 spaces, above the limit of 65536 bytes, and must be refused without
// losing the row before it.
TEST(CalcApp, BatchAsCsvWithALineTooLong) {
    const std::string input = kDefaultUnitLine + "\n" + std::string(70000, ' ') + "\n";
    const CalcRun run = RunWith({"--batch", "-", "--csv", "--locale", kCommaLocale}, input);
    EXPECT_EQ(run.status, 1);
    const std::vector<std::string> lines = SplitLines(run.out);
    ASSERT_EQ(lines.size(), 6u);  // header, a row over four lines, the refused line
    EXPECT_EQ(lines[0].substr(0, 5), "line,");
    EXPECT_EQ(lines[1].substr(0, 20), "1,1.617335177586724,");
    // Labels with a decimal comma need quotes in CSV. The clipboard field keeps the full stop, and
    // the final comma leaves the error column empty.
    EXPECT_EQ(lines[4], "1.663\",\"K = 1,65\",\"U = 1,61\",\"U = 1,63\",\"U = 1,66\",");
    // A refused row keeps its line number and the column layout, with the reason in the last
    // column.
    EXPECT_EQ(lines[5], "2,,,,,,,,,,,,line longer than 65536 bytes");
}

// A shortened reason keeps whole characters, whichever byte its limit falls on: the two
// unclosed strings differ by one byte, and so do the cuts of their reasons.
TEST(CalcApp, BatchShortensLongReasonsAtACharacter) {
    std::string accents;  // beyond the limit on reasons, whichever way the line is refused
    // Each of these characters takes two bytes in UTF-8, so the text is 600 bytes long and a cut
    // at a fixed byte could fall inside a character.
    for (int i = 0; i < 300; ++i) accents += "\u00e9";
    // The third line is well-formed JSON with text where an emissivity belongs, so its reason
    // comes from a check on the value and not from the JSON syntax.
    const std::string input = "\"" + accents + "\n\"x" + accents + "\n" +
                              R"({"panes":[6],"gaps":[],"emissivity":[")" + accents + "\",1]}\n";
    const CalcRun run = RunWith({"--batch", "-", "--csv"}, input);
    EXPECT_EQ(run.status, 1);
    const std::vector<std::string> lines = SplitLines(run.out);
    ASSERT_EQ(lines.size(), 4u);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // A whole character, the three dots and the field's closing quote. Had the cut split a
        // character, its first byte alone would stand before the dots and the comparison would
        // fail.
        const std::string end = "\u00e9...\"";
        ASSERT_GE(lines[i].size(), end.size());
        EXPECT_EQ(lines[i].substr(lines[i].size() - end.size()), end) << i;
    }
}

// A unit that cannot be computed gets the one refusal text (the window's), whole: on the error
// line of every output form of a single unit and in the batch's error of either form, with the
// bound in the locale's decimals. The text names all six standards, so it is the longest reason
// the batch gives without quoting its input.
TEST(CalcApp, RefusalIsTheSameInEveryForm) {
    const std::string refusal =
        "JGJ/T 151, EN 673, ISO 15099, NFRC 100, GB/T 22476 and ISO 10292 cannot compute this "
        "unit: change the width of gas space 1, which works up to 76600000000000000000000000 mm "
        "with the rest of the unit as it is (JGJ/T 151、EN 673、ISO 15099、NFRC 100、"
        "GB/T 22476 和 ISO 10292 无法计算此中空玻璃，请修改第 1 个气体间隔层的厚度，其余不变时 "
        "76600000000000000000000000 mm 及以下可以计算)";
    // A gap of 0.01 mm lies below the bound of 0,123 mm. This text names three standards, not six,
    // and its bound shows the locale's comma.
    const std::string narrow =
        "JGJ/T 151, ISO 15099 and NFRC 100 cannot compute this unit: change the width of gas "
        "space 1, which works from 0,123 mm with the rest of the unit as it is (JGJ/T 151、"
        "ISO 15099 和 NFRC 100 无法计算此中空玻璃，请修改第 1 个气体间隔层的厚度，其余不变时 "
        "0,123 mm 及以上可以计算)";
    // Pairs each command line with the text expected for it: the plain table, JSON and CSV forms
    // must not change the wording.
    const struct {
        std::vector<std::string> args;
        std::string message;
    } units[] = {
        {{"6/1e300A/6"}, refusal},
        {{"6/1e300A/6", "--json"}, refusal},
        {{"6/1e300A/6", "--csv", "--detail"}, refusal},
        {{"6/0.01A/6", "--coat", "2=0.04", "--locale", kCommaLocale}, narrow},
        {{"6/0.01A/6", "--coat", "2=0.04", "--locale", kCommaLocale, "--json"}, narrow},
    };
    for (const auto& unit : units) {
        const CalcRun run = RunWith(unit.args);
        // Status 1, not 2: the command line is well formed and it is the unit that cannot be
        // computed. Nothing reaches standard output, not even a CSV header.
        EXPECT_EQ(run.status, 1) << unit.args[0];
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "tavrilo-calc: " + unit.message + "\n");
    }

    // The same two units in batch form: emissivity 0.04 on the second surface stands for --coat
    // 2=0.04, and 0.837 is given for the other surfaces.
    const std::string line =
        R"({"panes":[6,6],"gaps":[{"width":0.01,"gas":"air"}],"emissivity":[0.837,0.04,0.837,0.837]})";
    const std::string wide =
        R"({"panes":[6,6],"gaps":[{"width":1e300,"gas":"air"}],"emissivity":[0.837,0.837,0.837,0.837]})";
    const std::string input = line + "\n" + wide + "\n";
    // One locale serves both lines: the wide unit's bound is a whole number, so its text is the
    // same with a comma or a full stop.
    const CalcRun json = RunWith({"--batch", "-", "--locale", kCommaLocale}, input);
    EXPECT_EQ(json.status, 1);
    const std::vector<std::string> lines = SplitLines(json.out);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(nlohmann::json::parse(lines[0])["error"], narrow);
    EXPECT_EQ(nlohmann::json::parse(lines[1])["error"], refusal);
    const CalcRun csv = RunWith({"--batch", "-", "--csv", "--locale", kCommaLocale}, input);
    // The refusals contain commas, so the output is split into CSV records rather than at each
    // comma. The error is the last field, and the header makes the count three.
    const auto records = CsvRecords(csv.out);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[1].back(), narrow);
    EXPECT_EQ(records[2].back(), refusal);
}

// With no line there is nothing to refuse, so the status is 0, and not even an empty line is
// written.
TEST(CalcApp, EmptyBatchWritesNothingAndSucceeds) {
    const CalcRun run = RunWith({"--batch", "-"}, "");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
}

}  // namespace
