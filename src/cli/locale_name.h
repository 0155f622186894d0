#pragma once

#include <string>
#include <string_view>

// The Windows name ("de-DE") of a locale given by its POSIX name ("de_DE.UTF-8", "de_DE@euro");
// a Windows name comes back unchanged.
std::string WindowsLocaleName(std::string_view name);
