#pragma once

#include <pybind11/pybind11.h>

#include "text/batch/plain_json.h"

// The unit dict, with each of the keywords (a dict) in place of the unit's key of the same
// name, as a plain document, when every key and value of both is of the kind a plain document
// holds and stands for what FromPython makes of it: str keys, int (of 64 bits) and float, str,
// list, tuple and dict. Otherwise nullptr, and FromPython's conversion, its TypeErrors and its
// numbers, apply as ever. The document views into the dicts' strings, so it is read while they
// are held.
const PlainJsonValue* PlainFromPython(pybind11::handle unit, pybind11::handle keywords,
                                      PlainJsonDocument& document);
