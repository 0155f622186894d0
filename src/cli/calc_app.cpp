/*
 * Runs the calculator from its command line to its exit status. The options and the decimal
 * separator are settled first; then either one unit is read, evaluated and printed, or a batch is
 * streamed line by line through worker threads. Results go to the output stream, while errors and
 * the progress line go to the error stream. A batch checks its shared options once before opening
 * its input, and turns them into defaults and a fixed set of CSV columns.
 */
#include "cli/calc_app.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "cli/batch_progress.h"
#include "cli/batch_runner.h"
#include "cli/command_line.h"
#include "cli/decimal_separator.h"
#include "cli/interruption.h"
#include "cli/line_reader.h"
#include "cli/terminal.h"
#include "text/batch/batch_line.h"
#include "text/checks/refusal_text.h"
#include "text/notation/unit_notation.h"

namespace {

int RunUnit(const CalcOptions& options, const std::string& separator, std::ostream& out,
            std::ostream& err) {
    // The default unit brings its own coating, so options.coatings counts only together with a
    // notation; the position options apply to both.
    const UnitReading reading =
        options.unitNotation
            ? ReadUnitNotation(*options.unitNotation, options.coatings, options.position)
            : ReadUnitNotation(kDefaultUnitNotation, {kDefaultUnitCoating}, options.position);
    if (!reading.ok()) {
        ReportUsageError(err, reading.error);
        return kExitUsage;
    }
    const UnitResults results = EvaluateUnit(
        reading.unit, options.detail ? ResultDetail::WithMakeUp : ResultDetail::ValuesOnly);
    // The notation was readable but the unit has no results, so the status is a failure rather
    // than a usage error, and nothing is written to the output.
    if (!results.ok()) {
        err << "tavrilo-calc: " << ResultsErrorText(results, separator) << "\n";
        return kExitFailure;
    }
    switch (options.format) {
        case OutputFormat::Table:
            out << ResultTable(results, separator);
            break;
        case OutputFormat::Json:
            out << ResultJson(results, separator) << "\n";
            break;
        case OutputFormat::Csv: {
            // One unit needs the columns of its own panes only.
            const int detailPanes = options.detail ? reading.unit.PaneCount : 0;
            // The header and the row get the same flags, which keeps their columns lined up.
            const bool custom = reading.unit.Custom.has_value();
            const bool window = reading.unit.Window.has_value();
            const bool solar = results.solar.has_value();
            out << CsvHeader(false, detailPanes, custom, window, solar) << "\n"
                << ResultCsv(results, separator, detailPanes, custom, window, solar) << "\n";
            break;
        }
    }
    return ExitAfterWriting(out, err);
}

// Zero in options.jobs leaves the choice to the machine; hardware_concurrency may itself give 0
// when the count is not known, and then one job runs.
unsigned JobCount(const CalcOptions& options) {
    if (options.jobs > 0) return options.jobs;
    const unsigned cores = std::thread::hardware_concurrency();
    return cores > 0 ? cores : 1;
}

// Serves the progress line only, so a size that cannot be had is no error: the error_code overload
// does not throw, and the time left is shown as unknown.
std::optional<std::uint64_t> InputSize(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    return size;
}

int RunBatchLines(const CalcOptions& options, const PositionAndConditions& defaults,
                  const std::string& separator, std::istream& input,
                  std::optional<std::uint64_t> inputSize, std::ostream& out, std::ostream& err) {
    BatchLineSettings settings;
    settings.defaults = defaults;
    settings.customColumns = defaults.conditions.has_value();
    settings.windowColumns = defaults.window.has_value();
    const SolarRequest& solar = defaults.solar;
    // The CSV header goes out before any line is read, so the columns must follow from the options
    // alone; any one solar option is enough to add the solar columns.
    settings.solarColumns =
        solar.wanted || !solar.paneOptics.empty() || solar.unitOptics || solar.frameAbsorptance;
    // A batch has no table form: anything but CSV becomes JSON.
    settings.format = options.format == OutputFormat::Csv ? OutputFormat::Csv : OutputFormat::Json;
    settings.decimalSeparator = separator;
    settings.maxLineBytes = kMaxBatchLineBytes;
    settings.detail = options.detail;
    if (settings.format == OutputFormat::Csv) {
        out << CsvHeader(true, DetailPanes(settings), settings.customColumns,
                         settings.windowColumns, settings.solarColumns)
            << "\n";
    }

    std::optional<ProgressLine> progressLine;
    if (StandardErrorIsTerminal()) progressLine.emplace(err, inputSize);
    // Called from the worker threads, but by one writer at a time. The references it captures stay
    // valid because RunBatch joins its workers before it returns.
    const ProgressHandler progress = [&progressLine](std::uint64_t lines, std::uint64_t bytes) {
        if (progressLine) progressLine->Update(lines, bytes);
    };

    LineReader reader(input, kMaxBatchLineBytes);
    // RunBatch holds this object's mutex while it writes and flushes a block, so whoever else
    // takes the mutex finds the output at the end of a whole block.
    WholeBlocksOnInterrupt interruption;
    const BatchSummary summary = RunBatch(
        reader, out, JobCount(options),
        [&settings](std::span<const InputLine> lines, std::uint64_t firstNumber) {
            // Several threads run this at once on the same settings, which therefore must not
            // change once the batch has started.
            return EvaluateBatchLines(lines, firstNumber, settings);
        },
        progress, &interruption.writing());
    // The workers have ended by now, so the reader and the progress line belong to this thread
    // alone.
    if (progressLine) progressLine->Finish(summary.lines, reader.bytesConsumed());

    // A failed write decides the status before a failed read or failed lines are looked at.
    if (const int written = ExitAfterWriting(out, err); written != kExitSuccess) return written;
    if (summary.readFailed || StandardInputFailed(input)) {
        err << "tavrilo-calc: reading the batch input failed after line " << summary.lines << "\n";
        return kExitFailure;
    }
    // A failed line does not stop the batch but does show in the status: 999 good lines and one
    // failed give kExitFailure.
    return summary.failedLines > 0 ? kExitFailure : kExitSuccess;
}

int RunBatchCommand(const CalcOptions& options, const std::string& separator, std::istream& in,
                    std::ostream& out, std::ostream& err) {
    // The options are checked once, with the default unit, rather than refused on every line.
    const UnitReading check =
        ReadUnitNotation(kDefaultUnitNotation, {kDefaultUnitCoating}, options.position);
    if (!check.ok()) {
        ReportUsageError(err, check.error);
        return kExitUsage;
    }
    PositionAndConditions defaults;
    // The check above has already accepted these same options.
    ReadPositionOptions(options.position, defaults);
    const std::string& path = *options.batchPath;
    if (path == "-") {
        // Standard input has no known length, hence no size for the progress line.
        return RunBatchLines(options, defaults, separator, in, std::nullopt, out, err);
    }
    // Binary mode keeps line ends untranslated, so the bytes counted while reading match the
    // file's size.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        ReportUsageError(err, "cannot open the batch file '" + path + "'");
        return kExitUsage;
    }
    return RunBatchLines(options, defaults, separator, file, InputSize(path), out, err);
}

}  // namespace

int RunCalc(int argc, const char* const* argv, std::istream& in, std::ostream& out,
            std::ostream& err) {
    int exitStatus = kExitSuccess;
    const std::optional<CalcOptions> options = ParseCommandLine(argc, argv, out, err, exitStatus);
    // No options means the run ends here, with the status ParseCommandLine left.
    if (!options) return exitStatus;
    // Settled before either path starts, so a missing locale is refused before any result is
    // written.
    const std::optional<std::string> separator = DecimalSeparatorOf(options->localeName);
    if (!separator) {
        ReportUsageError(err, "locale '" + options->localeName + "' is not installed");
        return kExitUsage;
    }
    if (options->batchPath) return RunBatchCommand(*options, *separator, in, out, err);
    return RunUnit(*options, *separator, out, err);
}
