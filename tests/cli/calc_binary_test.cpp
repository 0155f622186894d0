// The built program itself, run through the shell as a script would run it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli_test_support.h"

namespace {

struct CalcRun {
    int status = -1;
    std::string out;
    std::string err;
};

// A file that is missing or empty gives an empty string.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class CalcBinary : public testing::Test {
protected:
    void SetUp() override {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        // The test's name and the process id keep tests that run in parallel out of each other's
        // files.
        directory_ =
            std::filesystem::temp_directory_path() /
            ("tavrilo-calc-test-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(directory_);
    }
    void TearDown() override { std::filesystem::remove_all(directory_); }

    // `arguments` is shell text; standard input comes from `input`, both outputs go to files.
    CalcRun Calc(const std::string& arguments, const std::string& input = "") {
        // The temporary stream is closed at the end of the statement, so the input is complete
        // before the program reads it.
        std::ofstream(directory_ / "in", std::ios::binary) << input;
        // Paths are quoted against blanks, but arguments go in as they are for the shell to split,
        // so a caller quotes its own paths.
        const std::string command = std::string("'") + TAVRILO_CALC_PATH + "' " + arguments +
                                    " < '" + (directory_ / "in").string() + "' > '" +
                                    (directory_ / "out").string() + "' 2> '" +
                                    (directory_ / "err").string() + "'";
        const int raw = std::system(command.c_str());
        CalcRun run;
        // std::system returns a wait status, not the exit code itself. -1 marks a run that did not
        // end normally and matches no expected status.
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        run.out = ReadFile(directory_ / "out");
        run.err = ReadFile(directory_ / "err");
        return run;
    }

    // Each Calc call overwrites in, out and err here; an earlier run keeps its texts in its
    // CalcRun.
    std::filesystem::path directory_;
};

TEST_F(CalcBinary, DefaultUnitTable) {
    const CalcRun run = Calc("");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, kDefaultUnitTable);
    EXPECT_EQ(run.err, "");
}

TEST_F(CalcBinary, BadArgumentGivesUsageOnStandardError) {
    // Two mistakes at once, a coating without a unit and two output forms, so only the program's
    // prefix on the message is checked.
    const CalcRun run = Calc("--coat 2=0.04 --json --csv");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("tavrilo-calc: "), std::string::npos) << run.err;
}

TEST_F(CalcBinary, BatchFromAPipeWithBadLines) {
    const CalcRun run =
        Calc("--batch - --jobs 2", kDefaultUnitLine + "\nnot json\n" + kDefaultUnitLine + "\n{}\n");
    EXPECT_EQ(run.status, 1);
    const std::vector<std::string> lines = SplitLines(run.out);
    ASSERT_EQ(lines.size(), 4u) << run.out;
    EXPECT_EQ(lines[0], kDefaultUnitJson);
    // Refused lines count in the numbering. Only the start is compared; the wording after the
    // colon is left open.
    EXPECT_EQ(lines[1].rfind(R"({"line":2,"error":"not valid JSON: )", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2], kDefaultUnitJson);
    EXPECT_EQ(lines[3], R"({"line":4,"error":"missing field \"panes\""})");
    EXPECT_EQ(run.err, "");  // no progress line on a pipe
}

TEST_F(CalcBinary, BatchFileAndADecimalCommaLocale) {
    std::ofstream(directory_ / "units.jsonl") << kDefaultUnitLine << "\n";
    const CalcRun run =
        Calc(std::string("--batch '") + (directory_ / "units.jsonl").string() + "'", "");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, kDefaultUnitJson + "\n");

    // The child process inherits LOCPATH from the test, which is how it finds the test locale.
    const CalcRun comma = Calc(std::string("--locale ") + kCommaLocale);
    EXPECT_EQ(comma.status, 0) << comma.err;
    EXPECT_NE(comma.out.find("NFRC 100:     U = 1,66\n"), std::string::npos) << comma.out;
}

}  // namespace
