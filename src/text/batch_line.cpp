/*
 * Turns one line of a batch into one line of output, either a result or a refusal.
 * EvaluateBatchLine settles what the raw line alone can tell, then has ReadJsonUnit read it and
 * passes the reading to EvaluateReadUnit, which checks it against the output format before
 * anything is calculated. Refusals from both go through Refused, and the flag in the outcome is
 * true for those and false for results.
 */
#include "text/batch_line.h"

#include "calc/unit_evaluation.h"
#include "text/json_unit_line.h"
#include "text/quoted_text.h"
#include "text/refusal_text.h"

namespace {

// Reasons may quote the line; a bound keeps every output line short. The longest reason that
// quotes nothing, a refusal naming all six standards and a bound in both languages, fits whole.
constexpr std::size_t kMaxReasonBytes = 512;

LineOutcome Refused(std::uint64_t lineNumber, std::string reason,
                    const BatchLineSettings& settings) {
    // The dots come on top of the bound, so a shortened reason has up to 515 bytes. The cut falls
    // between whole UTF-8 characters, as a reason may hold Chinese.
    if (reason.size() > kMaxReasonBytes) {
        reason = std::string(WholeCharactersPrefix(reason, kMaxReasonBytes)) + "...";
    }
    const bool csv = settings.format == OutputFormat::Csv;
    return {csv ? BatchErrorCsv(lineNumber, reason, DetailPanes(settings), settings.customColumns,
                                settings.windowColumns)
                : ErrorJson(lineNumber, reason),
            true};
}

}  // namespace

// Taken from the settings and not from the unit, so that refusals and results pass the same count
// to the CSV writers.
int DetailPanes(const BatchLineSettings& settings) {
    return settings.detail ? kMaxPanes : 0;
}

LineOutcome EvaluateBatchLine(const InputLine& line, std::uint64_t lineNumber,
                              const BatchLineSettings& settings) {
    if (line.tooLong) {
        return Refused(lineNumber,
                       "line longer than " + std::to_string(settings.maxLineBytes) + " bytes",
                       settings);
    }
    // An empty text gives npos too, so it needs no test of its own.
    if (line.text.find_first_not_of(" \t") == std::string::npos) {
        return Refused(lineNumber, "empty line", settings);
    }
    return EvaluateReadUnit(ReadJsonUnit(line.text, settings.defaults), lineNumber, settings);
}

LineOutcome EvaluateReadUnit(const UnitReading& reading, std::uint64_t lineNumber,
                             const BatchLineSettings& settings) {
    if (!reading.ok()) return Refused(lineNumber, reading.error, settings);
    const bool csv = settings.format == OutputFormat::Csv;
    // Only CSV has its columns fixed by the settings; for JSON the same unit goes on to be
    // calculated.
    if (csv && reading.unit.Custom && !settings.customColumns) {
        return Refused(lineNumber,
                       "\"conditions\" in a CSV batch need --conditions on the command line, "
                       "which adds the Custom columns",
                       settings);
    }
    if (csv && reading.unit.Window && !settings.windowColumns) {
        return Refused(lineNumber,
                       "\"window\" in a CSV batch needs --window on the command line, which adds "
                       "the window's columns",
                       settings);
    }
    const UnitResults results = EvaluateUnit(
        reading.unit, settings.detail ? ResultDetail::WithMakeUp : ResultDetail::ValuesOnly);
    if (!results.ok()) {
        return Refused(lineNumber, ResultsErrorText(results, settings.decimalSeparator), settings);
    }
    if (csv) {
        return {
            BatchResultCsv(lineNumber, results, settings.decimalSeparator, DetailPanes(settings),
                           settings.customColumns, settings.windowColumns),
            false};
    }
    return {ResultJson(results, settings.decimalSeparator), false};
}
