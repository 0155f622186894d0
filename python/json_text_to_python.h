#pragma once

#include <pybind11/pybind11.h>

#include <string_view>

// A JSON text as Python's json.loads gives it: objects as dicts in the text's key order,
// arrays as lists, numbers written as integers as int and every other number as the same
// float. Reading the core's own output, so that the dict holds exactly its keys and values; a
// text the core does not write (NaN, 1e400, a lone surrogate, bad syntax) is a logic_error.
pybind11::object JsonTextToPython(std::string_view text);
