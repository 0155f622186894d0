/*
 * Reads a comma-separated text character by character and writes it again with semicolons and
 * decimal commas. DecimalCommaCsv undoes the quoting and collects fields into a record;
 * SemicolonField then converts numbers and quotes anew. Quoting has to be undone first, because
 * the number test looks at the bare field.
 */
#include "text/outputs/spreadsheet_csv.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "text/numbers/number_parse.h"

namespace {

// Digits from `at` on; returns where they end, `at` itself when there are none.
std::size_t Digits(std::string_view text, std::size_t at) {
    while (at < text.size() && IsDigit(text[at])) ++at;
    return at;
}

// A number as the batch writes one: an optional sign, digits, a decimal part, an exponent.
bool IsPlainNumber(std::string_view field) {
    // A leading plus is not accepted, and digits are needed on both sides of the point, so "+5",
    // ".5" and "5." stay texts.
    std::size_t at = field.starts_with('-') ? 1 : 0;
    std::size_t end = Digits(field, at);
    if (end == at) return false;
    if (end < field.size() && field[end] == '.') {
        at = end + 1;
        end = Digits(field, at);
        if (end == at) return false;
    }
    if (end < field.size() && (field[end] == 'e' || field[end] == 'E')) {
        at = end + 1;
        if (at < field.size() && (field[at] == '-' || field[at] == '+')) ++at;
        end = Digits(field, at);
        if (end == at) return false;
    }
    // Anything left over makes it a text: "1.2.3" stops at the second point and keeps its full
    // stops.
    return end == field.size();
}

// Plain numbers one to a line, as the clipboard's four values are.
bool IsNumberLines(std::string_view field) {
    for (std::size_t start = 0;;) {
        const std::size_t end = field.find('\n', start);
        // On the last line `end` is npos, and substr cuts the oversized length to what remains. A
        // trailing line feed leaves an empty last line, which fails the test.
        if (!IsPlainNumber(field.substr(start, end - start))) return false;
        if (end == std::string_view::npos) return true;
        start = end + 1;
    }
}

std::string SemicolonField(std::string field) {
    // Each line holds at most one point, so "1.617" becomes "1,617".
    if (IsNumberLines(field)) std::replace(field.begin(), field.end(), '.', ',');
    if (field.find_first_of(";\"\n\r") == std::string::npos) return field;
    std::string quoted = "\"";
    for (const char c : field) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

}  // namespace

std::string DecimalCommaCsv(std::string_view csv) {
    std::string out;
    std::vector<std::string> record;
    std::string field;
    bool quoted = false;
    const auto endField = [&] {
        record.push_back(SemicolonField(std::move(field)));
        // A moved-from string has no specified content, so it is cleared before the next field.
        field.clear();
    };
    const auto endRecord = [&] {
        endField();
        for (std::size_t i = 0; i < record.size(); ++i) out += (i > 0 ? ";" : "") + record[i];
        out += '\n';
        record.clear();
    };
    for (std::size_t i = 0; i < csv.size(); ++i) {
        const char c = csv[i];
        // Inside quotes, commas and line feeds are content; a doubled quote adds one and skips its
        // twin.
        if (quoted) {
            if (c != '"')
                field += c;
            else if (i + 1 < csv.size() && csv[i + 1] == '"')
                field += csv[++i];
            else
                quoted = false;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            endField();
        } else if (c == '\n') {
            endRecord();
        } else {
            field += c;
        }
    }
    // Writes a last record that has no line feed; after a closing one both are empty and no blank
    // record is added.
    if (!field.empty() || !record.empty()) endRecord();
    return out;
}
