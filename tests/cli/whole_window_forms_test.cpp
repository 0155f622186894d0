// The whole window through every text form: the batch line, the notation line, the command line
// and the result outputs, with their refusals.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "../case_name.h"
#include "calc/unit_evaluation.h"
#include "cli_test_support.h"
#include "text/batch/json_unit_line.h"
#include "text/notation/notation_line.h"
#include "text/outputs/result_output.h"

namespace {

using case_listing::operator<<;

// Only the member, without the braces around it, so that DefaultLineWith can add it to the default
// unit, alone or followed by further keys.
const std::string kWindowKey =
    R"("window":{"width_mm":1230,"height_mm":1480,"frame_mm":132,"frame_u_W_m2K":0.96,)"
    R"("psi_W_mK":0.06})";
// The same window as kWindowKey in command-line form. The two must stay equal, because the
// command-line test compares the program's output with a result evaluated from the key.
const std::vector<std::string> kWindowOptions = {"--window",  "1230,1480", "--frame", "132",
                                                 "--frame-u", "0.96",      "--psi",   "0.06"};

// Cuts the closing brace off the default line, adds the keys after a comma and closes the object
// again. This needs a line that ends in the brace itself, with no newline after it, and that
// already has members. With "tilt":20 the end becomes ,"tilt":20}.
std::string DefaultLineWith(const std::string& keys) {
    return kDefaultUnitLine.substr(0, kDefaultUnitLine.size() - 1) + "," + keys + "}";
}

// The default unit's line with a window made of these members.
std::string WindowLine(const std::string& members) {
    return DefaultLineWith(R"("window":{)" + members + "}");
}

// Ends in a comma because the frame width always follows it. kValues has no comma at its end, so
// the keys that a case adds after it begin with one.
const std::string kSizes = R"("width_mm":1230,"height_mm":1480,)";
const std::string kValues = R"("frame_u_W_m2K":0.96,"psi_W_mK":0.06)";

// Works on its own copy of the arguments and puts the window options last.
std::vector<std::string> WithWindow(std::vector<std::string> args) {
    args.insert(args.end(), kWindowOptions.begin(), kWindowOptions.end());
    return args;
}

// Takes each window from the line to the unit and back, then through the notation and back to the
// line again. The windows have one frame width for all sides, four different sides with both kinds
// of bar, and transoms without mullions.
TEST(WholeWindowForms, BatchLineAndNotationRoundTrip) {
    for (const std::string& window :
         {kSizes + R"("frame_mm":132,)" + kValues,
          kSizes + R"("frame_mm":{"left":90,"right":90.5,"top":90,"bottom":120},)" + kValues +
              R"(,"mullions":2,"transoms":1,"bar_mm":80)",
          kSizes + R"("frame_mm":132,)" + kValues +
              R"(,"mullions":0,"transoms":3,"bar_mm":60.25)"}) {
        const std::string line = WindowLine(window);
        const UnitReading fromLine = ReadJsonUnit(line);
        ASSERT_TRUE(fromLine.ok()) << fromLine.error;
        // The text must come back byte for byte, so the cases keep the writer's own key order and
        // number forms. A new case with its keys in another order would fail here although it was
        // read correctly.
        EXPECT_EQ(WriteJsonUnit(fromLine.unit), line);
        const std::string notation = NotationLineText(WriteUnitNotation(fromLine.unit));
        const UnitReading fromNotation = ReadNotationLine(notation);
        ASSERT_TRUE(fromNotation.ok()) << notation << ": " << fromNotation.error;
        // The line, not the notation, is compared after the second trip, so one expected text
        // serves both forms.
        EXPECT_EQ(WriteJsonUnit(fromNotation.unit), line) << notation;
    }
    // Equal frame sides shrink to one --frame value, and a window without bars gets no --bars.
    EXPECT_EQ(NotationLineText(WriteUnitNotation(ReadJsonUnit(DefaultLineWith(kWindowKey)).unit)),
              "6/12A/6 --coat 2=0.04 --window 1230,1480 --frame 132 --frame-u 0.96 --psi 0.06");
    // Options may be joined to their value by an equals sign; they are written back with a space.
    // One side of 120 is enough to need all four frame values, and a psi of 0 is still written,
    // since a window cannot be read without it. No --coat appears, because a notation without one
    // does not take the default unit's coating.
    EXPECT_EQ(NotationLineText(WriteUnitNotation(
                  ReadNotationLine("6/12A/6 --window=1230,1480 --frame 90,90,90,120 --frame-u "
                                   "0.96 --psi 0 --bars=1,1,80")
                      .unit)),
              "6/12A/6 --window 1230,1480 --frame 90,90,90,120 --frame-u 0.96 --psi 0 --bars "
              "1,1,80");
}

// Shared by the JSON line and the notation line. The message is the whole error text and is
// compared for equality, so a change of wording in either language must be made here too.
struct RefusalCase {
    const char* name;
    std::string input;
    std::string message;
};

class WindowLineRefusals : public testing::TestWithParam<RefusalCase> {};

TEST_P(WindowLineRefusals, SayWhatIsWrong) {
    EXPECT_EQ(ReadJsonUnit(GetParam().input).error, GetParam().message);
}

// Used by the line and the notation cases alike, which holds both readers to the same words. The
// 0.5 mm comes from different windows, each made to leave just that width.
const std::string kNoGlassWide =
    "window: the frame and bars leave no glass: each field is 0.5 mm wide, under 1 mm; change the "
    "width, the left or right frame, the mullions or the bar width "
    "(整窗：框和梃之后没有玻璃：每块玻璃宽为 0.5 mm，小于 1 "
    "mm；请修改窗宽、左框或右框宽、竖梃数或梃宽)";

// The cases also fix which error wins when there are several. "unknown" lacks the frame U and psi
// as well, yet the unknown field is named first; frame_side_unknown likewise reports "base" and
// not the missing "bottom". In no_glass_high two transoms make three fields: (1480 - 2 · 132 - 2 ·
// 607) / 3 = 0.67 mm. The psi cases use a frame U of 20, which is still allowed, so that only psi
// can be refused. bars_without_width shows that a missing bar width counts as 0.
INSTANTIATE_TEST_SUITE_P(
    Keys, WindowLineRefusals,
    testing::Values(
        RefusalCase{"not_object", DefaultLineWith(R"("window":[1230,1480])"),
                    R"("window" must be an object)"},
        RefusalCase{"unknown", WindowLine(kSizes + R"("frame_mm":132,"frame_u":0.96)"),
                    R"(window: unknown field "frame_u")"},
        RefusalCase{"missing_psi", WindowLine(kSizes + R"("frame_mm":132,"frame_u_W_m2K":0.96)"),
                    R"(window: missing field "psi_W_mK")"},
        RefusalCase{"width_text", WindowLine(R"("width_mm":"1230")"),
                    R"(window.width_mm is not a finite number: "1230")"},
        RefusalCase{"frame_side_missing",
                    WindowLine(kSizes + R"("frame_mm":{"left":90,"right":90,"top":90},)" + kValues),
                    R"(window.frame_mm: missing field "bottom")"},
        RefusalCase{"frame_side_unknown",
                    WindowLine(kSizes + R"("frame_mm":{"left":90,"right":90,"top":90,"base":90},)" +
                               kValues),
                    R"(window.frame_mm: unknown field "base")"},
        RefusalCase{"frame_text", WindowLine(kSizes + R"("frame_mm":"wide",)" + kValues),
                    R"(window.frame_mm must be a number or an object of left, right, top and )"
                    R"(bottom, got "wide")"},
        RefusalCase{"width_zero",
                    WindowLine(R"("width_mm":0,"height_mm":1480,"frame_mm":132,)" + kValues),
                    "window: width must be above 0 mm and at most 100000 mm, got 0 mm "
                    "(整窗：窗宽必须大于 0 mm 且不大于 100000 mm，输入为 0 mm)"},
        RefusalCase{"height_huge",
                    WindowLine(R"("width_mm":1230,"height_mm":1e6,"frame_mm":132,)" + kValues),
                    "window: height must be above 0 mm and at most 100000 mm, got 1000000 mm "
                    "(整窗：窗高必须大于 0 mm 且不大于 100000 mm，输入为 1000000 mm)"},
        RefusalCase{
            "bottom_negative",
            WindowLine(kSizes + R"("frame_mm":{"left":90,"right":90,"top":90,"bottom":-1},)" +
                       kValues),
            "window: bottom frame must be above 0 mm and at most 100000 mm, got -1 mm "
            "(整窗：下框宽必须大于 0 mm 且不大于 100000 mm，输入为 -1 mm)"},
        RefusalCase{"mullions_fraction",
                    WindowLine(kSizes + R"("frame_mm":132,)" + kValues + R"(,"mullions":1.5)"),
                    "window: mullions must be a whole number from 0 to 100, got 1.5 "
                    "(整窗：竖梃数必须是 0 到 100 的整数，输入为 1.5)"},
        RefusalCase{"transoms_many",
                    WindowLine(kSizes + R"("frame_mm":132,)" + kValues + R"(,"transoms":101)"),
                    "window: transoms must be a whole number from 0 to 100, got 101 "
                    "(整窗：横档数必须是 0 到 100 的整数，输入为 101)"},
        RefusalCase{"bars_without_width",
                    WindowLine(kSizes + R"("frame_mm":132,)" + kValues + R"(,"mullions":1)"),
                    "window: bar width must be above 0 mm and at most 100000 mm, got 0 mm "
                    "(mullions and transoms need one) (整窗：梃宽必须大于 0 mm 且不大于 100000 "
                    "mm，输入为 0 mm；有竖梃或横档时须有梃宽)"},
        // 1230 − 2 · 614.75 leaves 0.5 mm, as does 1230 − 2 · 132 − 965 on each side of a bar.
        RefusalCase{
            "no_glass_wide",
            WindowLine(kSizes +
                       R"("frame_mm":{"left":614.75,"right":614.75,"top":90,"bottom":90},)" +
                       kValues),
            kNoGlassWide},
        RefusalCase{"no_glass_bars",
                    WindowLine(kSizes + R"("frame_mm":132,)" + kValues +
                               R"(,"mullions":1,"transoms":0,"bar_mm":965)"),
                    kNoGlassWide},
        RefusalCase{"no_glass_high",
                    WindowLine(kSizes + R"("frame_mm":132,)" + kValues +
                               R"(,"mullions":0,"transoms":2,"bar_mm":607)"),
                    "window: the frame and bars leave no glass: each field is 0.6666666666666666 "
                    "mm high, under 1 mm; change the height, the top or bottom frame, the transoms "
                    "or the bar width (整窗：框和梃之后没有玻璃：每块玻璃高为 0.6666666666666666 "
                    "mm，小于 1 mm；请修改窗高、上框或下框宽、横档数或梃宽)"},
        RefusalCase{"frame_u_zero",
                    WindowLine(kSizes + R"("frame_mm":132,"frame_u_W_m2K":0,"psi_W_mK":0.06)"),
                    "window: frame U must be above 0 and at most 20 W/(m²·K), got 0 "
                    "(整窗：窗框传热系数必须大于 0 且不大于 20 W/(m²·K)，输入为 0)"},
        RefusalCase{"frame_u_high",
                    WindowLine(kSizes + R"("frame_mm":132,"frame_u_W_m2K":20.5,"psi_W_mK":0)"),
                    "window: frame U must be above 0 and at most 20 W/(m²·K), got 20.5 "
                    "(整窗：窗框传热系数必须大于 0 且不大于 20 W/(m²·K)，输入为 20.5)"},
        RefusalCase{"psi_negative",
                    WindowLine(kSizes + R"("frame_mm":132,"frame_u_W_m2K":20,"psi_W_mK":-0.01)"),
                    "window: glazing edge psi must be 0 to 1 W/(m·K), got -0.01 "
                    "(整窗：玻璃边缘线传热系数必须在 0 到 1 W/(m·K) 之间，输入为 -0.01)"},
        RefusalCase{"psi_high",
                    WindowLine(kSizes + R"("frame_mm":132,"frame_u_W_m2K":20,"psi_W_mK":1.01)"),
                    "window: glazing edge psi must be 0 to 1 W/(m·K), got 1.01 "
                    "(整窗：玻璃边缘线传热系数必须在 0 到 1 W/(m·K) 之间，输入为 1.01)"}),
    [](const auto& info) { return std::string(info.param.name); });

class WindowNotationRefusals : public testing::TestWithParam<RefusalCase> {};

TEST_P(WindowNotationRefusals, SayWhatIsWrong) {
    // The same limits as for the JSON line, but faults of form are named by option instead of by
    // key.
    EXPECT_EQ(ReadNotationLine(GetParam().input).error, GetParam().message);
}

// --window and its companions are only accepted together: --frame alone asks for --window, and
// --window without --psi asks for --psi. In psi_missing an option without its value is reported
// first, although --frame and --frame-u are absent too. In no_glass the text is well formed and
// 1230 - 2 · 614.75 = 0.5 mm is found afterwards, so the message is the one the JSON line gives.
INSTANTIATE_TEST_SUITE_P(
    Options, WindowNotationRefusals,
    testing::Values(
        RefusalCase{
            "frame_alone", "6/12A/6 --frame 132",
            "--frame needs --window WIDTH,HEIGHT in mm (e.g. --window 1230,1480) (--frame 须与 "
            "--window 一起给出，--window 应为 WIDTH,HEIGHT in mm (e.g. --window 1230,1480))"},
        RefusalCase{"no_psi", "6/12A/6 --window 1230,1480 --frame 132 --frame-u 0.96",
                    "--window needs --psi PSI in W/(m K) (e.g. --psi 0.06) (--window 还须给出 "
                    "--psi，应为 PSI in W/(m K) (e.g. --psi 0.06))"},
        RefusalCase{"size_one", "6/12A/6 --window 1230 --frame 132 --frame-u 0.96 --psi 0",
                    "--window '1230' is not WIDTH,HEIGHT in mm (e.g. --window 1230,1480) (--window "
                    "'1230' 格式不对，应为 WIDTH,HEIGHT in mm (e.g. --window 1230,1480))"},
        RefusalCase{
            "frame_three", "6/12A/6 --window 1230,1480 --frame 1,2,3 --frame-u 0.96 --psi 0",
            "--frame '1,2,3' is not MM or LEFT,RIGHT,TOP,BOTTOM in mm (e.g. --frame 132) (--frame "
            "'1,2,3' 格式不对，应为 MM or LEFT,RIGHT,TOP,BOTTOM in mm (e.g. --frame 132))"},
        RefusalCase{"bars_word",
                    "6/12A/6 --window 1230,1480 --frame 132 --frame-u 0.96 --psi 0 --bars one",
                    "--bars 'one' is not MULLIONS,TRANSOMS,MM (e.g. --bars 1,1,80) (--bars 'one' "
                    "格式不对，应为 MULLIONS,TRANSOMS,MM (e.g. --bars 1,1,80))"},
        RefusalCase{"psi_twice",
                    "6/12A/6 --window 1230,1480 --frame 132 --frame-u 0.96 --psi 0 --psi 1",
                    "--psi is given twice (--psi 给了两次)"},
        RefusalCase{"psi_missing", "6/12A/6 --window 1230,1480 --psi",
                    "--psi needs PSI in W/(m K) (e.g. --psi 0.06) (--psi 缺少取值，应为 PSI in "
                    "W/(m K) (e.g. --psi 0.06))"},
        RefusalCase{"no_glass",
                    "6/12A/6 --window 1230,1480 --frame 614.75,614.75,90,90 --frame-u 0.96 --psi 0",
                    kNoGlassWide}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WholeWindowOutput, JsonCsvAndTableOfTheWorkedWindow) {
    const UnitResults results = EvaluateUnit(ReadJsonUnit(DefaultLineWith(kWindowKey)).unit);
    // The window results are optional, and the lines below dereference them, so the test has to
    // stop here if there are none.
    ASSERT_TRUE(results.window);
    // The decimal comma asked for here reaches only the labels. JSON numbers keep their point,
    // otherwise the parser would fail.
    const auto json = nlohmann::json::parse(ResultJson(results, ",")).at("window");
    EXPECT_EQ(json.at("glass_area_m2").get<double>(), results.window->geometry.glassArea_m2);
    EXPECT_EQ(json.at("frame_area_m2").get<double>(), results.window->geometry.frameArea_m2);
    // The glass measures 1.230 - 2 · 0.132 = 0.966 m by 1.480 - 2 · 0.132 = 1.216 m, so its edge
    // is 2 · (0.966 + 1.216) = 4.364 m.
    EXPECT_EQ(json.at("glass_perimeter_m").get<double>(), 4.364);
    EXPECT_EQ(json.at("frame_fraction").get<double>(), results.window->geometry.frameFraction);
    // The results are held by position: u[0] belongs to EN ISO 10077-1 and u[1] to JGJ/T 151. The
    // labels follow in the same order.
    EXPECT_EQ(json.at("Uw EN ISO 10077-1").get<double>(), results.window->u[0]);
    EXPECT_EQ(json.at("K JGJ/T 151").get<double>(), results.window->u[1]);
    EXPECT_EQ(json.at("labels"), nlohmann::json::parse(R"(["Uw = 1,53","K = 1,55"])"));
    // Notes appear only when a value is missing, as the test with the tilt below shows.
    EXPECT_FALSE(json.contains("notes"));

    // Header and row are made by separate calls, and the closing arguments 0, false, true must be
    // the same in both, or the cells would not stand under their names.
    const auto header = CsvRecords(CsvHeader(false, 0, false, true)).front();
    const auto row = CsvRecords(ResultCsv(results, ".", 0, false, true)).front();
    ASSERT_EQ(header.size(), row.size());
    // The window's eight columns come last, so they are taken from the end and do not depend on
    // how many columns stand before them.
    const std::vector<std::string> tail(header.end() - 8, header.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"glass_area_m2", "frame_area_m2", "glass_perimeter_m",
                                              "frame_fraction", "Uw EN ISO 10077-1", "K JGJ/T 151",
                                              "Uw EN ISO 10077-1 label", "K JGJ/T 151 label"}));
    // Sixth from the end is the third of the eight window columns, the glass perimeter.
    EXPECT_EQ(row[header.size() - 6], "4.364");
    EXPECT_EQ(row.back(), "K = 1.55");

    const std::string table = ResultTable(results, ".");
    // The table rounds to four decimals: 0.966 · 1.216 = 1.174656 is shown as 1.1747, and the
    // frame takes the other 0.645744 of the window's 1.8204 m2, a fraction of 0.3547. The labels
    // carry two decimals.
    EXPECT_NE(table.find("\nWhole window\n"
                         "Glass area Ag       1.1747 m2\n"
                         "Frame area Af       0.6457 m2\n"
                         "Glass edge lg       4.3640 m\n"
                         "Frame fraction      0.3547\n"
                         "Uw EN ISO 10077-1   1.5257 W/(m2 K), Uw = 1.53\n"
                         "K JGJ/T 151         1.5519 W/(m2 K), K = 1.55\n"),
              std::string::npos)
        << table;
}

TEST(WholeWindowOutput, NoGlazingValueGivesNullWithTheReason) {
    // At a tilt of 20° EN 673 gives no value for the gas space, so Uw by EN ISO 10077-1 lacks its
    // glazing value. JGJ/T 151 has no such gap, and the window keeps its K.
    const UnitResults results =
        EvaluateUnit(ReadJsonUnit(DefaultLineWith(kWindowKey + R"(,"tilt":20)")).unit);
    const auto json = nlohmann::json::parse(ResultJson(results, ".")).at("window");
    EXPECT_TRUE(json.at("Uw EN ISO 10077-1").is_null());
    EXPECT_TRUE(json.at("K JGJ/T 151").is_number());
    // The label is still written with n/a, so the list keeps its two places and K stays at index
    // 1.
    EXPECT_EQ(json.at("labels").at(0), "Uw = n/a");
    EXPECT_EQ(json.at("notes").at("Uw EN ISO 10077-1"),
              "EN 673 gives gas-space convection for 0°, 45° and 90° only; EN 673 只给出 0°、45° "
              "和 90° 倾角的气体间隔层对流换热");
    // The table has no notes of its own, so the same reason stands in brackets behind the n/a.
    EXPECT_NE(
        ResultTable(results, ".")
            .find("Uw EN ISO 10077-1   n/a (EN 673 gives gas-space convection for 0°, 45° and "
                  "90° only; EN 673 只给出 0°、45° 和 90° 倾角的气体间隔层对流换热)\n"),
        std::string::npos);
    const auto row = CsvRecords(ResultCsv(results, ".", 0, false, true)).front();
    // Fourth from the end is the Uw value and second from the end its label. The number's cell is
    // empty while the label says n/a, and the row keeps its full width.
    EXPECT_EQ(row[row.size() - 4], "");
    EXPECT_EQ(row[row.size() - 2], "Uw = n/a");
}

TEST(WholeWindowCommandLine, OptionsInEveryOutputForm) {
    // No unit is named in the runs below, so the program takes its default unit; the expected
    // result is therefore made from the default line with the same window.
    const UnitResults expected = EvaluateUnit(ReadJsonUnit(DefaultLineWith(kWindowKey)).unit);
    // ResultJson and the CSV functions return text without a final newline, which the command line
    // adds. The table already ends with its own.
    EXPECT_EQ(RunWith(WithWindow({"--json"})).out, ResultJson(expected, ".") + "\n");
    EXPECT_EQ(
        RunWith(WithWindow({"--csv"})).out,
        CsvHeader(false, 0, false, true) + "\n" + ResultCsv(expected, ".", 0, false, true) + "\n");
    EXPECT_EQ(RunWith(WithWindow({})).out, ResultTable(expected, "."));
    // --frame-u is the one option left out, so it must be the one named.
    const CalcRun bad = RunWith({"--window", "1230,1480", "--frame", "132", "--psi", "0"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("--window needs --frame-u"), std::string::npos);
    const CalcRun help = RunWith({"--help"});
    for (const char* option : {"--window", "--frame", "--frame-u", "--psi", "--bars"}) {
        // The spaces on both sides make the search exact: without the last one, "--frame" would
        // also be found in "--frame-u".
        EXPECT_NE(help.out.find(std::string("  ") + option + " "), std::string::npos) << option;
    }
}

TEST(WholeWindowBatch, CommandLineWindowHoldsAndGivesTheCsvColumns) {
    // Glass of 800 mm by 800 mm, 0.64 m2, is easily told from the command line's window.
    const std::string own = DefaultLineWith(
        R"("window":{"width_mm":1000,"height_mm":1000,"frame_mm":100,"frame_u_W_m2K":1,"psi_W_mK":0})");
    // One line for each way a window can arrive: none of its own, so the command line's holds; its
    // own, which takes precedence; and its own with a frame so wide that 1230 - 2 · 700 = -170 mm
    // is left for the glass.
    const std::string input = kDefaultUnitLine + "\n" + own + "\n" +
                              WindowLine(kSizes + R"("frame_mm":700,)" + kValues) + "\n";
    const CalcRun json = RunWith(WithWindow({"--batch", "-"}), input);
    // One bad line makes the batch end with 1, but the other lines still give their results, as
    // the three output lines show.
    EXPECT_EQ(json.status, 1);
    const std::vector<std::string> lines = SplitLines(json.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(nlohmann::json::parse(lines[0]).at("window").at("glass_perimeter_m"), 4.364);
    EXPECT_EQ(nlohmann::json::parse(lines[1]).at("window").at("glass_area_m2"), 0.64);
    EXPECT_EQ(nlohmann::json::parse(lines[2]).at("error"),
              "window: the frame and bars leave no glass: each field is -170 mm wide, under 1 mm; "
              "change the width, the left or right frame, the mullions or the bar width "
              "(整窗：框和梃之后没有玻璃：每块玻璃宽为 -170 mm，小于 1 "
              "mm；请修改窗宽、左框或右框宽、竖梃数或梃宽)");

    const CalcRun csv = RunWith(WithWindow({"--batch", "-", "--csv"}), input);
    const auto records = CsvRecords(csv.out);
    // The header and one record per input line; the refused third line has a record too.
    ASSERT_EQ(records.size(), 4u);
    // The refused line is filled up to the full number of cells, so a reader of the file finds
    // each column at the same place in every record.
    for (const auto& record : records) EXPECT_EQ(record.size(), records[0].size());
    // Index 12 is where the window's columns begin in a batch. Columns added before them would
    // move this number and the one below.
    EXPECT_EQ(records[0][12], "glass_area_m2");
    // Record 0 is the header, so record 2 belongs to the second input line, the one with its own
    // window.
    EXPECT_EQ(records[2][12], "0.64");

    // Without --window the header has no room for a line's window.
    const CalcRun plain = RunWith({"--batch", "-", "--csv"}, own + "\n");
    EXPECT_EQ(plain.status, 1);
    // The error is the last column. Its text contains quotes, which CsvRecords has already turned
    // back from their CSV form, so the plain message can be compared.
    EXPECT_EQ(CsvRecords(plain.out)[1].back(),
              "\"window\" in a CSV batch needs --window on the command line, which adds the "
              "window's columns");
}

}  // namespace
