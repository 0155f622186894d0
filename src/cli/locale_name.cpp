#include "cli/locale_name.h"

#include <algorithm>

std::string WindowsLocaleName(std::string_view name) {
    // POSIX: language[_territory][.codeset][@modifier]; the codeset and modifier have no place
    // in a Windows locale name.
    std::string windowsName(name.substr(0, name.find_first_of(".@")));
    std::replace(windowsName.begin(), windowsName.end(), '_', '-');
    return windowsName;
}
