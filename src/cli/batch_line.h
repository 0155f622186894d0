#pragma once

#include <cstdint>
#include <string>

#include "cli/batch_runner.h"
#include "text/result_output.h"

// Far above any unit's line, and small enough that a runaway line cannot take the memory.
inline constexpr std::size_t kMaxBatchLineBytes = 64 * 1024;

struct BatchLineSettings {
    OutputFormat format = OutputFormat::Json;  // Json or Csv
    std::string decimalSeparator = ".";        // of the label texts
    std::size_t maxLineBytes = 0;              // named in the error for a longer line
    bool detail = false;                       // each result's make-up on every line
};

// The make-up columns of a CSV batch fit the largest unit a line may hold; 0 without detail.
int DetailPanes(const BatchLineSettings& settings);

// Reads one batch line, evaluates its unit and gives its output line: the results, or the
// line number and a clear reason in the result's place.
LineOutcome EvaluateBatchLine(const InputLine& line, std::uint64_t lineNumber,
                              const BatchLineSettings& settings);
