/*
 * Writes a unit's results as a readable table, a JSON object or a CSV row, and batch errors in the
 * JSON and CSV forms. Solar, whole-window and make-up parts come from their own writers and are
 * joined on in a fixed order. For CSV, the header, the result rows and the error rows each work
 * out the columns separately, so the same flags and pane count must go to all three, and a new
 * column must be added in each. U-values in JSON and CSV keep every digit and a full stop; labels
 * and table use the caller's separator.
 */
#include "text/outputs/result_output.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "model/vocabulary.h"
#include "text/batch/json_string.h"
#include "text/numbers/shortest_number.h"
#include "text/outputs/make_up_output.h"
#include "text/outputs/result_texts.h"
#include "text/outputs/solar_output.h"
#include "text/outputs/whole_window_output.h"

namespace {

constexpr std::string_view kMachineSeparator = ".";
constexpr int kTableDecimals = 4;
constexpr int kTableNameWidth = 14;

// Room for the JSON or CSV line of a unit without its make-up, so that it is written without
// regrowing.
constexpr std::size_t kResultLineBytes = 512;

void AppendKey(std::string& json, std::string_view key) {
    AppendJsonString(json, key);
    json.push_back(':');
}

// The clipboard text within JSON and CSV keeps the full stop whatever separator the caller gave,
// unlike the labels beside it.
std::string MachineClipboard(const UnitResults& results) {
    return ClipboardText(DisplayedValues(results), kMachineSeparator);
}

std::string Label(const UnitResults& results, const DisplayedStandard& shown,
                  std::string_view decimalSeparator) {
    return ResultLabelText(shown.prefix, results.uValue[shown.id], decimalSeparator);
}

std::string Padded(std::string text) {
    // Pads but never cuts: "Standard" gets six blanks, while a name of 14 characters or more is
    // left as it is, with no blank after it.
    if (text.size() < kTableNameWidth) text.resize(kTableNameWidth, ' ');
    return text;
}

std::vector<std::string> MakeUpCells(const UnitResults& results, int detailPanes, bool custom) {
    // CsvHeader adds the make-up names under the matching condition, detailPanes > 0; the two must
    // change together.
    if (detailPanes < 1) return {};
    return MakeUpCsvCells(results, detailPanes, custom);
}

// Decides whether ResultJson opens "notes" at all. It must cover the same sources that are written
// there, the standards, the solar part and the custom result; otherwise a reason would be lost or
// an empty object written.
bool HasNotes(const UnitResults& results) {
    for (int id = 0; id < kStandardCount; ++id) {
        if (!results.HasValue(id)) return true;
    }
    if (results.solar && HasSolarNotes(*results.solar)) return true;
    return !results.customNoValueReason.empty();
}

std::string CsvCells(const std::vector<std::string>& cells) {
    std::string text;
    // Each cell brings its own leading comma, so the text can follow a finished field and an empty
    // list adds nothing: "a" and "b" give ",a,b".
    for (const std::string& cell : cells) text += "," + CsvField(cell);
    return text;
}

// Fills the row as ResultCsv describes it, after what the row already holds.
void AppendResultCsv(std::string& row, const UnitResults& results,
                     std::string_view decimalSeparator, int detailPanes, bool custom, bool window,
                     bool solar) {
    // Counts what the row already holds, such as the line number of a batch row.
    row.reserve(row.size() + kResultLineBytes);
    // The comma follows each value, so a value that is not finite leaves an empty cell and the
    // clipboard field needs no comma before it.
    for (const double uValue : results.uValue) {
        if (std::isfinite(uValue)) AppendShortestNumberText(row, uValue);
        row.push_back(',');
    }
    // The flag, not the result, decides on the column: a unit without a custom value still gets
    // its empty cell and the row keeps its width.
    if (custom) {
        if (results.custom) AppendShortestNumberText(row, *results.custom);
        row.push_back(',');
    }
    row += CsvField(MachineClipboard(results));
    for (const DisplayedStandard& shown : kDisplayedStandards) {
        row.push_back(',');
        row += CsvField(Label(results, shown, decimalSeparator));
    }
    // Window, solar, make-up: the same order as the names in CsvHeader.
    if (window) row += CsvCells(WholeWindowCsvCells(results, decimalSeparator));
    if (solar) row += CsvCells(SolarCsvCells(results));
    row += CsvCells(MakeUpCells(results, detailPanes, custom));
}

}  // namespace

std::string CsvField(std::string_view text) {
    // A field is quoted only if it holds a comma, a quote or a line break. Inner quotes are
    // doubled: 5" pane becomes "5"" pane".
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"') quoted.push_back('"');
        quoted.push_back(c);
    }
    quoted.push_back('"');
    return quoted;
}

std::string FixedDecimals(double value, std::string_view decimalSeparator) {
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value,
                                            std::chars_format::fixed, kTableDecimals);
    // A value too long for the buffer gives an empty text: 1e+60 would need 61 digits, the point
    // and four decimals, 66 characters in all.
    if (error != std::errc()) return {};
    std::string text(buffer, end);
    const std::size_t point = text.find('.');
    if (point != std::string::npos) text.replace(point, 1, decimalSeparator);
    return text;
}

std::string ResultTable(const UnitResults& results, std::string_view decimalSeparator) {
    std::string table = Padded("Standard") + "U, W/(m2 K)\n";
    for (int id = 0; id < kStandardCount; ++id) {
        table += Padded(kStandardNames[id]) +
                 (results.HasValue(id)
                      ? FixedDecimals(results.uValue[id], decimalSeparator)
                      : std::string(kNotComputableText) + " (" + results.noValueReason[id] + ")") +
                 "\n";
    }
    // The custom result has three states: a value, a reason why there is none, or neither. In the
    // last case it was not asked for and no line appears; the same distinction is made again below
    // and in ResultJson.
    if (results.custom) {
        table +=
            Padded(kCustomResultName) + FixedDecimals(*results.custom, decimalSeparator) + "\n";
    } else if (!results.customNoValueReason.empty()) {
        table += Padded(kCustomResultName) + kNotComputableText + " (" +
                 results.customNoValueReason + ")\n";
    }
    table += "\n";
    for (const DisplayedStandard& shown : kDisplayedStandards) {
        table += Padded(shown.caption) + Label(results, shown, decimalSeparator) + "\n";
    }
    table += "\nClipboard:\n" + ClipboardText(DisplayedValues(results), decimalSeparator) + "\n";
    // The custom block depends on the standards' make-up being there too, since it is written only
    // within this branch.
    if (results.makeUp) {
        for (int id = 0; id < kStandardCount; ++id) {
            table += "\n" + (results.HasValue(id)
                                 ? MakeUpTableBlock((*results.makeUp)[id], decimalSeparator)
                                 : std::string(kStandardNames[id]) + ": no value\n");
        }
        if (results.customMakeUp) {
            table += "\n" + MakeUpTableBlock(*results.customMakeUp, decimalSeparator);
        } else if (!results.customNoValueReason.empty()) {
            table += "\n" + std::string(kCustomResultName) + ": no value\n";
        }
    }
    if (results.window) table += "\n" + WholeWindowTableBlock(results, decimalSeparator);
    if (results.solar) {
        // The solar block is also told whether the make-up was included.
        table +=
            "\n" + SolarTableBlock(*results.solar, decimalSeparator, results.makeUp.has_value());
    }
    return table;
}

std::string ResultJson(const UnitResults& results, std::string_view decimalSeparator) {
    std::string json;
    json.reserve(kResultLineBytes);
    json.push_back('{');
    for (int id = 0; id < kStandardCount; ++id) {
        AppendKey(json, kStandardNames[id]);
        if (std::isfinite(results.uValue[id])) {
            AppendShortestNumberText(json, results.uValue[id]);
        } else {
            json += "null";
        }
        // The comma can be written without looking ahead, because "clipboard" always follows these
        // members.
        json.push_back(',');
    }
    if (results.custom) {
        AppendKey(json, kCustomResultName);
        AppendShortestNumberText(json, *results.custom);
        json.push_back(',');
    } else if (!results.customNoValueReason.empty()) {
        AppendKey(json, kCustomResultName);
        json += "null,";
    }
    json += "\"clipboard\":";
    AppendJsonString(json, MachineClipboard(results));
    json += ",\"labels\":[";
    for (const DisplayedStandard& shown : kDisplayedStandards) {
        // The first entry is known by its address, so the loop must go by reference; a copy would
        // never match and a comma would open the list.
        if (&shown != &kDisplayedStandards.front()) json.push_back(',');
        AppendJsonString(json, Label(results, shown, decimalSeparator));
    }
    json.push_back(']');
    if (results.solar) json += SolarJsonMembers(*results.solar);
    if (HasNotes(results)) {
        json += ",\"notes\":{";
        // Tells whether a note has been written yet, as any of the standards may be the first one
        // without a value.
        bool first = true;
        for (int id = 0; id < kStandardCount; ++id) {
            if (results.HasValue(id)) continue;
            if (!first) json.push_back(',');
            AppendKey(json, kStandardNames[id]);
            AppendJsonString(json, results.noValueReason[id]);
            first = false;
        }
        if (!results.customNoValueReason.empty()) {
            if (!first) json.push_back(',');
            AppendKey(json, kCustomResultName);
            AppendJsonString(json, results.customNoValueReason);
            first = false;
        }
        if (results.solar) {
            const std::string notes = SolarJsonNotes(*results.solar);
            // The solar notes start with a comma to follow others. If they come first it is cut
            // off; the test for empty matters because substr(1) throws on an empty string.
            json += first && !notes.empty() ? notes.substr(1) : notes;
        }
        json.push_back('}');
    }
    if (results.window) json += ",\"window\":" + WholeWindowJson(results, decimalSeparator);
    if (results.makeUp) {
        // "detail" lists every standard, with null for one without a value, so its keys do not
        // depend on the unit.
        json += ",\"detail\":{";
        for (int id = 0; id < kStandardCount; ++id) {
            if (id > 0) json.push_back(',');
            AppendKey(json, kStandardNames[id]);
            json += results.HasValue(id) ? MakeUpJson((*results.makeUp)[id]) : "null";
        }
        if (results.customMakeUp) {
            json.push_back(',');
            AppendKey(json, kCustomResultName);
            json += MakeUpJson(*results.customMakeUp);
        } else if (!results.customNoValueReason.empty()) {
            json.push_back(',');
            AppendKey(json, kCustomResultName);
            json += "null";
        }
        if (results.solar) json += SolarJsonDetail(*results.solar);
        json.push_back('}');
    }
    json.push_back('}');
    return json;
}

std::string ErrorJson(std::uint64_t lineNumber, std::string_view message) {
    // The message goes through AppendJsonString, so quotes in it cannot end the string early.
    std::string json = "{\"line\":" + std::to_string(lineNumber) + ",\"error\":";
    AppendJsonString(json, message);
    json.push_back('}');
    return json;
}

// Names the columns in the order AppendResultCsv fills them: standards, custom, clipboard, labels,
// then window, solar and make-up. A batch adds the line number in front and the error at the end.
std::string CsvHeader(bool batch, int detailPanes, bool custom, bool window, bool solar) {
    std::string header = batch ? "line," : "";
    for (const char* name : kStandardNames) header += CsvField(name) + ",";
    if (custom) header += CsvField(kCustomResultName) + ",";
    header += "clipboard";
    for (const DisplayedStandard& shown : kDisplayedStandards) {
        header += ',';
        header += CsvField(std::string(kStandardNames[shown.id]) + " label");
    }
    if (window) header += CsvCells(WholeWindowCsvHeader());
    if (solar) header += CsvCells(SolarCsvHeader());
    if (detailPanes > 0) header += CsvCells(MakeUpCsvHeader(detailPanes, custom));
    return batch ? header + ",error" : header;
}

std::string ResultCsv(const UnitResults& results, std::string_view decimalSeparator,
                      int detailPanes, bool custom, bool window, bool solar) {
    std::string row;
    AppendResultCsv(row, results, decimalSeparator, detailPanes, custom, window, solar);
    return row;
}

std::string BatchResultCsv(std::uint64_t lineNumber, const UnitResults& results,
                           std::string_view decimalSeparator, int detailPanes, bool custom,
                           bool window, bool solar) {
    std::string row = std::to_string(lineNumber);
    row.push_back(',');
    AppendResultCsv(row, results, decimalSeparator, detailPanes, custom, window, solar);
    // The closing comma leaves the error column empty for a line that succeeded.
    row.push_back(',');
    return row;
}

std::string BatchErrorCsv(std::uint64_t lineNumber, std::string_view message, int detailPanes,
                          bool custom, bool window, bool solar) {
    // Counts the columns between the line number and the error: the standards, the custom one, one
    // for the clipboard, the labels and the optional groups.
    const std::size_t resultColumns =
        kStandardCount + (custom ? 1 : 0) + 1 + kDisplayedStandards.size() +
        (window ? WholeWindowCsvHeader().size() : 0) + (solar ? SolarCsvHeader().size() : 0) +
        (detailPanes > 0 ? MakeUpCsvHeader(detailPanes, custom).size() : 0);
    // The message may quote bytes of a malformed line.
    return std::to_string(lineNumber) + "," + std::string(resultColumns, ',') +
           CsvField(ValidUtf8(message));
}
