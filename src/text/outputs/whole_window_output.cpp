/*
 * Writes the whole window's results as JSON, as a readable table block and as CSV columns. Two
 * constant tables pair an output name with a pointer to the member holding its value, and the
 * writers loop over them and over kWholeWindowMethods, which keeps names, values and column order
 * in step. A value that is not finite counts as absent: JSON and the table block then give its
 * reason, while CSV leaves the cell empty. WholeWindowJson and WholeWindowTableBlock need
 * results.window to be set; the CSV functions also accept results without one.
 */
#include "text/outputs/whole_window_output.h"

#include <cmath>
#include <iterator>

#include "model/vocabulary.h"
#include "text/batch/json_string.h"
#include "text/numbers/shortest_number.h"
#include "text/outputs/result_output.h"
#include "text/outputs/result_texts.h"

namespace {

constexpr std::size_t kTableNameWidth = 20;

// The geometry's fields as the machine forms name them, in their order.
struct GeometryField {
    const char* name;
    // Member pointer, applied to a window's geometry at the point of use, so one row serves any
    // window.
    double WindowGeometry::*value;
    const char* caption;  // in the table, with its unit after the value
    const char* unit;
};
// The row order is the order of the JSON members, the table lines and the CSV columns. Header and
// cells both loop over this array, so a new row reaches them together.
constexpr GeometryField kGeometryFields[] = {
    {"glass_area_m2", &WindowGeometry::glassArea_m2, "Glass area Ag", " m2"},
    {"frame_area_m2", &WindowGeometry::frameArea_m2, "Frame area Af", " m2"},
    {"glass_perimeter_m", &WindowGeometry::glassPerimeter_m, "Glass edge lg", " m"},
    {"frame_fraction", &WindowGeometry::frameFraction, "Frame fraction", ""},
};

std::string JsonString(std::string_view text) {
    std::string json;
    AppendJsonString(json, text);
    return json;
}

// Fills up with spaces to the column width: "Glass area Ag" has 13 characters and gets 7 spaces. A
// longer text is kept whole, not cut.
std::string Padded(std::string text) {
    if (text.size() < kTableNameWidth) text.resize(kTableNameWidth, ' ');
    return text;
}

// The window's solar members after its U-values, as the glazing's are named.
struct SolarMember {
    const char* name;
    double WholeWindowSolar::*value;
    // Read only when the value is not finite.
    std::string WholeWindowSolar::*reason;
};
constexpr SolarMember kSolarMembers[] = {
    {kUnitOpticsMemberNames[LightTransmittanceMember], &WholeWindowSolar::lightTransmittance,
     &WholeWindowSolar::lightReason},
    {kSolarRatingNames[GJgjT151], &WholeWindowSolar::solarFactor,
     &WholeWindowSolar::solarFactorReason},
};

// A window result has no reason text of its own: the method's glazing index leads to the reason of
// the glazing result it builds on. The reference points into results and lives only as long as
// they do.
const std::string& Reason(const UnitResults& results, std::size_t method) {
    return results.noValueReason[kWholeWindowMethods[method].glazing];
}

}  // namespace

// One label per method, in the order of kWholeWindowMethods, with window.u read at the same index.
// A result without a value still gets its label, so callers may index the labels by method.
std::vector<std::string> WholeWindowLabels(const WholeWindowResults& window,
                                           std::string_view decimalSeparator) {
    std::vector<std::string> labels;
    for (std::size_t i = 0; i < kWholeWindowMethods.size(); ++i) {
        labels.push_back(
            ResultLabelText(kWholeWindowMethods[i].labelPrefix, window.u[i], decimalSeparator));
    }
    return labels;
}

std::string WholeWindowJson(const UnitResults& results, std::string_view decimalSeparator) {
    const WholeWindowResults& window = *results.window;
    std::string json = "{";
    // Members up to the labels end with a comma of their own; the labels array always follows, so
    // no comma is left dangling.
    for (const GeometryField& field : kGeometryFields) {
        json +=
            JsonString(field.name) + ":" + ShortestNumberText(window.geometry.*field.value) + ",";
    }
    std::string notes;
    for (std::size_t i = 0; i < kWholeWindowMethods.size(); ++i) {
        const std::string name = JsonString(kWholeWindowMethods[i].name);
        // JSON has no notation for NaN or infinity, hence null, with the reason collected in notes
        // under the same quoted name.
        const bool hasValue = std::isfinite(window.u[i]);
        json += name + ":" + (hasValue ? ShortestNumberText(window.u[i]) : "null") + ",";
        if (!hasValue)
            notes += (notes.empty() ? "" : ",") + name + ":" + JsonString(Reason(results, i));
    }
    // Without solar figures the members are left out altogether; null means that they were
    // evaluated but have no value.
    if (window.solar) {
        for (const SolarMember& member : kSolarMembers) {
            const std::string name = JsonString(member.name);
            const double value = (*window.solar).*member.value;
            const bool hasValue = std::isfinite(value);
            json += name + ":" + (hasValue ? ShortestNumberText(value) : "null") + ",";
            if (!hasValue) {
                notes += (notes.empty() ? "" : ",") + name + ":" +
                         JsonString((*window.solar).*member.reason);
            }
        }
    }
    json += "\"labels\":[";
    // Only the labels take the caller's decimal separator; the numeric members go through
    // ShortestNumberText without it.
    const std::vector<std::string> labels = WholeWindowLabels(window, decimalSeparator);
    for (std::size_t i = 0; i < labels.size(); ++i)
        json += (i > 0 ? "," : "") + JsonString(labels[i]);
    json += "]";
    if (!notes.empty()) json += ",\"notes\":{" + notes + "}";
    return json + "}";
}

std::string WholeWindowTableBlock(const UnitResults& results, std::string_view decimalSeparator) {
    const WholeWindowResults& window = *results.window;
    std::string table = "Whole window\n";
    for (const GeometryField& field : kGeometryFields) {
        table += Padded(field.caption) +
                 FixedDecimals(window.geometry.*field.value, decimalSeparator) + field.unit + "\n";
    }
    const std::vector<std::string> labels = WholeWindowLabels(window, decimalSeparator);
    for (std::size_t i = 0; i < kWholeWindowMethods.size(); ++i) {
        // Either branch builds a std::string first, so that + joins texts; labels[i] belongs to
        // method i because both follow kWholeWindowMethods.
        table += Padded(kWholeWindowMethods[i].name) +
                 (std::isfinite(window.u[i])
                      ? FixedDecimals(window.u[i], decimalSeparator) + " W/(m2 K), " + labels[i]
                      : std::string(kNotComputableText) + " (" + Reason(results, i) + ")") +
                 "\n";
    }
    if (window.solar) {
        for (const SolarMember& member : kSolarMembers) {
            const double value = (*window.solar).*member.value;
            table += Padded(member.name) +
                     (std::isfinite(value) ? FixedDecimals(value, decimalSeparator)
                                           : std::string(kNotComputableText) + " (" +
                                                 (*window.solar).*member.reason + ")") +
                     "\n";
        }
    }
    return table;
}

std::vector<std::string> WholeWindowCsvHeader() {
    std::vector<std::string> names;
    for (const GeometryField& field : kGeometryFields) names.emplace_back(field.name);
    for (const WholeWindowMethod& method : kWholeWindowMethods) names.emplace_back(method.name);
    // Label columns come after all the value columns, not beside their own value;
    // WholeWindowCsvCells must push in this same order.
    for (const WholeWindowMethod& method : kWholeWindowMethods) {
        names.push_back(std::string(method.name) + " label");
    }
    return names;
}

std::vector<std::string> WholeWindowCsvCells(const UnitResults& results,
                                             std::string_view decimalSeparator) {
    // As many empty cells as the header has names, so that the columns after these do not shift in
    // a row without a window.
    if (!results.window) return std::vector<std::string>(WholeWindowCsvHeader().size());
    const WholeWindowResults& window = *results.window;
    std::vector<std::string> cells;
    for (const GeometryField& field : kGeometryFields) {
        cells.push_back(ShortestNumberText(window.geometry.*field.value));
    }
    // An absent value still pushes an empty cell, which holds its column's place.
    for (const double u : window.u) cells.push_back(std::isfinite(u) ? ShortestNumberText(u) : "");
    for (std::string& label : WholeWindowLabels(window, decimalSeparator)) {
        cells.push_back(std::move(label));
    }
    return cells;
}

std::vector<std::string> WholeWindowSolarCsvHeader() {
    std::vector<std::string> names;
    for (const SolarMember& member : kSolarMembers) {
        // The names are those of the glazing's members, so the prefix tells the window's columns
        // apart.
        names.push_back(std::string("window ") + member.name);
    }
    return names;
}

std::vector<std::string> WholeWindowSolarCsvCells(const UnitResults& results) {
    // Starts with one empty cell per solar column; only finite values are filled in, so no window,
    // no solar figures and no value all read the same.
    std::vector<std::string> cells(std::size(kSolarMembers));
    if (!results.window || !results.window->solar) return cells;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const double value = (*results.window->solar).*kSolarMembers[i].value;
        if (std::isfinite(value)) cells[i] = ShortestNumberText(value);
    }
    return cells;
}
