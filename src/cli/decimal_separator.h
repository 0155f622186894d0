#pragma once

#include <optional>
#include <string>
#include <string_view>

// The decimal separator of the user's regional settings when `localeName` is empty (a full stop
// when they name no locale or one that is not installed), or of the named locale; nullopt when
// the named locale is not installed. On Windows the system's locale names ("de-DE", or the
// POSIX "de_DE.UTF-8") come first, then the C runtime's ("German_Germany.1252"). It switches the C
// library's numeric locale while reading and restores it, so call it before any thread starts.
std::optional<std::string> DecimalSeparatorOf(std::string_view localeName);
