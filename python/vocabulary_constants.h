#pragma once

#include <pybind11/pybind11.h>

// The core's vocabulary as constants of the module: STANDARDS in the order of the batch's
// output, GASES and INTERLAYERS as a line names them, and UNIT_KEYS and OPTION_KEYS, the batch
// line's keys, the optional ones as (name, kind) with kind one of "number", "text", "object".
void AddVocabulary(pybind11::module_& module);
