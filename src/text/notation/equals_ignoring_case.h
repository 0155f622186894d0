#pragma once

#include <algorithm>
#include <cctype>
#include <string_view>

// Whether `text` spells `upper` in any mix of cases; `upper` is given in capitals.
inline bool EqualsIgnoringCase(std::string_view text, std::string_view upper) {
    return text.size() == upper.size() &&
           std::equal(upper.begin(), upper.end(), text.begin(), [](char u, char t) {
               return u == std::toupper(static_cast<unsigned char>(t));
           });
}
