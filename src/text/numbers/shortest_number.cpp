/*
 * Writes doubles as decimal text with std::to_chars, which takes no notice of the locale, first
 * into a stack buffer and from there into a string.
 */
#include "text/numbers/shortest_number.h"

#include <charconv>
#include <cstddef>

void AppendShortestNumberText(std::string& text, double value) {
    char buffer[32];  // the longest shortest form of a double is 24 characters
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error == std::errc()) text.append(buffer, static_cast<std::size_t>(end - buffer));
}

std::string ShortestNumberText(double value) {
    std::string text;
    AppendShortestNumberText(text, value);
    return text;
}

std::string EditableNumberText(double value, std::string_view decimalSeparator) {
    constexpr std::size_t kLongestPlainText = 20;
    char buffer[400];  // a double without an exponent takes up to 326 characters
    std::to_chars_result written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    // 1e+300 written plainly takes 301 characters, so the second call overwrites the buffer with
    // "1e+300"; 0.0004 takes six and stays plain.
    if (written.ec == std::errc() &&
        static_cast<std::size_t>(written.ptr - buffer) > kLongestPlainText) {
        written = std::to_chars(buffer, buffer + sizeof buffer, value);
    }
    if (written.ec != std::errc()) return {};
    std::string text;
    // Copying by character lets the separator have a length other than one.
    for (const char* c = buffer; c != written.ptr; ++c) {
        if (*c == '.') {
            text += decimalSeparator;
        } else {
            text += *c;
        }
    }
    return text;
}
