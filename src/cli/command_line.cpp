#include "cli/command_line.h"

#include <CLI/CLI.hpp>

namespace {

constexpr unsigned kMaxJobs = 1024;
constexpr std::size_t kOptionColumnWidth = 34;

}  // namespace

void ReportUsageError(std::ostream& err, const std::string& message) {
    err << "tavrilo-calc: " << message << "\nRun 'tavrilo-calc --help' for the usage.\n";
}

std::optional<CalcOptions> ParseCommandLine(int argc, const char* const* argv, std::ostream& out,
                                            std::ostream& err, int& exitStatus) {
    CalcOptions options;
    CLI::App app{
        "Centre-of-glazing U-value of an insulating glass unit by GB/T 22476, ISO 10292, EN 673, "
        "JGJ/T 151, ISO 15099 and NFRC 100.",
        "tavrilo-calc"};
    // Wide enough that two spaces part every option from its text, which the manual page's
    // generator relies on.
    app.get_formatter()->column_width(kOptionColumnWidth);
    app.set_version_flag("--version", std::string("tavrilo-calc ") + TAVRILO_VERSION,
                         "Print the version and exit");
    app.footer(
        "UNIT: layers from outdoors separated by '/': a pane is its thickness in mm (6, 8.76), a "
        "gas space its width in mm and its filling: A or Air, or Ar, Kr, Xe, SF6 with an "
        "optional percentage, the rest air (12A, 16Ar90, 14Kr). Without UNIT: the default unit "
        "6/12A/6 --coat 2=0.04.\n\n"
        "Batch lines: {\"panes\":[6,6],\"gaps\":[{\"width\":12,\"gas\":\"air\",\"fraction\":100}],"
        "\"emissivity\":[0.837,0.04,0.837,0.837]}\n\n"
        "Exit status: 0 success, 1 a unit or batch line could not be computed, 2 bad usage.\n");

    std::string unit;
    std::string batch;
    bool jsonWanted = false;
    bool csvWanted = false;
    CLI::Option* unitOption = app.add_option("UNIT", unit, "The unit, e.g. 6/12Ar90/6/12Ar90/6");
    app.add_option("--coat", options.coatings,
                   "Emissivity E on surface S, surfaces 1 to 2N from the outdoor face; every "
                   "other surface is uncoated (0.837)")
        ->type_name("S=E")
        ->allow_extra_args(false)
        ->needs(unitOption);
    CLI::Option* json = app.add_flag("--json", jsonWanted,
                                     "Print one JSON object (a JSON line per unit in a batch)");
    CLI::Option* csv = app.add_flag("--csv", csvWanted, "Print CSV: a header and one row per unit");
    json->excludes(csv);
    app.add_flag("--detail", options.detail,
                 "Add what each result is made of: surface temperatures, film coefficients, each "
                 "gas space's conductances, the iteration count and the condensation limit");
    app.add_option("--locale", options.localeName,
                   "Decimal separator of this locale in the display texts (default: the user's "
                   "regional settings)")
        ->type_name("NAME");
    CLI::Option* batchOption =
        app.add_option("--batch", batch, "Evaluate the JSON Lines of FILE ('-' for standard input)")
            ->type_name("FILE")
            ->excludes(unitOption);
    app.add_option("--jobs", options.jobs, "Threads of a batch (default: one per core)")
        ->type_name("N")
        ->check(CLI::Range(1u, kMaxJobs))
        ->needs(batchOption);

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        exitStatus = kExitSuccess;
        return std::nullopt;
    } catch (const CLI::CallForVersion& e) {
        out << e.what() << "\n";
        exitStatus = kExitSuccess;
        return std::nullopt;
    } catch (const CLI::ParseError& e) {
        ReportUsageError(err, e.what());
        exitStatus = kExitUsage;
        return std::nullopt;
    }
    if (unitOption->count() > 0) options.unitNotation = unit;
    if (batchOption->count() > 0) options.batchPath = batch;
    if (jsonWanted) options.format = OutputFormat::Json;
    if (csvWanted) options.format = OutputFormat::Csv;
    return options;
}
