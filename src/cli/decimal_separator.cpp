#include "cli/decimal_separator.h"

#include <clocale>

std::optional<std::string> DecimalSeparatorOf(std::string_view localeName) {
    const char* current = std::setlocale(LC_NUMERIC, nullptr);
    const std::string previous = current ? current : "C";
    const std::string name(localeName);  // "" asks for the user's settings
    if (!std::setlocale(LC_NUMERIC, name.c_str())) {
        if (localeName.empty()) return ".";
        return std::nullopt;
    }
    const char* point = std::localeconv()->decimal_point;
    std::string separator(point != nullptr && *point != '\0' ? point : ".");
    std::setlocale(LC_NUMERIC, previous.c_str());
    return separator;
}
