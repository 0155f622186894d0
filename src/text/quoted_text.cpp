/*
 * Puts a text in single quotes and replaces the middle of a long one with an ellipsis, counting
 * characters rather than bytes so that no UTF-8 sequence is split.
 */
#include "text/quoted_text.h"

#include <vector>

namespace {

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
    // There are more than twice kept characters here, so head and tail cannot overlap.
    const std::string_view head = text.substr(0, starts[kept]);
    const std::string_view tail = text.substr(starts[starts.size() - kept]);
    return "'" + std::string(head) + "\u2026" + std::string(tail) + "'";
}
