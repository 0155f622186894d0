#pragma once

#include <string>
#include <string_view>

class UValueEngine;

// The window's tooltip over a result label: what the result the engine last computed is made
// of, in English and Chinese, numbers with the given decimal separator. For a detailed
// standard it leads with the indoor glass temperature and the condensation limit. Lines are
// separated by line feeds. Empty when the engine holds no valid result, so that a label showing
// no value explains none.
std::string ResultTooltip(const UValueEngine& engine, std::string_view decimalSeparator);
