#pragma once

#include <string>
#include <string_view>

// Texts that users typed, longer than this many characters, lose their middle in messages.
inline constexpr std::size_t kLongestQuotedText = 40;

// A typed text in single quotes for a message. A text of more than kLongestQuotedText characters
// (UTF-8 code points) keeps its first and last characters around "…", so that the message, and
// its closing quote, fit an error box. Invalid UTF-8 is cut at bytes, never mid-character of a
// valid sequence.
std::string QuotedText(std::string_view text);

// The longest start of `text` of at most maxBytes bytes that does not end inside a UTF-8
// character, for messages cut to a byte length. Invalid UTF-8 is cut at bytes.
std::string_view WholeCharactersPrefix(std::string_view text, std::size_t maxBytes);
