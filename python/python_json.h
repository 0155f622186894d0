#pragma once

#include <pybind11/pybind11.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

// A str as UTF-8; a str that cannot be encoded raises UnicodeEncodeError.
std::string TextOf(pybind11::handle text);

// A number in a unit that no double can hold (10**400); raised as tavrilo.UnitError with the
// words the batch uses for such a number in a line.
class NumberTooLarge : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A Python value made of dicts with str keys, lists, tuples, str, numbers, bools and None, as
// the batch line's parsed JSON. Numbers of any kind (numpy's, Decimal, Fraction) become the int
// or float they stand for. Anything else raises a TypeError that names `argument` and where in
// it the value sits.
nlohmann::json FromPython(pybind11::handle value, const char* argument);

// A JSON text as Python's json.loads gives it: objects as dicts in the text's key order,
// arrays as lists, numbers written as integers as int and every other number as the same
// float. Reading the core's own output, so that the dict holds exactly its keys and values.
pybind11::object JsonTextToPython(std::string_view text);
