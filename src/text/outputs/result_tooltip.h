#pragma once

#include <string>
#include <string_view>

#include "calc/result_make_up.h"

// The window's tooltip over a result label: what the result is made of, in English and
// Chinese, numbers with the given decimal separator. For a detailed standard it leads with the
// indoor glass temperature and the condensation limit. Lines are separated by line feeds.
std::string ResultTooltip(const ResultMakeUp& makeUp, std::string_view decimalSeparator);
