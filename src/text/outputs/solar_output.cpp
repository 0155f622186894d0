/*
 * Writes the solar and light results as JSON members, a readable table block, a one-line source
 * note and CSV cells. The public JSON functions return fragments that begin with a comma, to be
 * placed after a member in an object the caller has open; OpticsJson builds the nested object
 * inside one of them. A missing figure becomes null, n/a or an empty cell, depending on the form.
 * CSV header and cells are built separately and agree by position alone, so a column added to one
 * needs its counterpart at the same place in the other.
 */
#include "text/outputs/solar_output.h"

#include <cmath>
#include <iterator>
#include <optional>

#include "model/vocabulary.h"
#include "text/batch/json_string.h"
#include "text/numbers/shortest_number.h"
#include "text/outputs/result_output.h"
#include "text/outputs/result_texts.h"
#include "text/outputs/whole_window_output.h"

namespace {

// Both notes must end with a line feed: the table block appends them as they are, and
// SolarSourceNote removes that last character.
constexpr const char* kIntegratedNote =
    "Figures from the panes' integrated values at normal incidence. EN 410 applies its\n"
    "formulas wavelength by wavelength, which lowers tau_e and moves g of multi-pane units a\n"
    "little (most for low-e triples); the maker's unit figures (--unit-optics) give the exact g.\n";
constexpr const char* kMakerNote =
    "Solar transmittance and absorptances from the maker's unit figures.\n";

// The single figures in the order of kUnitOpticsMemberNames, before the absorptances.
constexpr std::optional<double> UnitOpticsFigures::*kOpticsMembers[] = {
    &UnitOpticsFigures::lightTransmittance,     &UnitOpticsFigures::lightReflectance,
    &UnitOpticsFigures::lightReflectanceIndoor, &UnitOpticsFigures::solarTransmittance,
    &UnitOpticsFigures::solarReflectance,       &UnitOpticsFigures::solarReflectanceIndoor,
};
// OpticsJson indexes the names and these members with the same number, so the counts have to
// match. The check covers the count alone; a wrong order would still compile and put values under
// the wrong names.
static_assert(std::size(kOpticsMembers) == AbsorptanceMember);

// JSON has no way to write NaN or infinity, so such a value becomes null.
void AppendNumberOrNull(std::string& json, double value) {
    if (std::isfinite(value)) {
        AppendShortestNumberText(json, value);
    } else {
        json += "null";
    }
}

// Expects finite values, as there is no null branch here. A count of 0 gives an empty array.
void AppendNumbers(std::string& json, const double* values, int count) {
    json.push_back('[');
    for (int i = 0; i < count; ++i) {
        if (i > 0) json.push_back(',');
        AppendShortestNumberText(json, values[i]);
    }
    json.push_back(']');
}

// Tests whether a transmittance is present, not its size, so a known value of 0 counts. One of the
// two is enough.
bool KnowsAnything(const UnitOpticsFigures& optics) {
    return optics.lightTransmittance || optics.solarTransmittance;
}

std::string OpticsJson(const UnitOpticsFigures& optics) {
    if (!KnowsAnything(optics)) return "null";
    std::string json = "{";
    for (int member = 0; member < AbsorptanceMember; ++member) {
        AppendJsonString(json, kUnitOpticsMemberNames[member]);
        json.push_back(':');
        const std::optional<double>& value = optics.*kOpticsMembers[member];
        // An absent figure is passed on as NAN, so that absent and not finite end in the same
        // null.
        AppendNumberOrNull(json, value ? *value : NAN);
        // The comma can follow the last figure too, because the absorptances come after the loop
        // in either case.
        json.push_back(',');
    }
    AppendJsonString(json, kUnitOpticsMemberNames[AbsorptanceMember]);
    json.push_back(':');
    if (optics.absorptance) {
        AppendNumbers(json, optics.absorptance->data(), optics.paneCount);
    } else {
        json += "null";
    }
    return json + "}";
}

std::string Decimals(double value, std::string_view separator) {
    return FixedDecimals(value, separator);
}

// Counts bytes and fills up with spaces: "tau_v" gets 11 to reach a width of 16. A longer text is
// not cut.
std::string Padded(std::string text, std::size_t width) {
    if (text.size() < width) text.resize(width, ' ');
    return text;
}

}  // namespace

// Ratings without a value keep their key with null, so the set of members is the same for every
// unit.
std::string SolarJsonMembers(const SolarResults& solar) {
    std::string json;
    for (int rating = 0; rating < kSolarRatingCount; ++rating) {
        json.push_back(',');
        AppendJsonString(json, kSolarRatingNames[rating]);
        json.push_back(':');
        AppendNumberOrNull(json, solar.value[rating]);
    }
    json.push_back(',');
    AppendJsonString(json, kShadingCoefficientName);
    json.push_back(':');
    AppendNumberOrNull(json, solar.shadingCoefficient);
    json += ",\"optics\":" + OpticsJson(solar.optics);
    return json;
}

bool HasSolarNotes(const SolarResults& solar) {
    return !solar.HasShadingCoefficient() || !solar.optics.missingPaneData.empty();
}

std::string SolarJsonNotes(const SolarResults& solar) {
    std::string json;
    // Starts with a comma like the other fragments, so a caller that opens "notes" with these
    // members has to deal with the first one.
    const auto note = [&json](const char* name, const std::string& reason) {
        json.push_back(',');
        AppendJsonString(json, name);
        json.push_back(':');
        AppendJsonString(json, reason);
    };
    for (int rating = 0; rating < kSolarRatingCount; ++rating) {
        if (!solar.HasValue(rating)) note(kSolarRatingNames[rating], solar.noValueReason[rating]);
    }
    if (!solar.HasShadingCoefficient()) note(kShadingCoefficientName, solar.shadingNoValueReason);
    // The light values need every pane's data even where the maker's figures give g.
    if (!solar.optics.missingPaneData.empty() && KnowsAnything(solar.optics)) {
        note("optics", solar.optics.missingPaneData);
    }
    return json;
}

std::string SolarJsonDetail(const SolarResults& solar) {
    std::string json;
    for (int rating = 0; rating < kSolarRatingCount; ++rating) {
        json.push_back(',');
        AppendJsonString(json, kSolarRatingNames[rating]);
        json.push_back(':');
        // The make-up is read only for a rating with a value; the others keep their key with null.
        if (!solar.HasValue(rating)) {
            json += "null";
            continue;
        }
        const SolarMakeUp& m = solar.makeUp[rating];
        json += "{\"qi\":";
        AppendShortestNumberText(json, m.secondaryHeatTransfer);
        // EN 410 reports the two film coefficients it used; the other ratings report the
        // irradiance, the heat absorbed per pane and the surface temperatures.
        if (rating == GEn410) {
            json += ",\"outdoor_film_W_m2K\":";
            AppendShortestNumberText(json, m.outdoorFilm_W_per_m2K);
            json += ",\"indoor_film_W_m2K\":";
            AppendShortestNumberText(json, m.indoorFilm_W_per_m2K);
        } else {
            json += ",\"irradiance_W_m2\":";
            AppendShortestNumberText(json, m.irradiance_W_per_m2);
            json += ",\"absorbed_W_m2\":";
            AppendNumbers(json, m.absorbed_W_per_m2.data(), m.paneCount);
            json += ",\"surface_temperatures_C\":";
            AppendNumbers(json, m.surfaceTemperature_C.data(), m.surfaceCount);
        }
        json.push_back('}');
    }
    return json;
}

std::string SolarTableBlock(const SolarResults& solar, std::string_view separator, bool detail) {
    constexpr std::size_t kWidth = 16;
    const UnitOpticsFigures& optics = solar.optics;
    std::string block = "Solar and light\n";
    // Writes one line: the padded name, then the value or n/a with the reason in brackets, which
    // are left out when the reason is empty. Ratings arrive as plain doubles and so count as
    // present; for them the finite test decides.
    const auto row = [&](const std::string& name, const std::optional<double>& value,
                         const std::string& reason) {
        block +=
            Padded(name, kWidth) +
            (value && std::isfinite(*value)
                 ? Decimals(*value, separator)
                 : std::string(kNotComputableText) + (reason.empty() ? "" : " (" + reason + ")")) +
            "\n";
    };
    const std::string& missing = optics.missingPaneData;
    row("tau_v", optics.lightTransmittance, missing);
    row("rho_v", optics.lightReflectance, missing);
    row("tau_e", optics.solarTransmittance, missing);
    row("rho_e", optics.solarReflectance, missing);
    // The table has a row for each pane of this unit, unlike the CSV, which has columns up to
    // kMaxPanes. Without absorptances the rows stay and show n/a.
    for (int p = 0; p < optics.paneCount; ++p) {
        row("A" + std::to_string(p + 1),
            optics.absorptance ? std::optional<double>((*optics.absorptance)[p]) : std::nullopt,
            missing);
    }
    for (int rating = 0; rating < kSolarRatingCount; ++rating) {
        row(kSolarRatingNames[rating], solar.value[rating], solar.noValueReason[rating]);
        if (detail && solar.HasValue(rating)) {
            const SolarMakeUp& m = solar.makeUp[rating];
            block += "  qi = g - tau_e: " + Decimals(m.secondaryHeatTransfer, separator) + "\n";
            // EN 410 has no sunlit surface temperatures to list, so its detail ends with qi.
            if (rating != GEn410) {
                block += "  absorbed, W/m2:";
                for (int p = 0; p < m.paneCount; ++p) {
                    block += " " + Decimals(m.absorbed_W_per_m2[p], separator);
                }
                block += "\n  surfaces in the sun, C:";
                for (int s = 0; s < m.surfaceCount; ++s) {
                    block += " " + Decimals(m.surfaceTemperature_C[s], separator);
                }
                block += "\n";
            }
        }
    }
    row(kShadingCoefficientName, solar.shadingCoefficient, solar.shadingNoValueReason);
    // With no optics known there is no source to name, so the block ends with the shading
    // coefficient.
    if (KnowsAnything(optics)) {
        block += optics.makerFigures ? kMakerNote : kIntegratedNote;
    }
    return block;
}

std::string SolarSourceNote(const SolarResults& solar) {
    if (!KnowsAnything(solar.optics)) return {};
    std::string note = solar.optics.makerFigures ? kMakerNote : kIntegratedNote;
    // The closing line feed goes first, or the loop would turn it into a trailing space.
    note.pop_back();
    for (char& c : note) {
        if (c == '\n') c = ' ';
    }
    return note;
}

// The pane columns run to kMaxPanes whatever the unit, so that rows of units with different pane
// counts line up under one header.
std::vector<std::string> SolarCsvHeader() {
    std::vector<std::string> header = {"tau_v", "rho_v", "tau_e", "rho_e"};
    for (int p = 1; p <= kMaxPanes; ++p) header.push_back("A" + std::to_string(p));
    for (const char* name : kSolarRatingNames) header.emplace_back(name);
    header.emplace_back(kShadingCoefficientName);
    for (std::string& name : WholeWindowSolarCsvHeader()) header.push_back(std::move(name));
    return header;
}

std::vector<std::string> SolarCsvCells(const UnitResults& results) {
    // The header sets the size and the cells start empty, so a unit without solar results still
    // returns a row of full width.
    std::vector<std::string> cells(SolarCsvHeader().size());
    if (!results.solar) return cells;
    const SolarResults& solar = *results.solar;
    const UnitOpticsFigures& optics = solar.optics;
    const auto cell = [](const std::optional<double>& value) {
        return value && std::isfinite(*value) ? ShortestNumberText(*value) : std::string();
    };
    std::size_t i = 0;
    cells[i++] = cell(optics.lightTransmittance);
    cells[i++] = cell(optics.lightReflectance);
    cells[i++] = cell(optics.solarTransmittance);
    cells[i++] = cell(optics.solarReflectance);
    // The index moves on for an absent pane too: a two-pane unit fills A1 and A2, and the later
    // pane columns stay empty without shifting the ratings.
    for (int p = 0; p < kMaxPanes; ++p, ++i) {
        if (optics.absorptance && p < optics.paneCount) {
            cells[i] = ShortestNumberText((*optics.absorptance)[p]);
        }
    }
    for (int rating = 0; rating < kSolarRatingCount; ++rating)
        cells[i++] = cell(solar.value[rating]);
    cells[i++] = cell(solar.shadingCoefficient);
    // The window part must give as many cells as its header has names, since the row was sized
    // from that header.
    for (std::string& window : WholeWindowSolarCsvCells(results)) cells[i++] = std::move(window);
    return cells;
}
