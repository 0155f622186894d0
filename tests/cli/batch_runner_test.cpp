/*
 * Checks the path of a batch: LineReader splits the input, RunBatch hands blocks of lines to a
 * handler on a given number of jobs, and the outcomes reach the output in input order. EachLine
 * lets a test state its handler for a single line. Small stream buffers supply huge input, count
 * output or refuse it, so the bounds on reading ahead can be tested without holding the data. The
 * last test covers the progress text alone.
 */
#include "cli/batch_runner.h"

#include <gtest/gtest.h>

#include <atomic>
#include <sstream>
#include <streambuf>

#include "cli/batch_progress.h"
#include "cli/line_reader.h"
#include "cli_test_support.h"

namespace {

struct ReadCase {
    const char* name;
    std::string input;
    std::size_t maxLineBytes;
    std::vector<std::string> lines;  // "<too long>" marks a refused line
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class LineReading : public testing::TestWithParam<ReadCase> {};

TEST_P(LineReading, SplitsLinesAndMarksLongOnes) {
    std::istringstream in(GetParam().input);
    LineReader reader(in, GetParam().maxLineBytes);
    std::vector<std::string> lines;
    InputLine line;
    while (reader.Next(line)) lines.push_back(line.tooLong ? "<too long>" : line.text);
    EXPECT_EQ(lines, GetParam().lines);
    EXPECT_FALSE(reader.failed());
    // Line ends and the bytes of refused lines count as consumed too, so the total matches the
    // whole input.
    EXPECT_EQ(reader.bytesConsumed(), GetParam().input.size());
}

// The limit applies to the text without its line end: ten digits and \r\n pass a limit of 10,
// while eleven characters are refused.
INSTANTIATE_TEST_SUITE_P(
    Inputs, LineReading,
    testing::Values(ReadCase{"empty_input", "", 10, {}},
                    ReadCase{"last_line_without_line_feed", "a\nb", 10, {"a", "b"}},
                    ReadCase{"crlf_and_empty_lines", "a\r\n\r\n\nb\r\n", 10, {"a", "", "", "b"}},
                    ReadCase{"line_at_the_limit", "0123456789\r\nx\n", 10, {"0123456789", "x"}},
                    ReadCase{"line_over_the_limit", "0123456789A\nx\n", 10, {"<too long>", "x"}},
                    ReadCase{"long_last_line", "x\n0123456789A", 10, {"x", "<too long>"}},
                    ReadCase{"line_across_read_blocks",
                             std::string(200000, 'a') + "\nb\n",
                             300000,
                             {std::string(200000, 'a'), "b"}},
                    ReadCase{"long_line_across_read_blocks",
                             "a\n" + std::string(200000, 'x') + "\nb",
                             1000,
                             {"a", "<too long>", "b"}}),
    [](const testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

// Output of a line that costs more or less work, so that threads finish out of order.
LineOutcome Echo(const InputLine& line, std::uint64_t number) {
    volatile std::uint64_t spin = 0;
    for (std::uint64_t i = 0; i < (number * 7919) % 5000; ++i) spin = spin + i;
    return {std::to_string(number) + ":" + line.text, line.text.find('!') != std::string::npos};
}

// Turns a handler of one line into one of a block.
BlockHandler EachLine(std::function<LineOutcome(const InputLine&, std::uint64_t)> handle) {
    return [handle](std::span<const InputLine> lines, std::uint64_t firstNumber) {
        std::vector<LineOutcome> outcomes;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            outcomes.push_back(handle(lines[i], firstNumber + i));
        }
        return outcomes;
    };
}

class BatchOrder : public testing::TestWithParam<unsigned> {};

TEST_P(BatchOrder, KeepsInputOrderAndCountsFailures) {
    std::string input;
    std::string expected;
    for (int i = 1; i <= 3000; ++i) {
        // Every 97th line holds the '!' that makes Echo report a failure, 30 of the 3000 lines.
        const std::string text = i % 97 == 0 ? "bad!" : "unit" + std::to_string(i);
        input += text + "\n";
        expected += std::to_string(i) + ":" + text + "\n";
    }
    std::istringstream in(input);
    std::ostringstream out;
    LineReader reader(in, 100);
    const BatchSummary summary = RunBatch(reader, out, GetParam(), EachLine(Echo));
    EXPECT_EQ(out.str(), expected);
    EXPECT_EQ(summary.lines, 3000u);
    EXPECT_EQ(summary.failedLines, 3000u / 97);
    EXPECT_FALSE(summary.readFailed);
    EXPECT_FALSE(summary.writeFailed);
}

INSTANTIATE_TEST_SUITE_P(Jobs, BatchOrder, testing::Values(1u, 2u, 3u, 8u));

// An endless-looking input made on the fly, so that the test itself holds no copy of it.
class GeneratedLines : public std::streambuf {
public:
    explicit GeneratedLines(std::uint64_t count) : remaining_(count) {}

protected:
    int_type underflow() override {
        if (remaining_ == 0) return traits_type::eof();
        --remaining_;
        // Hands out the same ten characters on each call; the minus one leaves out the terminating
        // null.
        setg(line_, line_, line_ + sizeof line_ - 1);
        return traits_type::to_int_type(line_[0]);
    }

private:
    std::uint64_t remaining_;
    char line_[11] = "some unit\n";
};

// Counts the lines written.
class LineCounter : public std::streambuf {
public:
    // Atomic because handlers read it on the jobs' threads while output is being written.
    std::atomic<std::uint64_t> lines{0};

protected:
    int_type overflow(int_type c) override {
        if (c == '\n') ++lines;
        return c;
    }
    // Without a put area, text comes either here or one character at a time to overflow, so both
    // have to count.
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        for (std::streamsize i = 0; i < n; ++i) overflow(s[i]);
        return n;
    }
};

TEST(BatchRunner, ReadsOnlyAFewBlocksAheadOfTheOutput) {
    constexpr std::uint64_t kLines = 300000;
    GeneratedLines source(kLines);
    std::istream in(&source);
    LineCounter sink;
    std::ostream out(&sink);
    std::atomic<std::uint64_t> furthestAhead{0};
    LineReader reader(in, 100);
    const BatchSummary summary =
        RunBatch(reader, out, 2, EachLine([&](const InputLine& line, std::uint64_t number) {
                     // This line is not written yet and output keeps input order, so the count is
                     // below number and the unsigned difference cannot wrap.
                     const std::uint64_t ahead = number - sink.lines.load();
                     std::uint64_t seen = furthestAhead.load();
                     // Raises the shared maximum: a failed exchange reloads seen, and the loop
                     // ends once the stored value is at least as large.
                     while (ahead > seen && !furthestAhead.compare_exchange_weak(seen, ahead)) {
                     }
                     return LineOutcome{line.text, false};
                 }));
    EXPECT_EQ(summary.lines, kLines);
    EXPECT_EQ(sink.lines.load(), kLines);
    // Two jobs keep at most eight blocks of 256 lines between reading and writing.
    EXPECT_LE(furthestAhead.load(), 10u * 256u);
}

class FailingSink : public std::streambuf {
protected:
    // Every write fails, as the inherited xsputn also ends up here, and the stream then sets its
    // badbit.
    int_type overflow(int_type) override { return traits_type::eof(); }
};

TEST(BatchRunner, StopsReadingWhenTheOutputFails) {
    GeneratedLines source(1000000);
    std::istream in(&source);
    FailingSink sink;
    std::ostream out(&sink);
    LineReader reader(in, 100);
    const BatchSummary summary = RunBatch(reader, out, 2, EachLine(Echo));
    EXPECT_TRUE(summary.writeFailed);
    // The source offers ten million bytes, so less than 100000 shows that reading stopped early.
    EXPECT_LT(reader.bytesConsumed(), 100000u);
}

TEST(BatchProgress, TellsUnitsRateAndTimeLeft) {
    // The time left scales the elapsed time by the share still to do: 2 s for a quarter leaves 2 *
    // 0.75 / 0.25 = 6 s. Likewise 100 s for one hundredth leaves 9900 s, or 2:45:00.
    EXPECT_EQ(ProgressText(50000, 2.0, 0.25), "50000 units, 25000 units/s, 0:06 left");
    EXPECT_EQ(ProgressText(10, 0.5, std::nullopt), "10 units, 20 units/s, time left unknown");
    EXPECT_EQ(ProgressText(1000, 100.0, 0.01), "1000 units, 10 units/s, 2:45:00 left");
    EXPECT_EQ(ProgressText(0, 0.0, 0.0), "0 units, time left unknown");
}

}  // namespace
