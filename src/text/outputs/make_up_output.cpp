/*
 * Writes the make-up of a unit's results in three forms: a readable block, a JSON object and the
 * columns of a CSV row. The block and the JSON branch on Detailed(), which decides whether surface
 * temperatures, films and Rayleigh numbers appear. The CSV header and cells both come from the
 * column list of UnitColumns, built without results for the names and with them for the cells, so
 * they line up when both calls get the same pane count and custom flag. The block uses the
 * caller's decimal separator, while JSON and CSV numbers keep the full stop. No state is kept
 * between calls.
 */
#include "text/outputs/make_up_output.h"

#include <string>

#include "calc/unit_evaluation.h"
#include "model/vocabulary.h"
#include "text/batch/json_unit_line.h"
#include "text/notation/pane_notation.h"
#include "text/numbers/shortest_number.h"
#include "text/outputs/make_up_figures.h"

namespace {

// Only a count of exactly one takes the singular, so zero reads "0 sweeps".
std::string Count(int count, const char* singular, const char* plural) {
    return std::to_string(count) + " " + (count == 1 ? singular : plural);
}

// Gas spaces are named only in a unit with a blend, and panes only where laminated, so that
// the records of plain units read as they always have.
bool HasBlend(const ResultMakeUp& makeUp) {
    for (int k = 0; k < makeUp.gasSpaceCount; ++k) {
        if (makeUp.gasSpaces[k].filling.count > 1) return true;
    }
    return false;
}

// The interlayer count is what tells a laminated pane from a plain one, here and wherever plain
// panes are skipped.
bool HasLaminate(const ResultMakeUp& makeUp) {
    for (int p = 0; p < makeUp.paneCount; ++p) {
        if (makeUp.panes[p].laminate.InterlayerCount > 0) return true;
    }
    return false;
}

std::string FillingText(const GasFilling& filling, std::string_view separator) {
    std::string text;
    for (int i = 0; i < filling.count; ++i) {
        if (i > 0) text += ", ";
        // AirTemperatureText serves here as a plain number writer that does not round: a share of
        // 92.5 stays "92.5" and 90 has no decimals.
        text += std::string(GasName(filling.shares[i].gas)) + " " +
                AirTemperatureText(filling.shares[i].percent, separator) + " %";
    }
    return text;
}

// One line for each laminated pane, or an empty string if there is none. Panes keep their place in
// the unit: if only the second is laminated, the single line says "Pane 2".
std::string LaminateLines(const ResultMakeUp& makeUp, std::string_view separator) {
    std::string lines;
    for (int p = 0; p < makeUp.paneCount; ++p) {
        const PaneMakeUp& pane = makeUp.panes[p];
        if (pane.laminate.InterlayerCount == 0) continue;
        lines += "  Pane " + std::to_string(p + 1) + ": " + LaminateText(pane.laminate) + ", R " +
                 ThreeFigures(pane.resistance_m2K_per_W, separator) + " m2 K/W\n";
    }
    return lines;
}

std::string GasSpaceLine(const ResultMakeUp& makeUp, int k, std::string_view separator) {
    const GasSpaceMakeUp& space = makeUp.gasSpaces[k];
    std::string line = "  Gas space " + std::to_string(k + 1);
    // The test looks at the whole unit, so once one space holds a blend, a space with a single gas
    // is named as well and the lines stay comparable.
    if (HasBlend(makeUp)) line += " (" + FillingText(space.filling, separator) + ")";
    line += ": ";
    if (makeUp.Detailed()) line += "Ra " + RayleighText(space.rayleigh, separator) + ", ";
    line += "Nu " + ThreeFigures(space.nusselt, separator);
    // The same convective field follows in both cases; only its symbol changes with the kind of
    // result.
    line += makeUp.Detailed() ? ", h " : ", hg ";
    line += ThreeFigures(space.convective_W_per_m2K, separator) + ", hr " +
            ThreeFigures(space.radiative_W_per_m2K, separator) + " W/(m2 K), R " +
            ThreeFigures(space.resistance_m2K_per_W, separator) + " m2 K/W\n";
    return line;
}

const char* IndoorFilmName(IndoorFilm film) {
    return film == IndoorFilm::Computed ? "computed" : "standard";
}

// Only for a result away from the window's rating: upright with the standard's films.
std::string PositionLine(const ResultMakeUp& makeUp, std::string_view separator) {
    // Both must hold for the line to be left out. The tilt is compared exactly, so the slightest
    // difference from vertical brings the line in.
    if (makeUp.tilt_deg == kVerticalTilt && makeUp.indoorFilm == IndoorFilm::Standard) return {};
    return "  Tilt " + AirTemperatureText(makeUp.tilt_deg, separator) +
           " degrees from horizontal, indoor film " + IndoorFilmName(makeUp.indoorFilm) + "\n";
}

std::string DetailedBlock(const ResultMakeUp& makeUp, std::string_view separator) {
    std::string block = std::string(makeUp.Name()) + ": " +
                        Count(makeUp.iterations, "sweep", "sweeps") + ", indoor air " +
                        AirTemperatureText(makeUp.indoorAir_C, separator) + " C, outdoor air " +
                        AirTemperatureText(makeUp.outdoorAir_C, separator) + " C\n";
    block += PositionLine(makeUp, separator);
    block += "  Surface temperatures from outdoors, C:";
    for (int s = 0; s < makeUp.surfaceCount; ++s) {
        block += " " + TemperatureText(makeUp.surfaceTemperature_C[s], separator);
    }
    // The leading line feed ends the line of surface temperatures, which the loop above leaves
    // open.
    block += "\n  Films: outdoor " + ThreeFigures(makeUp.outdoorFilm_W_per_m2K, separator) +
             ", indoor " + ThreeFigures(makeUp.indoorFilm_W_per_m2K, separator) + " W/(m2 K)\n";
    block += LaminateLines(makeUp, separator);
    for (int k = 0; k < makeUp.gasSpaceCount; ++k) block += GasSpaceLine(makeUp, k, separator);
    block += "  Indoor glass " + TemperatureText(makeUp.IndoorGlass_C(), separator) +
             " C: temperature factor " + ThreeFigures(makeUp.temperatureFactor, separator) +
             ", no condensation up to " +
             HumidityLimitText(makeUp.condensationFreeUpToRh_percent, separator) + " % RH\n";
    return block;
}

std::string SimplifiedBlock(const ResultMakeUp& makeUp, std::string_view separator) {
    std::string block = std::string(makeUp.Name()) + ": ";
    // With no gas space there is no pass count to show, so the heading says so instead. The
    // laminate lines still follow, since a single pane may be laminated.
    if (makeUp.gasSpaceCount < 1) {
        return block + "a single pane, no iteration\n" + PositionLine(makeUp, separator) +
               LaminateLines(makeUp, separator);
    }
    block += Count(makeUp.iterations, "pass", "passes") + "\n";
    block += PositionLine(makeUp, separator);
    block += LaminateLines(makeUp, separator);
    for (int k = 0; k < makeUp.gasSpaceCount; ++k) block += GasSpaceLine(makeUp, k, separator);
    return block;
}

// JSON values and CSV cells both go through here, so the two forms show the same digits for the
// same field.
std::string JsonNumber(double value) {
    return ShortestNumberText(value);
}

// Starts with a comma, so it can only follow another member of an object that the caller has
// opened and will close.
std::string PositionJson(const ResultMakeUp& makeUp) {
    return ",\"tilt\":" + JsonNumber(makeUp.tilt_deg) + ",\"indoor_film\":\"" +
           IndoorFilmName(makeUp.indoorFilm) + "\"";
}

std::string GasSpaceJson(const ResultMakeUp& makeUp, int k) {
    const GasSpaceMakeUp& space = makeUp.gasSpaces[k];
    std::string json = "{";
    // GasFillingJson is used as bare members, key included, within the braces opened above; the
    // comma joins it to the next member.
    if (HasBlend(makeUp)) json += GasFillingJson(space.filling) + ",";
    if (makeUp.Detailed()) json += "\"rayleigh\":" + JsonNumber(space.rayleigh) + ",";
    return json + "\"nusselt\":" + JsonNumber(space.nusselt) +
           ",\"convective_W_m2K\":" + JsonNumber(space.convective_W_per_m2K) +
           ",\"radiative_W_m2K\":" + JsonNumber(space.radiative_W_per_m2K) +
           ",\"resistance_m2K_W\":" + JsonNumber(space.resistance_m2K_per_W) + "}";
}

// Returns members without the enclosing braces, which MakeUpJson supplies. "gaps" is written even
// when empty, as "[]" for a single pane, while "laminates" is there only if some pane is
// laminated.
std::string GasSpacesJson(const ResultMakeUp& makeUp) {
    std::string json = "\"gaps\":[";
    for (int k = 0; k < makeUp.gasSpaceCount; ++k) {
        if (k > 0) json += ',';
        json += GasSpaceJson(makeUp, k);
    }
    json += "]";
    if (!HasLaminate(makeUp)) return json;
    json += ",\"laminates\":[";
    // The pane index cannot decide the comma, because plain panes are skipped: with only pane 2
    // laminated, a test for p > 0 would put a comma before the first entry.
    bool first = true;
    for (int p = 0; p < makeUp.paneCount; ++p) {
        const PaneMakeUp& pane = makeUp.panes[p];
        if (pane.laminate.InterlayerCount == 0) continue;
        json += std::string(first ? "" : ",") + "{\"pane\":" + std::to_string(p + 1) +
                ",\"plies\":\"" + LaminateText(pane.laminate) +
                "\",\"resistance_m2K_W\":" + JsonNumber(pane.resistance_m2K_per_W) + "}";
        first = false;
    }
    return json + "]";
}

// One named CSV column of the make-up and its cell, empty where the unit has no such part.
struct Column {
    std::string name;
    std::string cell;
};

// Without a make-up the list gives the names alone: the header and the cells cannot disagree.
// `name` is the standard's or "Custom".
std::vector<Column> ResultColumns(const ResultMakeUp* makeUp, const char* name, bool detailed,
                                  int panes) {
    const std::string prefix = std::string(name) + " ";
    std::vector<Column> columns;
    // The cell function runs only when there is a make-up and the part is present. That is why the
    // lambdas passed in may dereference makeUp without a test of their own. The name is added
    // either way.
    const auto add = [&](const std::string& name, bool present, const auto& cell) {
        columns.push_back({prefix + name, makeUp && present ? cell() : std::string()});
    };
    // Turns a pointer to a member into a function that reads it later. The returned lambda copies
    // the member pointer because it outlives this call's parameter.
    const auto number = [&](double ResultMakeUp::*field) {
        return [makeUp, field] { return JsonNumber(makeUp->*field); };
    };
    if (detailed) {
        // Two surfaces to a pane: for panes = 3 there are six columns, and a make-up with four
        // surfaces leaves the last two empty. The null test is repeated here because this argument
        // is evaluated before add can check anything.
        for (int s = 0; s < 2 * panes; ++s) {
            add("surface " + std::to_string(s + 1) + " temperature_C",
                makeUp && s < makeUp->surfaceCount,
                [&] { return JsonNumber(makeUp->surfaceTemperature_C[s]); });
        }
        add("outdoor_film_W_m2K", true, number(&ResultMakeUp::outdoorFilm_W_per_m2K));
        add("indoor_film_W_m2K", true, number(&ResultMakeUp::indoorFilm_W_per_m2K));
    }
    // There is one gap fewer than panes, so panes = 1 adds no gap columns. Writing k + 1 < panes
    // also copes with zero.
    for (int k = 0; k + 1 < panes; ++k) {
        const bool present = makeUp && k < makeUp->gasSpaceCount;
        const auto gasSpace = [&](double GasSpaceMakeUp::*field) {
            return [makeUp, k, field] { return JsonNumber(makeUp->gasSpaces[k].*field); };
        };
        const std::string gap = "gap " + std::to_string(k + 1) + " ";
        if (detailed) add(gap + "rayleigh", present, gasSpace(&GasSpaceMakeUp::rayleigh));
        add(gap + "nusselt", present, gasSpace(&GasSpaceMakeUp::nusselt));
        add(gap + "convective_W_m2K", present, gasSpace(&GasSpaceMakeUp::convective_W_per_m2K));
        add(gap + "radiative_W_m2K", present, gasSpace(&GasSpaceMakeUp::radiative_W_per_m2K));
        add(gap + "resistance_m2K_W", present, gasSpace(&GasSpaceMakeUp::resistance_m2K_per_W));
    }
    const auto iterations = [makeUp] { return std::to_string(makeUp->iterations); };
    // Shared by both exits below, so the tilt and the indoor film close either list in the same
    // order.
    const auto position = [&] {
        add("tilt", true, number(&ResultMakeUp::tilt_deg));
        add("indoor_film", true,
            [makeUp] { return std::string(IndoorFilmName(makeUp->indoorFilm)); });
    };
    // The short list ends here; it has neither the air temperatures nor the condensation columns.
    if (!detailed) {
        add("passes", true, iterations);
        position();
        return columns;
    }
    add("sweeps", true, iterations);
    add("indoor_air_C", true, number(&ResultMakeUp::indoorAir_C));
    add("outdoor_air_C", true, number(&ResultMakeUp::outdoorAir_C));
    add("temperature_factor", true, number(&ResultMakeUp::temperatureFactor));
    add("condensation_free_up_to_rh_percent", true,
        number(&ResultMakeUp::condensationFreeUpToRh_percent));
    position();
    return columns;
}

// What the unit is made of is the same in every result: any make-up with a value tells it.
const ResultMakeUp* AnyMakeUp(const UnitResults& results) {
    if (results.makeUp) {
        for (int id = 0; id < kStandardCount; ++id) {
            // A standard without a value is passed over, since its make-up is not to be relied on.
            // The pointer refers into `results`, which must therefore outlive its use.
            if (results.HasValue(id)) return &(*results.makeUp)[id];
        }
    }
    // The custom result is the last resort; null means that no result can tell, and the
    // composition cells then stay empty.
    return results.customMakeUp ? &*results.customMakeUp : nullptr;
}

// Each gas space's filling in the batch line's two keys (a blend's "gas" as its JSON object,
// with no fraction), then each pane's plies and resistance.
std::vector<Column> CompositionColumns(const ResultMakeUp* makeUp, int panes) {
    std::vector<Column> columns;
    const auto add = [&](const std::string& name, bool present, const auto& cell) {
        columns.push_back({name, makeUp && present ? cell() : std::string()});
    };
    for (int k = 0; k + 1 < panes; ++k) {
        const bool present = makeUp && k < makeUp->gasSpaceCount;
        const std::string gap = "gap " + std::to_string(k + 1) + " ";
        // Reads through makeUp, so it may be called only where `present` holds; the cell function
        // and the condition for the fraction both keep to that.
        const auto filling = [makeUp, k] { return makeUp->gasSpaces[k].filling; };
        add(gap + "gas", present, [&] {
            const GasFilling blend = filling();
            if (blend.count == 1) return std::string(GasName(blend.shares[0].gas));
            const std::string json = GasFillingJson(blend);
            // Cuts the key off the member: from "gas":{...} only the object after the first colon
            // is kept. Later colons belong to the object itself.
            return json.substr(json.find(':') + 1);
        });
        add(gap + "fraction", present && filling().count == 1,
            [&] { return JsonNumber(filling().shares[0].percent); });
    }
    for (int p = 0; p < panes; ++p) {
        const bool present = makeUp && p < makeUp->paneCount;
        const std::string pane = "pane " + std::to_string(p + 1) + " ";
        add(pane + "plies", present, [&] {
            const PaneMakeUp& made = makeUp->panes[p];
            // A laminated pane shows its plies as text, a plain one just its thickness in
            // millimetres.
            return made.laminate.InterlayerCount > 0 ? LaminateText(made.laminate)
                                                     : JsonNumber(made.thicknessMm);
        });
        add(pane + "resistance_m2K_W", present,
            [&] { return JsonNumber(makeUp->panes[p].resistance_m2K_per_W); });
    }
    return columns;
}

// With results, the cells of a standard without a value stay empty.
std::vector<Column> UnitColumns(const UnitResults* results, int panes, bool custom) {
    std::vector<Column> columns;
    // Takes the list by value, so its strings can be moved out instead of copied.
    const auto append = [&columns](std::vector<Column> more) {
        for (Column& column : more) columns.push_back(std::move(column));
    };
    const bool hasMakeUp = results != nullptr && results->makeUp.has_value();
    for (int id = 0; id < kStandardCount; ++id) {
        // A null make-up keeps the standard's column names and empties its cells, so a standard
        // without a value does not shift the columns after it.
        const ResultMakeUp* makeUp =
            hasMakeUp && results->HasValue(id) ? &(*results->makeUp)[id] : nullptr;
        append(ResultColumns(makeUp, kStandardNames[id], IsDetailedStandard(id), panes));
    }
    if (custom) {
        const ResultMakeUp* makeUp =
            results != nullptr && results->customMakeUp ? &*results->customMakeUp : nullptr;
        // The custom result gets the detailed columns, whatever the standards have.
        append(ResultColumns(makeUp, kCustomResultName, true, panes));
    }
    // The composition comes once, after the columns of all results, because it belongs to the unit
    // and not to one result.
    append(CompositionColumns(results ? AnyMakeUp(*results) : nullptr, panes));
    return columns;
}

}  // namespace

// Each block ends in a line feed of its own, so the caller adds only the blank line between
// blocks.
std::string MakeUpTableBlock(const ResultMakeUp& makeUp, std::string_view decimalSeparator) {
    return makeUp.Detailed() ? DetailedBlock(makeUp, decimalSeparator)
                             : SimplifiedBlock(makeUp, decimalSeparator);
}

std::string MakeUpJson(const ResultMakeUp& makeUp) {
    // The short form has only the gaps, any laminates, the passes and the position.
    if (!makeUp.Detailed()) {
        return "{" + GasSpacesJson(makeUp) + ",\"passes\":" + std::to_string(makeUp.iterations) +
               PositionJson(makeUp) + "}";
    }
    std::string json = "{\"surface_temperatures_C\":[";
    for (int s = 0; s < makeUp.surfaceCount; ++s) {
        if (s > 0) json += ',';
        json += JsonNumber(makeUp.surfaceTemperature_C[s]);
    }
    json += "],\"outdoor_film_W_m2K\":" + JsonNumber(makeUp.outdoorFilm_W_per_m2K) +
            ",\"indoor_film_W_m2K\":" + JsonNumber(makeUp.indoorFilm_W_per_m2K) + "," +
            GasSpacesJson(makeUp) + ",\"sweeps\":" + std::to_string(makeUp.iterations) +
            ",\"indoor_air_C\":" + JsonNumber(makeUp.indoorAir_C) +
            ",\"outdoor_air_C\":" + JsonNumber(makeUp.outdoorAir_C) +
            ",\"temperature_factor\":" + JsonNumber(makeUp.temperatureFactor) +
            ",\"condensation_free_up_to_rh_percent\":" +
            JsonNumber(makeUp.condensationFreeUpToRh_percent) + PositionJson(makeUp) + "}";
    return json;
}

std::vector<std::string> MakeUpCsvHeader(int panes, bool custom) {
    std::vector<std::string> names;
    // Null results ask for the names alone. The list is a temporary owned by this loop, so its
    // strings can be moved out.
    for (Column& column : UnitColumns(nullptr, panes, custom)) {
        names.push_back(std::move(column.name));
    }
    return names;
}

// `panes` and `custom` must be the values the header was made with, or the cells fall under the
// wrong names.
std::vector<std::string> MakeUpCsvCells(const UnitResults& results, int panes, bool custom) {
    std::vector<std::string> cells;
    for (Column& column : UnitColumns(&results, panes, custom)) {
        cells.push_back(std::move(column.cell));
    }
    return cells;
}
