#include "python_json.h"

#include <limits>

namespace py = pybind11;
using Json = nlohmann::ordered_json;

std::string TextOf(py::handle text) {
    Py_ssize_t size = 0;
    const char* bytes = PyUnicode_AsUTF8AndSize(text.ptr(), &size);
    if (bytes == nullptr) throw py::error_already_set();
    return std::string(bytes, static_cast<std::size_t>(size));
}

py::object ToPython(const Json& json) {
    switch (json.type()) {
        case Json::value_t::object: {
            py::dict dict;
            for (const auto& [key, value] : json.items()) dict[py::str(key)] = ToPython(value);
            return dict;
        }
        case Json::value_t::array: {
            py::list list(json.size());
            for (std::size_t i = 0; i < json.size(); ++i) list[i] = ToPython(json[i]);
            return list;
        }
        case Json::value_t::string:
            return py::str(json.get_ref<const std::string&>());
        case Json::value_t::boolean:
            return py::bool_(json.get<bool>());
        case Json::value_t::number_integer:
            return py::int_(json.get<std::int64_t>());
        case Json::value_t::number_unsigned:
            return py::int_(json.get<std::uint64_t>());
        case Json::value_t::number_float:
            return py::float_(json.get<double>());
        default:
            return py::none();
    }
}

namespace {

// An integer beyond 64 bits as a double; beyond any double as an infinity, which the line's
// reader refuses as a number that is not finite.
double BigIntegerOf(py::handle value, int sign) {
    const double number = PyLong_AsDouble(value.ptr());
    if (number == -1.0 && PyErr_Occurred()) {
        PyErr_Clear();
        return sign * std::numeric_limits<double>::infinity();
    }
    return number;
}

std::string TypeName(py::handle value) {
    return py::str(py::type::handle_of(value).attr("__name__"));
}

[[noreturn]] void Refuse(py::handle value, const std::string& argument) {
    throw py::type_error("argument '" + argument + "' holds a value of type '" + TypeName(value) +
                         "'; a unit holds only dict, list, str, int, float, bool and None");
}

}  // namespace

Json FromPython(py::handle value, const std::string& argument) {
    if (value.is_none()) return nullptr;
    if (PyBool_Check(value.ptr())) return value.ptr() == Py_True;
    if (PyFloat_Check(value.ptr())) return PyFloat_AS_DOUBLE(value.ptr());
    if (PyLong_Check(value.ptr())) {
        int overflow = 0;
        const long long number = PyLong_AsLongLongAndOverflow(value.ptr(), &overflow);
        if (overflow != 0) return BigIntegerOf(value, overflow);
        if (number == -1 && PyErr_Occurred()) throw py::error_already_set();
        return number;
    }
    if (PyUnicode_Check(value.ptr())) return TextOf(value);
    if (PyDict_Check(value.ptr())) {
        Json object = Json::object();
        for (const auto& [key, item] : py::reinterpret_borrow<py::dict>(value)) {
            if (!PyUnicode_Check(key.ptr())) {
                throw py::type_error("argument '" + argument + "' has a key of type '" +
                                     TypeName(key) + "'; the keys of a unit are str");
            }
            object[TextOf(key)] = FromPython(item, argument);
        }
        return object;
    }
    if (PyList_Check(value.ptr()) || PyTuple_Check(value.ptr())) {
        Json array = Json::array();
        for (const py::handle item : value) array.push_back(FromPython(item, argument));
        return array;
    }
    // Numbers of other kinds, such as numpy's, as the int or float they stand for; other objects
    // that have the methods without being numbers (an array) are refused.
    if (PyIndex_Check(value.ptr())) {
        const py::object integer = py::reinterpret_steal<py::object>(PyNumber_Index(value.ptr()));
        if (integer) return FromPython(integer, argument);
        PyErr_Clear();
    } else if (PyObject_HasAttrString(value.ptr(), "__float__")) {
        const double number = PyFloat_AsDouble(value.ptr());
        if (!(number == -1.0 && PyErr_Occurred())) return number;
        PyErr_Clear();
    }
    Refuse(value, argument);
}
