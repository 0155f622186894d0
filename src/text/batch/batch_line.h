#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "calc/stop_request.h"
#include "text/checks/unit_description.h"
#include "text/outputs/result_output.h"

// Far above any unit's line, and small enough that a runaway line cannot take the memory.
inline constexpr std::size_t kMaxBatchLineBytes = 64 * 1024;

// One line of input without its "\n" or "\r\n". A line longer than the reader's limit keeps
// none of its text, only the mark, so that one huge line cannot take the memory of a stream.
struct InputLine {
    std::string text;
    bool tooLong = false;
};

// What one input line turns into: its output line (without the line feed) and whether it was
// refused.
struct LineOutcome {
    std::string text;
    bool failed = false;
};

struct BatchLineSettings {
    OutputFormat format = OutputFormat::Json;  // Json or Csv
    std::string decimalSeparator = ".";        // of the label texts
    std::size_t maxLineBytes = 0;              // named in the error for a longer line
    bool detail = false;                       // each result's make-up on every line
    // For the keys a line lacks ("tilt", "indoor_film", "conditions"): the command line's.
    PositionAndConditions defaults;
    // CSV: the Custom columns. A CSV header is written before any line is read, so a line with
    // own conditions is refused without them rather than losing its Custom result.
    bool customColumns = false;
    // CSV: the whole window's columns, for the same reason.
    bool windowColumns = false;
    // CSV: the solar and light columns, for the same reason.
    bool solarColumns = false;
};

// The make-up columns of a CSV batch fit the largest unit a line may hold; 0 without detail.
int DetailPanes(const BatchLineSettings& settings);

// Reads one batch line, evaluates its unit and gives its output line: the results, or the
// line number and a clear reason in the result's place. Every front end that evaluates a unit
// description goes through here, so that all of them answer alike.
LineOutcome EvaluateBatchLine(const InputLine& line, std::uint64_t lineNumber,
                              const BatchLineSettings& settings);

// The one above for many lines, or for many units already read (from a parsed line or a
// notation, so that a front end holding its units as values rather than text answers exactly
// as the batch does), numbered on from `firstLineNumber`, with the same outcomes in the same
// order. Their units are evaluated together (EvaluateUnits), which takes
// far less time than one by one: the way for every front end that evaluates many.
std::vector<LineOutcome> EvaluateBatchLines(std::span<const InputLine> lines,
                                            std::uint64_t firstLineNumber,
                                            const BatchLineSettings& settings);
// `stop` as EvaluateUnits asks it; once stopped, the outcomes mean nothing.
std::vector<LineOutcome> EvaluateReadUnits(std::span<const UnitReading> readings,
                                           std::uint64_t firstLineNumber,
                                           const BatchLineSettings& settings,
                                           const StopRequest& stop = {});
