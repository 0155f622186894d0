// The built program itself, run through the shell as a script would run it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "cli_test_support.h"

namespace {

// One run through the shell. Inside this unnamed namespace it hides the support header's struct of
// the same name. The initial -1 is also what Calc reports when the run did not end in a normal
// exit.
struct CalcRun {
    int status = -1;
    std::string out;
    std::string err;
};

// A file that cannot be opened gives an empty string, the same as an empty file. Binary mode keeps
// the bytes as written, which the line-ending checks rely on.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Gives each test a scratch directory of its own, removed afterwards. The test's name and the
// process id are both in its name, so tests running side by side in separate processes do not
// overwrite each other's files.
class CalcBinary : public testing::Test {
protected:
    void SetUp() override {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        directory_ =
            std::filesystem::temp_directory_path() /
            ("tavrilo-calc-test-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(directory_);
    }
    void TearDown() override { std::filesystem::remove_all(directory_); }

    // `arguments` is shell text; standard input comes from `input`, both outputs go to files.
    CalcRun Calc(const std::string& arguments, const std::string& input = "") {
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the shell opens it.
        std::ofstream(directory_ / "in", std::ios::binary) << input;
        // The paths are quoted so that spaces in them survive, while the arguments stay bare so
        // that the shell splits them into words.
        const std::string command = std::string("'") + TAVRILO_CALC_PATH + "' " + arguments +
                                    " < '" + (directory_ / "in").string() + "' > '" +
                                    (directory_ / "out").string() + "' 2> '" +
                                    (directory_ / "err").string() + "'";
        const int raw = std::system(command.c_str());
        CalcRun run;
        // system() returns a wait status, not an exit code, so the code has to be extracted, and
        // only after a normal exit.
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        run.out = ReadFile(directory_ / "out");
        run.err = ReadFile(directory_ / "err");
        return run;
    }

    std::filesystem::path directory_;
};

TEST_F(CalcBinary, DefaultUnitTable) {
    const CalcRun run = Calc("");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, kDefaultUnitTable);
    EXPECT_EQ(run.err, "");
}

TEST_F(CalcBinary, BadArgumentGivesUsageOnStandardError) {
    const CalcRun run = Calc("--coat 2=0.04 --json --csv");
    // Usage errors exit with 2, apart from the 1 that bad batch lines and failed input or output
    // give.
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("tavrilo-calc: "), std::string::npos) << run.err;
}

TEST_F(CalcBinary, BatchFromAPipeWithBadLines) {
    const CalcRun run =
        Calc("--batch - --jobs 2", kDefaultUnitLine + "\nnot json\n" + kDefaultUnitLine + "\n{}\n");
    EXPECT_EQ(run.status, 1);
    const std::vector<std::string> lines = SplitLines(run.out);
    // The indexing below needs four lines, so a wrong count has to end the test here.
    ASSERT_EQ(lines.size(), 4u) << run.out;
    EXPECT_EQ(lines[0], kDefaultUnitJson);
    // rfind with position 0 matches at the start only. The prefix stops where the JSON parser's
    // own wording begins, so that wording is not pinned.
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

    const CalcRun comma = Calc(std::string("--locale ") + kCommaLocale);
    EXPECT_EQ(comma.status, 0) << comma.err;
    // The default unit's 1.6632 rounds to 1.66, and the locale turns its point into a comma.
    EXPECT_NE(comma.out.find("NFRC 100:     U = 1,66\n"), std::string::npos) << comma.out;
}

// Standard input that cannot be read fails as a named file does; output that cannot be written
// fails whatever was asked.
TEST_F(CalcBinary, UnreadableInputAndUnwritableOutputFail) {
    // The cases bring their own redirections, which Calc would add to, so the command is put
    // together by hand here.
    const std::string calc = std::string("'") + TAVRILO_CALC_PATH + "' ";
    const std::string folder = "'" + directory_.string() + "'";
    const std::string errors = " 2> '" + (directory_ / "err").string() + "'";
    const std::string unreadable = "reading the batch input failed after line 0";
    const std::string unwritable = "cannot write the output";
    const std::pair<std::string, std::string> cases[] = {
        {"--batch - > /dev/null < " + folder, unreadable},
        {"--batch - > /dev/null <&-", unreadable},
        {"--batch " + folder + " > /dev/null", unreadable},
        {"--version > /dev/full", unwritable},
        {"--help > /dev/full", unwritable},
        {"--version >&-", unwritable},
        {"--help >&-", unwritable},
        {"--json > /dev/full", unwritable},
    };
    for (const auto& [arguments, message] : cases) {
        // The "2>" in each command truncates the error file, so a message left by one case cannot
        // satisfy the next.
        const int raw = std::system((calc + arguments + errors).c_str());
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 1) << arguments;
        EXPECT_NE(ReadFile(directory_ / "err").find(message), std::string::npos) << arguments;
    }
}

// Stopped by SIGINT or SIGTERM at any moment, a batch has written whole lines only. The signals
// come at moments spread over the run; each line of one unit repeated is the same text.
TEST_F(CalcBinary, AnInterruptedBatchLeavesWholeLines) {
    const std::filesystem::path in = directory_ / "units.jsonl";
    const std::filesystem::path out = directory_ / "results.jsonl";
    {
        std::ofstream units(in, std::ios::binary);
        // The input must be long enough that the later signals, up to 281 ms after the start,
        // still find the batch at work.
        for (int i = 0; i < 200000; ++i) units << kDefaultUnitLine << "\n";
    }
    // One unit's complete output, line feed included, is the measure for every line of the
    // interrupted runs.
    const CalcRun one = Calc("--batch - --detail", kDefaultUnitLine + "\n");
    ASSERT_EQ(one.status, 0) << one.err;
    const std::string expected = one.out;

    int endedBySignal = 0;
    constexpr int kRuns = 30;
    for (int run = 0; run < kRuns; ++run) {
        const int signal = run % 2 == 0 ? SIGINT : SIGTERM;
        // The program is spawned directly rather than through a shell, so that the process id is
        // its own and kill reaches it.
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDIN_FILENO, in.c_str(), O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, out.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        // The test's own signal mask and dispositions are not the program's.
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t none;
        sigset_t all;
        sigemptyset(&none);
        sigfillset(&all);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setsigdefault(&attributes, &all);
        // Without these flags posix_spawn ignores the mask and the signal set given above. A
        // signal ignored in the test's process would then stay ignored in the child.
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
        char* const arguments[] = {const_cast<char*>(TAVRILO_CALC_PATH),
                                   const_cast<char*>("--batch"),
                                   const_cast<char*>("-"),
                                   const_cast<char*>("--detail"),
                                   const_cast<char*>("--jobs"),
                                   const_cast<char*>("2"),
                                   nullptr};
        pid_t child = 0;
        ASSERT_EQ(posix_spawn(&child, TAVRILO_CALC_PATH, &files, &attributes, arguments, environ),
                  0);
        posix_spawn_file_actions_destroy(&files);
        posix_spawnattr_destroy(&attributes);
        // The delays run from 20 ms in run 0 to 20 + 9 * 29 = 281 ms in run 29.
        std::this_thread::sleep_for(std::chrono::milliseconds(20 + 9 * run));
        // A child that has already finished keeps its process id until waitpid collects it, so the
        // signal cannot hit an unrelated process.
        kill(child, signal);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // A batch that finished before its signal exits normally and is not counted, but its
        // output is still checked below.
        if (WIFSIGNALED(status)) {
            EXPECT_EQ(WTERMSIG(status), signal);
            ++endedBySignal;
        }
        const std::string written = ReadFile(out);
        // Nothing written is allowed too, for a signal that comes before the first output.
        ASSERT_TRUE(written.empty() || written.back() == '\n') << "run " << run;
        // Steps through the output one expected line at a time. A cut-off tail is shorter than the
        // expected text, so compare reports it as different.
        for (std::size_t at = 0; at < written.size(); at += expected.size()) {
            ASSERT_EQ(written.compare(at, expected.size(), expected), 0)
                << "run " << run << ", byte " << at;
        }
    }
    EXPECT_GT(endedBySignal, kRuns / 2);  // the batch was stopped, not finished, in most runs
}

}  // namespace
