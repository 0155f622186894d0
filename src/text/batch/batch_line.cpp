/*
 * Turns lines of input into lines of output. A line is first read into a unit or a reason, units
 * that were read are evaluated together in one call, and each outcome goes back to the place of
 * its line. A refusal takes the same way out as a result, in the format of the settings, so that a
 * batch answers line for line. The single line is a batch of one and so cannot answer differently.
 */
#include "text/batch/batch_line.h"

#include <optional>
#include <utility>

#include "calc/unit_evaluation.h"
#include "text/batch/json_unit_line.h"
#include "text/checks/quoted_text.h"
#include "text/checks/refusal_text.h"

namespace {

// Reasons may quote the line; a bound keeps every output line short. The longest reason that
// quotes nothing, a refusal naming all six standards and a bound in both languages, fits whole.
constexpr std::size_t kMaxReasonBytes = 512;

LineOutcome Refused(std::uint64_t lineNumber, std::string reason,
                    const BatchLineSettings& settings) {
    // The dots are added after the cut and come on top of the bound.
    if (reason.size() > kMaxReasonBytes) {
        reason = std::string(WholeCharactersPrefix(reason, kMaxReasonBytes)) + "...";
    }
    const bool csv = settings.format == OutputFormat::Csv;
    // The row gets the same column switches as a result's row in ResultsOutcome; if the two
    // differed, refused rows would no longer line up with the header.
    return {csv ? BatchErrorCsv(lineNumber, reason, DetailPanes(settings), settings.customColumns,
                                settings.windowColumns, settings.solarColumns)
                : ErrorJson(lineNumber, reason),
            true};
}

// The outcome of a unit refused before it is evaluated, or none.
std::optional<LineOutcome> RefusedUnread(const UnitReading& reading, std::uint64_t lineNumber,
                                         const BatchLineSettings& settings) {
    // A reading with an error comes first, since its unit holds nothing to look at. The tests
    // after it concern CSV alone, where the columns are fixed before the line is known; JSON takes
    // these units as they are.
    if (!reading.ok()) return Refused(lineNumber, reading.error, settings);
    const bool csv = settings.format == OutputFormat::Csv;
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
    if (csv && reading.unit.SolarWanted && !settings.solarColumns) {
        return Refused(lineNumber,
                       "solar figures in a CSV batch need --solar on the command line, which "
                       "adds their columns",
                       settings);
    }
    return std::nullopt;
}

LineOutcome ResultsOutcome(const UnitResults& results, std::uint64_t lineNumber,
                           const BatchLineSettings& settings) {
    // A unit that was read can still be refused by the evaluation, and that refusal is worded
    // here, with the decimal separator of the settings.
    if (!results.ok()) {
        return Refused(lineNumber, ResultsErrorText(results, settings.decimalSeparator), settings);
    }
    if (settings.format == OutputFormat::Csv) {
        return {
            BatchResultCsv(lineNumber, results, settings.decimalSeparator, DetailPanes(settings),
                           settings.customColumns, settings.windowColumns, settings.solarColumns),
            false};
    }
    return {ResultJson(results, settings.decimalSeparator), false};
}

UnitReading Unreadable(std::string why) {
    UnitReading reading;
    reading.error = std::move(why);
    return reading;
}

UnitReading ReadLine(const InputLine& line, const BatchLineSettings& settings) {
    // This must come before the test for an empty line: a line that is too long keeps no text and
    // would otherwise be reported as empty.
    if (line.tooLong) {
        return Unreadable("line longer than " + std::to_string(settings.maxLineBytes) + " bytes");
    }
    // Also true of a line without a single character.
    if (line.text.find_first_not_of(" \t") == std::string::npos) return Unreadable("empty line");
    return ReadJsonUnit(line.text, settings.defaults);
}

}  // namespace

int DetailPanes(const BatchLineSettings& settings) {
    return settings.detail ? kMaxPanes : 0;
}

LineOutcome EvaluateBatchLine(const InputLine& line, std::uint64_t lineNumber,
                              const BatchLineSettings& settings) {
    // The span borrows `line` for the length of the call. There is one outcome per line, so
    // front() exists, and it is moved out before the temporary vector goes.
    return std::move(EvaluateBatchLines({&line, 1}, lineNumber, settings).front());
}

std::vector<LineOutcome> EvaluateBatchLines(std::span<const InputLine> lines,
                                            std::uint64_t firstLineNumber,
                                            const BatchLineSettings& settings) {
    std::vector<UnitReading> readings;
    readings.reserve(lines.size());
    for (const InputLine& line : lines) readings.push_back(ReadLine(line, settings));
    return EvaluateReadUnits(readings, firstLineNumber, settings);
}

std::vector<LineOutcome> EvaluateReadUnits(std::span<const UnitReading> readings,
                                           std::uint64_t firstLineNumber,
                                           const BatchLineSettings& settings,
                                           const StopRequest& stop) {
    std::vector<LineOutcome> outcomes(readings.size());
    std::vector<GlazingUnit> units;
    std::vector<std::size_t> unitLines;  // where each unit's outcome goes
    units.reserve(readings.size());
    unitLines.reserve(readings.size());
    for (std::size_t i = 0; i < readings.size(); ++i) {
        // Refused readings fill their own slot at once and the others are packed together. Of
        // three readings with the second refused, `unitLines` is {0, 2}, so the second result goes
        // to outcomes[2] under the number firstLineNumber + 2.
        if (std::optional<LineOutcome> refused =
                RefusedUnread(readings[i], firstLineNumber + i, settings)) {
            outcomes[i] = std::move(*refused);
        } else {
            units.push_back(readings[i].unit);
            unitLines.push_back(i);
        }
    }
    std::vector<UnitResults> results(units.size());
    EvaluateUnits(units, results,
                  settings.detail ? ResultDetail::WithMakeUp : ResultDetail::ValuesOnly, stop);
    // After a stop the results may be unfinished, so none is turned into text; the slots of the
    // units stay as they were created, with empty text and not marked as failed.
    if (IsStopRequested(stop)) return outcomes;
    for (std::size_t u = 0; u < units.size(); ++u) {
        const std::size_t i = unitLines[u];
        outcomes[i] = ResultsOutcome(results[u], firstLineNumber + i, settings);
    }
    return outcomes;
}
