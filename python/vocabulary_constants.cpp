/*
 * Publishes the core's vocabulary tables as tuples on the Python module, built from the tables
 * themselves so that there is no second list to keep in step.
 */
#include "vocabulary_constants.h"

#include <string>

#include "model/vocabulary.h"

namespace py = pybind11;

namespace {

template <class Values, class Item>
py::tuple TupleOf(const Values& values, const Item& item) {
    // Sized first and then filled slot by slot, in the table's order; `item` turns each entry into
    // the Python object stored.
    py::tuple tuple(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) tuple[i] = item(values[i]);
    return tuple;
}

}  // namespace

void AddVocabulary(py::module_& module) {
    module.attr("STANDARDS") =
        TupleOf(kStandardNames, [](const char* name) { return py::str(name); });
    module.attr("GASES") =
        TupleOf(kGasWords, [](const GasWords& gas) { return py::str(std::string(gas.name)); });
    module.attr("INTERLAYERS") =
        TupleOf(kInterlayerNames, [](const char* name) { return py::str(name); });
    module.attr("UNIT_KEYS") =
        TupleOf(kUnitKeys, [](const LineKey& key) { return py::str(std::string(key.name)); });
    module.attr("OPTION_KEYS") = TupleOf(kOptionKeys, [](const LineKey& key) {
        return py::make_tuple(std::string(key.name), std::string(KeyKindName(key.kind)));
    });
}
