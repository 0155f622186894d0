#pragma once

#include <pybind11/pybind11.h>

#include <nlohmann/json.hpp>
#include <string>

// A str as UTF-8; a str that cannot be encoded raises UnicodeEncodeError.
std::string TextOf(pybind11::handle text);

// The batch line's JSON as Python's json module would give it: objects as dicts in the line's
// key order, arrays as lists, integers as int and every other number as the same float.
pybind11::object ToPython(const nlohmann::ordered_json& json);

// A Python value made of dicts with str keys, lists, tuples, str, numbers, bools and None, as
// JSON. Anything else raises a TypeError that names `argument`.
nlohmann::ordered_json FromPython(pybind11::handle value, const std::string& argument);
