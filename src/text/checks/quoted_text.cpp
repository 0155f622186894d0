#include "text/checks/quoted_text.h"

#include <vector>

namespace {

// The most continuation bytes that follow the first byte of a valid UTF-8 character.
constexpr std::size_t kMaxContinuationBytes = 3;

bool IsContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Where each character starts: every byte that is not a UTF-8 continuation byte.
std::vector<std::size_t> CharacterStarts(std::string_view text) {
    std::vector<std::size_t> starts;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (!IsContinuationByte(text[at])) starts.push_back(at);
    }
    return starts;
}

}  // namespace

std::string QuotedText(std::string_view text) {
    const std::vector<std::size_t> starts = CharacterStarts(text);
    if (starts.size() <= kLongestQuotedText) return "'" + std::string(text) + "'";
    const std::size_t kept = kLongestQuotedText / 2;
    const std::string_view head = text.substr(0, starts[kept]);
    const std::string_view tail = text.substr(starts[starts.size() - kept]);
    return "'" + std::string(head) + "\u2026" + std::string(tail) + "'";
}

std::string_view WholeCharactersPrefix(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    // The byte after the cut starts the character that no longer fits, unless it continues one.
    std::size_t end = maxBytes;
    while (end > 0 && maxBytes - end < kMaxContinuationBytes && IsContinuationByte(text[end])) {
        --end;
    }
    return text.substr(0, IsContinuationByte(text[end]) ? maxBytes : end);
}
