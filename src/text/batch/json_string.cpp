#include "text/batch/json_string.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

namespace {

// The bytes that stand for themselves here: printable ASCII other than `"` and `\`.
constexpr std::array<bool, 256> kPlainAscii = [] {
    std::array<bool, 256> plain{};
    for (int byte = 0x20; byte < 0x80; ++byte) plain[byte] = byte != '"' && byte != '\\';
    return plain;
}();

bool IsPlainAscii(char c) {
    return kPlainAscii[static_cast<unsigned char>(c)];
}

// The escape of an ASCII character that is not plain, as the library writes it.
void AppendEscape(std::string& json, char c) {
    json.push_back('\\');
    switch (c) {
        case '"':
        case '\\':
            json.push_back(c);
            return;
        case '\b':
            json.push_back('b');
            return;
        case '\t':
            json.push_back('t');
            return;
        case '\n':
            json.push_back('n');
            return;
        case '\f':
            json.push_back('f');
            return;
        case '\r':
            json.push_back('r');
            return;
        default:
            break;
    }
    constexpr std::string_view kHexDigits = "0123456789abcdef";
    json += "u00";
    json.push_back(kHexDigits[static_cast<unsigned char>(c) >> 4]);
    json.push_back(kHexDigits[static_cast<unsigned char>(c) & 0xF]);
}

}  // namespace

void AppendJsonString(std::string& json, std::string_view text) {
    const std::size_t before = json.size();
    json.push_back('"');
    std::size_t plainFrom = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsPlainAscii(text[i])) continue;
        if (static_cast<unsigned char>(text[i]) >= 0x80) {
            // Only text beyond ASCII can be malformed UTF-8: the library keeps deciding what it
            // replaces. Nearly every text written is ASCII and never gets here.
            json.resize(before);
            json +=
                nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            return;
        }
        json.append(text.data() + plainFrom, i - plainFrom);
        AppendEscape(json, text[i]);
        plainFrom = i + 1;
    }
    json.append(text.data() + plainFrom, text.size() - plainFrom);
    json.push_back('"');
}

std::string ValidUtf8(std::string_view text) {
    const bool ascii = std::all_of(text.begin(), text.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii) return std::string(text);
    std::string json;
    AppendJsonString(json, text);
    return nlohmann::json::parse(json, nullptr, false).get<std::string>();
}
