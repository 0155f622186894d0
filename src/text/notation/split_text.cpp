/*
 * Cuts text into views at a separator or trims it at both ends without copying, so the results are
 * valid only while the original text lives.
 */
#include "text/notation/split_text.h"

std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t found = text.find(separator); found != std::string_view::npos;
         found = text.find(separator, start)) {
        parts.push_back(text.substr(start, found - start));
        start = found + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

std::string_view Trimmed(std::string_view text, std::string_view blanks) {
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    // A character that is not blank exists by now, so the search from the end succeeds.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}
