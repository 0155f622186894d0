#pragma once

#include <pybind11/pybind11.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

// A str as UTF-8, a lone surrogate as the three bytes UTF-8 would give it.
std::string TextOf(pybind11::handle text);

// A unit that no batch line holds as given: a number no double can hold (10**400), or two keys of
// one text (of str subclasses that compare unequal); raised as tavrilo.UnitError with the words
// the batch uses for such a line.
class LineRefusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A Python value made of dicts with str keys, lists, tuples, str, numbers, bools and None, as
// the batch line's parsed JSON. Numbers of any kind (numpy's, Decimal, Fraction) become the int
// or float they stand for. Anything else raises a TypeError that names `argument` and where in
// it the value sits.
nlohmann::json FromPython(pybind11::handle value, const char* argument);
