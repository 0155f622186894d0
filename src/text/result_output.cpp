/*
 * Turns the results of one unit into a readable table, a JSON object or a CSV row. Each form walks
 * the standards by their index, then adds the custom result, the clipboard text, the labels and
 * the optional window and make-up parts. Texts for display take the caller's decimal separator,
 * while machine values go through ShortestNumberText or the full-stop clipboard text. The CSV
 * functions depend on each other by column order: header, result rows and error rows need the same
 * detailPanes, custom and window arguments, or the columns no longer line up.
 */
#include "text/result_output.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "text/make_up_output.h"
#include "text/result_texts.h"
#include "text/shortest_number.h"
#include "text/whole_window_output.h"

namespace {

constexpr std::string_view kMachineSeparator = ".";
constexpr int kTableDecimals = 4;
constexpr int kTableNameWidth = 14;

// Returns the text with its surrounding quotes and escapes, so that callers can append it directly
// as a key or a value.
std::string JsonString(std::string_view text) {
    // Error messages may quote bytes of a malformed line; replace what is not UTF-8.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string MachineClipboard(const UnitResults& results) {
    return ClipboardText(DisplayedValues(results), kMachineSeparator);
}

std::array<std::string, kDisplayedStandards.size()> Labels(const UnitResults& results,
                                                           std::string_view decimalSeparator) {
    std::array<std::string, kDisplayedStandards.size()> labels;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        labels[i] = ResultLabelText(kDisplayedStandards[i].prefix,
                                    results.uValue[kDisplayedStandards[i].id], decimalSeparator);
    }
    return labels;
}

// Counts bytes, not characters. "Standard" gets six spaces to reach 14, while a name of 14 bytes
// or more stays whole and touches the value after it.
std::string Padded(std::string text) {
    if (text.size() < kTableNameWidth) text.resize(kTableNameWidth, ' ');
    return text;
}

// Without detail panes there are no cells, so CsvCells adds not even a comma. This matches
// CsvHeader, which leaves the make-up columns out under the same condition.
std::vector<std::string> MakeUpCells(const UnitResults& results, int detailPanes, bool custom) {
    if (detailPanes < 1) return {};
    return MakeUpCsvCells(results, detailPanes, custom);
}

// A machine-readable U-value: its shortest exact text, or `none` where there is no value.
std::string ValueText(double uValue, std::string_view none) {
    return std::isfinite(uValue) ? ShortestNumberText(uValue) : std::string(none);
}

// Decides whether ResultJson opens "notes". It has to test the same conditions as the code that
// writes the notes there, or the object would come out empty or a reason would be lost.
bool HasNotes(const UnitResults& results) {
    for (int id = 0; id < kStandardCount; ++id) {
        if (!results.HasValue(id)) return true;
    }
    return !results.customNoValueReason.empty();
}

// Puts the comma in front of each cell, so the result can follow a row that already ends in a
// cell, and an empty list adds nothing.
std::string CsvCells(const std::vector<std::string>& cells) {
    std::string text;
    for (const std::string& cell : cells) text += "," + CsvField(cell);
    return text;
}

}  // namespace

std::string CsvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        // A quote inside the field is written twice: a"b becomes "a""b".
        if (c == '"') quoted.push_back('"');
        quoted.push_back(c);
    }
    quoted.push_back('"');
    return quoted;
}

std::string FixedDecimals(double value, std::string_view decimalSeparator) {
    char buffer[64];
    // Unlike printf, to_chars ignores the C locale. A number too long for the buffer, such as
    // 1e100 with its 101 digits before the point, gives an empty text.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value,
                                            std::chars_format::fixed, kTableDecimals);
    if (error != std::errc()) return {};
    std::string text(buffer, end);
    const std::size_t point = text.find('.');
    // The full stop is replaced after formatting, and the separator may be longer than one byte.
    // Infinity and NaN have no full stop and pass unchanged.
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
    // The custom result has three states: a value, no value but a reason, or neither. In the last
    // state the table does not mention it, and ResultJson follows the same rule.
    if (results.custom) {
        table +=
            Padded(kCustomResultName) + FixedDecimals(*results.custom, decimalSeparator) + "\n";
    } else if (!results.customNoValueReason.empty()) {
        table += Padded(kCustomResultName) + kNotComputableText + " (" +
                 results.customNoValueReason + ")\n";
    }
    table += "\n";
    const auto labels = Labels(results, decimalSeparator);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        table += Padded(kDisplayedStandards[i].caption) + labels[i] + "\n";
    }
    table += "\nClipboard:\n" + ClipboardText(DisplayedValues(results), decimalSeparator) + "\n";
    if (results.makeUp) {
        for (int id = 0; id < kStandardCount; ++id) {
            // A make-up is read only for a standard that has a value; the others get a short line
            // in its place, so each standard still appears.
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
    return table;
}

std::string ResultJson(const UnitResults& results, std::string_view decimalSeparator) {
    std::string json = "{";
    for (int id = 0; id < kStandardCount; ++id) {
        // The comma can follow each value without a check because "clipboard" is written after
        // them in every case. The word null goes in without quotes, as a JSON literal.
        json += JsonString(kStandardNames[id]) + ":" + ValueText(results.uValue[id], "null") + ",";
    }
    if (results.custom) {
        json += JsonString(kCustomResultName) + ":" + ShortestNumberText(*results.custom) + ",";
    } else if (!results.customNoValueReason.empty()) {
        json += JsonString(kCustomResultName) + ":null,";
    }
    // The clipboard text is machine output with full stops here, whereas the labels beside it use
    // the caller's separator, as on display.
    json += "\"clipboard\":" + JsonString(MachineClipboard(results)) + ",\"labels\":[";
    const auto labels = Labels(results, decimalSeparator);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (i > 0) json += ',';
        json += JsonString(labels[i]);
    }
    json += "]";
    if (HasNotes(results)) {
        json += ",\"notes\":{";
        // Standards with a value are skipped, so the first note can belong to any index or to the
        // custom result. The loop index therefore cannot tell whether a comma is due, as it does
        // for "detail" below.
        bool first = true;
        for (int id = 0; id < kStandardCount; ++id) {
            if (results.HasValue(id)) continue;
            json += (first ? "" : ",") + JsonString(kStandardNames[id]) + ":" +
                    JsonString(results.noValueReason[id]);
            first = false;
        }
        if (!results.customNoValueReason.empty()) {
            json += (first ? "" : ",") + JsonString(kCustomResultName) + ":" +
                    JsonString(results.customNoValueReason);
        }
        json += "}";
    }
    if (results.window) json += ",\"window\":" + WholeWindowJson(results, decimalSeparator);
    if (results.makeUp) {
        json += ",\"detail\":{";
        for (int id = 0; id < kStandardCount; ++id) {
            if (id > 0) json += ',';
            json += JsonString(kStandardNames[id]) + ":" +
                    (results.HasValue(id) ? MakeUpJson((*results.makeUp)[id]) : "null");
        }
        if (results.customMakeUp) {
            json += "," + JsonString(kCustomResultName) + ":" + MakeUpJson(*results.customMakeUp);
        } else if (!results.customNoValueReason.empty()) {
            json += "," + JsonString(kCustomResultName) + ":null";
        }
        json += "}";
    }
    return json + "}";
}

std::string ErrorJson(std::uint64_t lineNumber, std::string_view message) {
    return "{\"line\":" + std::to_string(lineNumber) + ",\"error\":" + JsonString(message) + "}";
}

// The order of the columns here is the order in which ResultCsv writes its cells, and
// BatchErrorCsv counts the same groups. A column added to one has to be added to all three.
std::string CsvHeader(bool batch, int detailPanes, bool custom, bool window) {
    std::string header = batch ? "line," : "";
    for (const char* name : kStandardNames) header += CsvField(name) + ",";
    if (custom) header += CsvField(kCustomResultName) + ",";
    header += "clipboard";
    for (const DisplayedStandard& shown : kDisplayedStandards) {
        header += ',';
        header += CsvField(std::string(kStandardNames[shown.id]) + " label");
    }
    if (window) header += CsvCells(WholeWindowCsvHeader());
    if (detailPanes > 0) header += CsvCells(MakeUpCsvHeader(detailPanes, custom));
    return batch ? header + ",error" : header;
}

std::string ResultCsv(const UnitResults& results, std::string_view decimalSeparator,
                      int detailPanes, bool custom, bool window) {
    std::string row;
    // The values are written in array order, so that order has to be the one of kStandardNames,
    // from which the header takes its names.
    for (const double uValue : results.uValue) row += ValueText(uValue, "") + ",";
    // The column is kept even when this unit has no custom value, because `custom` describes the
    // whole output and not the single unit.
    if (custom) row += (results.custom ? ShortestNumberText(*results.custom) : "") + ",";
    // The clipboard text holds line feeds between its values, so CsvField puts it in quotes and
    // the row may span several physical lines.
    row += CsvField(MachineClipboard(results));
    for (const std::string& label : Labels(results, decimalSeparator)) {
        row += ',';
        row += CsvField(label);
    }
    if (window) row += CsvCells(WholeWindowCsvCells(results, decimalSeparator));
    return row + CsvCells(MakeUpCells(results, detailPanes, custom));
}

std::string BatchResultCsv(std::uint64_t lineNumber, const UnitResults& results,
                           std::string_view decimalSeparator, int detailPanes, bool custom,
                           bool window) {
    // The last comma opens the error column, which stays empty for a unit with results.
    return std::to_string(lineNumber) + "," +
           ResultCsv(results, decimalSeparator, detailPanes, custom, window) + ",";
}

std::string BatchErrorCsv(std::uint64_t lineNumber, std::string_view message, int detailPanes,
                          bool custom, bool window) {
    // One empty cell for each column between the line number and the error; the single 1 is the
    // clipboard text. With six standards, four labels and no options this is 6 + 0 + 1 + 4 = 11.
    // The comma after the line number and these 11 make 12 commas, hence 13 cells, as in the batch
    // header.
    const std::size_t resultColumns =
        kStandardCount + (custom ? 1 : 0) + 1 + kDisplayedStandards.size() +
        (window ? WholeWindowCsvHeader().size() : 0) +
        (detailPanes > 0 ? MakeUpCsvHeader(detailPanes, custom).size() : 0);
    return std::to_string(lineNumber) + "," + std::string(resultColumns, ',') + CsvField(message);
}
