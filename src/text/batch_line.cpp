#include "text/batch_line.h"

#include <optional>
#include <utility>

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
    if (reason.size() > kMaxReasonBytes) {
        reason = std::string(WholeCharactersPrefix(reason, kMaxReasonBytes)) + "...";
    }
    const bool csv = settings.format == OutputFormat::Csv;
    return {csv ? BatchErrorCsv(lineNumber, reason, DetailPanes(settings), settings.customColumns)
                : ErrorJson(lineNumber, reason),
            true};
}

// The outcome of a line refused before its unit is evaluated, or none with `unit` read.
std::optional<LineOutcome> ReadLine(const InputLine& line, std::uint64_t lineNumber,
                                    const BatchLineSettings& settings, GlazingUnit& unit) {
    if (line.tooLong) {
        return Refused(lineNumber,
                       "line longer than " + std::to_string(settings.maxLineBytes) + " bytes",
                       settings);
    }
    if (line.text.find_first_not_of(" \t") == std::string::npos) {
        return Refused(lineNumber, "empty line", settings);
    }
    UnitReading reading = ReadJsonUnit(line.text, settings.defaults);
    if (!reading.ok()) return Refused(lineNumber, reading.error, settings);
    if (settings.format == OutputFormat::Csv && reading.unit.Custom && !settings.customColumns) {
        return Refused(lineNumber,
                       "\"conditions\" in a CSV batch need --conditions on the command line, "
                       "which adds the Custom columns",
                       settings);
    }
    unit = std::move(reading.unit);
    return std::nullopt;
}

LineOutcome ResultsOutcome(const UnitResults& results, std::uint64_t lineNumber,
                           const BatchLineSettings& settings) {
    if (!results.ok()) {
        return Refused(lineNumber, ResultsErrorText(results, settings.decimalSeparator), settings);
    }
    if (settings.format == OutputFormat::Csv) {
        return {BatchResultCsv(lineNumber, results, settings.decimalSeparator,
                               DetailPanes(settings), settings.customColumns),
                false};
    }
    return {ResultJson(results, settings.decimalSeparator), false};
}

}  // namespace

int DetailPanes(const BatchLineSettings& settings) {
    return settings.detail ? kMaxPanes : 0;
}

std::vector<LineOutcome> EvaluateBatchLines(std::span<const InputLine> lines,
                                            std::uint64_t firstLineNumber,
                                            const BatchLineSettings& settings) {
    std::vector<LineOutcome> outcomes(lines.size());
    std::vector<GlazingUnit> units;
    std::vector<std::size_t> unitLines;  // where each unit's outcome goes
    units.reserve(lines.size());
    unitLines.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        GlazingUnit unit;
        if (std::optional<LineOutcome> refused =
                ReadLine(lines[i], firstLineNumber + i, settings, unit)) {
            outcomes[i] = std::move(*refused);
        } else {
            units.push_back(std::move(unit));
            unitLines.push_back(i);
        }
    }
    std::vector<UnitResults> results(units.size());
    EvaluateUnits(units, results,
                  settings.detail ? ResultDetail::WithMakeUp : ResultDetail::ValuesOnly);
    for (std::size_t u = 0; u < units.size(); ++u) {
        const std::size_t i = unitLines[u];
        outcomes[i] = ResultsOutcome(results[u], firstLineNumber + i, settings);
    }
    return outcomes;
}

LineOutcome EvaluateBatchLine(const InputLine& line, std::uint64_t lineNumber,
                              const BatchLineSettings& settings) {
    return std::move(EvaluateBatchLines({&line, 1}, lineNumber, settings).front());
}
