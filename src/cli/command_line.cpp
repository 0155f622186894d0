/*
 * Turns the arguments into a CalcOptions, or prints the help, the version or a usage error and
 * sets the exit status that goes with it. The options are declared first, bound either to fields
 * of the result or to local strings; one parse then fills them, and afterwards the local strings
 * are copied over where their option was given. Units, tilts, conditions and window sizes are
 * passed on as the text that was typed, so only the command line's form is judged here: unknown
 * options, missing values and options that need or exclude one another. The two small functions at
 * the top hold the error text and the final output check that the help and version paths also use.
 */
#include "cli/command_line.h"

#include <CLI/CLI.hpp>

namespace {

// The upper end of what --jobs accepts; a larger number is refused as a usage error, not cut down
// to it.
constexpr unsigned kMaxJobs = 1024;
constexpr std::size_t kOptionColumnWidth = 34;

}  // namespace

// Writes the program's name and the message on one line and the pointer to --help on the next, so
// a message needs no prefix or line feed of its own. The exit status is left to the caller.
void ReportUsageError(std::ostream& err, const std::string& message) {
    err << "tavrilo-calc: " << message << "\nRun 'tavrilo-calc --help' for the usage.\n";
}

int ExitAfterWriting(std::ostream& out, std::ostream& err) {
    // A stream keeps its failure state, so this one test after the flush also catches a write that
    // failed earlier; the single writes before it need no test of their own.
    if (out.flush()) return kExitSuccess;
    err << "tavrilo-calc: cannot write the output\n";
    return kExitFailure;
}

// An empty result means that the run is over and exitStatus has been set. When options come back,
// exitStatus has not been touched, so the caller must not read it then.
std::optional<CalcOptions> ParseCommandLine(int argc, const char* const* argv, std::ostream& out,
                                            std::ostream& err, int& exitStatus) {
    // CLI11 keeps references to the variables that options are bound to and writes to them during
    // the parse. This object and the local strings below must therefore stay in place until the
    // parse has returned.
    CalcOptions options;
    CLI::App app{
        "Centre-of-glazing U-value of an insulating glass unit by GB/T 22476, ISO 10292, EN 673, "
        "JGJ/T 151, ISO 15099 and NFRC 100.",
        "tavrilo-calc"};
    // Wide enough that two spaces part every option from its text, which the manual page's
    // generator relies on.
    app.get_formatter()->column_width(kOptionColumnWidth);
    // The flag does not print by itself: the parse throws CallForVersion with this text, which is
    // caught below and written to `out`.
    app.set_version_flag("--version", std::string("tavrilo-calc ") + TAVRILO_VERSION,
                         "Print the version and exit");
    // Plain text shown after the option list. Its limits, defaults and key names are written out
    // by hand, so a change to the rules they describe has to be repeated here.
    app.footer(
        "UNIT: layers from outdoors separated by '/': a pane is its thickness in mm (6, 8.76) or "
        "a laminate of glass plies and PVB, SGP or EVA interlayers joined by '+' (6+1.52PVB+6, "
        "4+0.76PVB+4+0.76PVB+4; a plain number is always glass, so write 44.2 as "
        "4+0.76PVB+4), a gas space its width in mm and its filling: A or Air, or Ar, Kr, Xe, SF6 "
        "with an optional percentage, the rest air (12A, 16Ar90, 14Kr), or a blend of up to "
        "three of them, each with its percentage, the rest air (16Ar60Kr30). Without UNIT: the "
        "default unit 6/12A/6 --coat 2=0.04.\n\n"
        "Interlayers conduct 0.23 (PVB), 0.35 (SGP) and 0.35 (EVA) W/(m K) unless --interlayer "
        "says otherwise: typical makers' data, not a standard's. JGJ/T 151, ISO 15099 and "
        "NFRC 100 have no gas properties for SF6: a unit holding it has no value by them "
        "(n/a), nor a Custom one.\n\n"
        "Sloped units: --tilt 0 is a roof light (outdoor face up, the room below), 90 upright, "
        "180 the outdoor face down. EN 673, GB/T 22476 and ISO 10292 tabulate gas-space "
        "convection for 0, 45 and 90 degrees only; at other tilts a unit with a gas space has no "
        "value by them (n/a, null in JSON, an empty CSV cell), the other standards still give "
        "theirs.\n\n"
        "--conditions takes five values separated by commas, spaces around them allowed: "
        "indoor air in C, "
        "outdoor air in C (not equal, each from minus 100 to 100), the indoor convective "
        "coefficient in W/(m2 K) "
        "or the word computed, the outdoor convective coefficient in W/(m2 K) (above 0, at most "
        "1000), the room emissivity (above 0, at most 1). Write --conditions=-5,... when the "
        "first value is negative. The result is Custom beside the six (a Custom row, a \"Custom\" "
        "key in JSON, a Custom column in CSV; in a CSV batch only with --conditions).\n\n"
        "Batch lines: {\"panes\":[6,6],\"gaps\":[{\"width\":12,\"gas\":\"air\",\"fraction\":100}],"
        "\"emissivity\":[0.837,0.04,0.837,0.837]} (fraction the percentage of the gas, 0 to 100, "
        "default 100; no key twice), optionally with \"tilt\":20, "
        "\"indoor_film\":\"computed\" and \"conditions\":{\"indoor_C\":20, \"outdoor_C\":-10, "
        "\"indoor_convective_W_m2K\":3.6, \"outdoor_convective_W_m2K\":20, "
        "\"room_emissivity\":0.9} "
        "(\"computed\" for the indoor coefficient allowed) and "
        "\"interlayer_conductivity\":{\"PVB\":0.2}; a pane may be a string "
        "(\"6+1.52PVB+6\") and a gas a blend ({\"argon\":60,\"krypton\":30}, without "
        "\"fraction\"). The command line's --tilt, --indoor-film, --conditions and "
        "--interlayer hold for lines without these keys.\n\n"
        "The whole window: --window 1230,1480 --frame 132 --frame-u 0.96 --psi 0.06 adds the "
        "glass area Ag, the frame area Af, the glass edge lg, the frame fraction and "
        "Uw = (Ag Ug + Af Uf + lg psi)/(Ag + Af) by two methods, each with its own glazing "
        "value: Uw EN ISO 10077-1 from EN 673 and K JGJ/T 151 from JGJ/T 151 (n/a where that "
        "value is). Uf and psi are not built in: take them from EN ISO 10077-2 calculations or "
        "the frame maker's data. In a batch line: \"window\":{\"width_mm\":1230, "
        "\"height_mm\":1480, \"frame_mm\":132, \"frame_u_W_m2K\":0.96, \"psi_W_mK\":0.06}, "
        "\"frame_mm\" also {\"left\":90, \"right\":90, \"top\":90, \"bottom\":120}, "
        "optionally \"mullions\":1, \"transoms\":1, \"bar_mm\":80; the command line's window "
        "holds for lines without the key, and a CSV batch has the window's columns only with "
        "--window.\n\n"
        "Solar and light figures (--solar, or any optical data): the unit's light "
        "transmittance and reflectance, solar transmittance and reflectance and each pane's "
        "absorptance at normal incidence from its panes' integrated values, g EN 410 from "
        "EN 673's gas-space resistances, g JGJ/T 151 and g ISO 15099 under their summer "
        "conditions and SHGC NFRC 200, each from two detailed solves (with and without the "
        "sun), and SC JGJ/T 151 = g JGJ/T 151 / 0.87. An uncoated glass pane of 2 to 25 mm is "
        "the built-in generic clear float; a coated or laminated pane needs its data from the "
        "maker's data sheet (--optics 1=0.42,0.33,0.28,0.70,0.06,0.05), or the unit has no "
        "solar values (n/a); a coating's optics are never guessed from its emissivity. "
        "--unit-optics 0.38,0.31,0.04 gives the exact g from the maker's spectral figures. In a "
        "batch line: \"solar\":true, \"optics\":[null,{\"tau_e\":0.42, \"rho_e\":0.33, "
        "\"rho_e_back\":0.28, \"tau_v\":0.70, \"rho_v\":0.06, \"rho_v_back\":0.05}] (one "
        "entry per pane, null for the built-in data), \"unit_optics\":{\"tau_e\":0.38, "
        "\"absorptance\":[0.31,0.04]} and \"frame_absorptance\":0.5.\n\n"
        "Exit status: 0 success, 1 a unit or batch line could not be computed, 2 bad usage.\n");

    // Plain strings cannot tell an option that was left out from one given an empty value, so the
    // Option pointers are kept and their count() is asked after the parse.
    std::string unit;
    std::string batch;
    bool jsonWanted = false;
    bool csvWanted = false;
    // A name without leading dashes makes this a positional argument. The pointer also serves
    // --coat, which needs it, and --batch, which excludes it.
    CLI::Option* unitOption = app.add_option("UNIT", unit, "The unit, e.g. 6/12Ar90/6/12Ar90/6");
    // Each --coat takes exactly one value and is repeated for further surfaces. Without
    // allow_extra_args(false) a list option would go on taking words, and in `--coat 2=0.04
    // 6/12A/6` it would swallow the unit.
    app.add_option("--coat", options.coatings,
                   "Emissivity E on surface S, surfaces 1 to 2N from the outdoor face; every "
                   "other surface is uncoated (0.837)")
        ->type_name("S=E")
        ->allow_extra_args(false)
        ->needs(unitOption);
    // These three have no check attached, so the parser takes whatever text it is given, for
    // instance a --tilt that is no number; the text goes on unchanged in options.position.
    std::string tilt;
    std::string indoorFilm;
    std::string conditions;
    CLI::Option* tiltOption =
        app.add_option("--tilt", tilt,
                       "Degrees from horizontal, 0 to 180 (default 90, upright); see below")
            ->type_name("DEG");
    CLI::Option* filmOption =
        app.add_option("--indoor-film", indoorFilm,
                       "standard: each standard's fixed indoor convective coefficient (default); "
                       "computed: natural convection on the indoor glass in every sweep, for "
                       "JGJ/T 151, ISO 15099 and NFRC 100")
            ->type_name("MODE");
    CLI::Option* conditionsOption =
        app.add_option("--conditions", conditions,
                       "Own conditions for one more result, Custom, by the detailed method at the "
                       "unit's tilt, e.g. 20,-10,3.6,20,0.9 or 20,-10,computed,20,0.9; see below")
            ->type_name("IN,OUT,HI,HE,E");
    // Takes one KIND=K each time, as --coat does, so that a UNIT written after it is still read as
    // the unit.
    app.add_option("--interlayer", options.position.interlayers,
                   "Conductivity K of interlayer kind PVB, SGP or EVA in W/(m K), in place of "
                   "the typical value; once per kind")
        ->type_name("KIND=K")
        ->allow_extra_args(false);
    // The window the unit is glazed into: the option names and their values' forms are the
    // notation's, so that a command line and a page link read alike.
    const char* const windowHelp[kWindowOptionNames.size()] = {
        "The whole window's U too: outer width and height in mm of the window the unit is "
        "glazed into, e.g. 1230,1480; needs --frame, --frame-u and --psi; see below",
        "Frame face width in mm as seen in elevation, one value or one per side: "
        "LEFT,RIGHT,TOP,BOTTOM",
        "Frame U in W/(m2 K), above 0 and at most 20 (frame, sashes, mullions and transoms)",
        "Linear transmittance of the glazing's edge in W/(m K), 0 to 1",
        "Evenly spaced vertical mullions and horizontal transoms and their face width in mm, "
        "e.g. 1,1,80"};
    const char* const windowTypes[kWindowOptionNames.size()] = {"W,H", "MM|L,R,T,B", "UF", "PSI",
                                                                "M,T,MM"};
    // A fixed array, because each element is bound by reference in the loop below and must not
    // move before the parse.
    std::string windowValues[kWindowOptionNames.size()];
    CLI::Option* windowOptions[kWindowOptionNames.size()] = {};
    for (std::size_t i = 0; i < kWindowOptionNames.size(); ++i) {
        windowOptions[i] =
            app.add_option(std::string(kWindowOptionNames[i].name), windowValues[i], windowHelp[i])
                ->type_name(windowTypes[i]);
    }
    // The six figures arrive as one text with their commas, since no delimiter is set for
    // splitting them; a unit with two coated panes repeats the option, once for each pane.
    app.add_option(std::string(kOpticsOption), options.position.solar.optics,
                   "Pane P's optical data from the maker's data sheet (P from 1, once per "
                   "pane): solar transmittance, solar reflectance from the face looking "
                   "outdoors and from the other face, then the same for light; see below")
        ->type_name("P=TE,RE,RE',TV,RV,RV'")
        ->allow_extra_args(false);
    std::string unitOptics;
    CLI::Option* unitOpticsOption =
        app.add_option(std::string(kUnitOpticsOption), unitOptics,
                       "The maker's unit figures in place of the computed ones: the unit's solar "
                       "transmittance and each pane's absorptance from outdoors")
            ->type_name("TE,A1,...,AN");
    app.add_flag(std::string(kSolarOption), options.position.solar.solar,
                 "Add the solar and light figures: light and solar transmittance, g by EN 410, "
                 "JGJ/T 151 and ISO 15099, SHGC by NFRC 200 and the shading coefficient SC");
    std::string frameAbsorptance;
    CLI::Option* frameAbsorptanceOption =
        app.add_option(std::string(kFrameAbsorptanceOption), frameAbsorptance,
                       "The frame's solar absorptance, 0 to 1, for the whole window's g")
            ->type_name("A");
    CLI::Option* json = app.add_flag("--json", jsonWanted,
                                     "Print one JSON object (a JSON line per unit in a batch)");
    CLI::Option* csv = app.add_flag("--csv", csvWanted, "Print CSV: a header and one row per unit");
    // Giving both is a parse error, so at most one of the two flags is true when the format is
    // chosen at the end.
    json->excludes(csv);
    app.add_flag("--detail", options.detail,
                 "Add what each result is made of: surface temperatures, film coefficients, each "
                 "gas space's conductances (and blend), each laminate's plies and resistance, the "
                 "iteration count and the condensation limit");
    app.add_option("--locale", options.localeName,
                   "Decimal separator of this locale in the display texts (default: the user's "
                   "regional settings)")
        ->type_name("NAME");
    // Excluding UNIT shuts out --coat as well: --coat needs UNIT, so `--batch FILE --coat 2=0.04`
    // is refused for lack of a unit, and adding the unit is refused because of --batch.
    CLI::Option* batchOption =
        app.add_option("--batch", batch, "Evaluate the JSON Lines of FILE ('-' for standard input)")
            ->type_name("FILE")
            ->excludes(unitOption);
    // The range begins at 1, so a typed 0 is refused and options.jobs is 0 only when the option
    // was left out, which stands for one thread per core.
    app.add_option("--jobs", options.jobs, "Threads of a batch (default: one per core)")
        ->type_name("N")
        ->check(CLI::Range(1u, kMaxJobs))
        ->needs(batchOption);

    // CLI11 reports the help and the version by exceptions that derive from ParseError. Their
    // handlers must stand before the general one, or --help would end as a usage error with status
    // 2.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        // Asking for the help is a success only if the text got out: with `out` on a full disk the
        // status is 1, not 0.
        exitStatus = ExitAfterWriting(out, err);
        return std::nullopt;
    } catch (const CLI::CallForVersion& e) {
        out << e.what() << "\n";
        exitStatus = ExitAfterWriting(out, err);
        return std::nullopt;
    } catch (const CLI::ParseError& e) {
        // Reached for unknown options, missing values, a --jobs out of range and broken needs or
        // excludes rules; nothing has been written to `out` by then.
        ReportUsageError(err, e.what());
        exitStatus = kExitUsage;
        return std::nullopt;
    }
    // From here on a value is copied only if its option was on the command line. An omitted option
    // leaves its field as CalcOptions made it, so code further on can tell "not given" from any
    // typed text.
    if (unitOption->count() > 0) options.unitNotation = unit;
    if (tiltOption->count() > 0) options.position.tilt = tilt;
    if (filmOption->count() > 0) options.position.indoorFilm = indoorFilm;
    if (conditionsOption->count() > 0) options.position.conditions = conditions;
    for (std::size_t i = 0; i < kWindowOptionNames.size(); ++i) {
        if (windowOptions[i]->count() > 0) {
            // The table's `value` is a pointer to a member of the window options, so the entry
            // that supplied the option's name also picks the field its text goes to, and no
            // separate list of fields has to be kept in step.
            options.position.window.*kWindowOptionNames[i].value = windowValues[i];
        }
    }
    if (unitOpticsOption->count() > 0) options.position.solar.unitOptics = unitOptics;
    if (frameAbsorptanceOption->count() > 0) {
        options.position.solar.frameAbsorptance = frameAbsorptance;
    }
    if (batchOption->count() > 0) options.batchPath = batch;
    // With neither flag the format stays at Table, the default in CalcOptions.
    if (jsonWanted) options.format = OutputFormat::Json;
    if (csvWanted) options.format = OutputFormat::Csv;
    return options;
}
