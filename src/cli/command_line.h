#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "text/notation/position_options.h"
#include "text/outputs/result_output.h"

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;  // a unit or line could not be computed, or I/O failed
inline constexpr int kExitUsage = 2;    // the command line was wrong

struct CalcOptions {
    std::optional<std::string> unitNotation;
    std::vector<std::string> coatings;
    PositionOptions position;  // --tilt, --indoor-film and --conditions as typed
    OutputFormat format = OutputFormat::Table;
    bool detail = false;                   // each result's make-up in every output form
    std::string localeName;                // empty for the user's regional settings
    std::optional<std::string> batchPath;  // "-" for standard input
    unsigned jobs = 0;                     // 0 for one per core
};

// Reads the command line. Prints the help to `out` or a usage message to `err` and gives the
// exit status in `exitStatus` when there is nothing more to do.
std::optional<CalcOptions> ParseCommandLine(int argc, const char* const* argv, std::ostream& out,
                                            std::ostream& err, int& exitStatus);

// The usage message for a refusal found after parsing, such as a malformed unit.
void ReportUsageError(std::ostream& err, const std::string& message);

// kExitSuccess once all that was written to `out` has left, or a message on `err` and
// kExitFailure when it cannot (a full disk, a closed output).
int ExitAfterWriting(std::ostream& out, std::ostream& err);
