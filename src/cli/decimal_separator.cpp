#include "cli/decimal_separator.h"

#include <clocale>

#ifdef _WIN32
#include <windows.h>

#include "cli/locale_name.h"
#endif

namespace {

// The C library's view: POSIX names on Linux, names such as "German_Germany.1252" on Windows.
std::optional<std::string> CLibraryDecimalSeparator(std::string_view localeName) {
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

#ifdef _WIN32
// Windows's own regional settings, by locale names such as "de-DE" (or "de_DE.UTF-8", as
// users of other systems write them); nullopt when Windows does not know the name.
std::optional<std::string> WindowsDecimalSeparator(std::string_view localeName) {
    const std::string name = WindowsLocaleName(localeName);
    wchar_t wideName[LOCALE_NAME_MAX_LENGTH] = {};
    if (!name.empty() &&
        MultiByteToWideChar(CP_UTF8, 0, name.c_str(), -1, wideName, LOCALE_NAME_MAX_LENGTH) == 0) {
        return std::nullopt;
    }
    const wchar_t* locale = name.empty() ? LOCALE_NAME_USER_DEFAULT : wideName;
    if (!name.empty() && !IsValidLocaleName(locale)) return std::nullopt;
    constexpr int kMaxSeparatorLength = 4;  // the system's own limit, with the terminating null
    wchar_t wideSeparator[kMaxSeparatorLength] = {};
    if (GetLocaleInfoEx(locale, LOCALE_SDECIMAL, wideSeparator, kMaxSeparatorLength) <= 1) {
        return std::nullopt;
    }
    char separator[4 * kMaxSeparatorLength] = {};
    if (WideCharToMultiByte(CP_UTF8, 0, wideSeparator, -1, separator, sizeof separator, nullptr,
                            nullptr) <= 1) {
        return std::nullopt;
    }
    return std::string(separator);
}
#endif

}  // namespace

std::optional<std::string> DecimalSeparatorOf(std::string_view localeName) {
#ifdef _WIN32
    if (std::optional<std::string> separator = WindowsDecimalSeparator(localeName)) {
        return separator;
    }
#endif
    return CLibraryDecimalSeparator(localeName);
}
