#pragma once

#include <string>
#include <string_view>

// Appends `text` as a JSON string, byte for byte as the JSON library writes it: `"`, `\` and
// control characters escaped, other characters as they are, and what is not UTF-8 replaced by
// U+FFFD, since error messages may quote bytes of a malformed line.
void AppendJsonString(std::string& json, std::string_view text);

// `text` with what is not UTF-8 replaced by U+FFFD as AppendJsonString replaces it, for outputs
// other than JSON that quote the same messages.
std::string ValidUtf8(std::string_view text);
