#include "python_json.h"

#include <utility>
#include <variant>
#include <vector>

#include "text/batch/json_unit_line.h"

namespace py = pybind11;
using nlohmann::json;

std::string TextOf(py::handle text) {
    Py_ssize_t size = 0;
    if (const char* bytes = PyUnicode_AsUTF8AndSize(text.ptr(), &size)) {
        return std::string(bytes, static_cast<std::size_t>(size));
    }
    // A lone surrogate, which UTF-8 cannot hold, as the three bytes it would take: no reader
    // takes them for text, so that it is refused as any byte that is not UTF-8, in the reader's
    // words, rather than with the codec's error.
    PyErr_Clear();
    const py::object encoded = py::reinterpret_steal<py::object>(
        PyUnicode_AsEncodedString(text.ptr(), "utf-8", "surrogatepass"));
    if (!encoded) throw py::error_already_set();
    return std::string(PyBytes_AS_STRING(encoded.ptr()),
                       static_cast<std::size_t>(PyBytes_GET_SIZE(encoded.ptr())));
}

namespace {

// As the batch quotes a value in a message: the first 40 characters, then "...".
constexpr std::size_t kQuotedDigits = 40;
// Far deeper than any unit nests; a list that holds itself stops here, not at the stack's end.
constexpr int kMaxDepth = 64;

std::string TypeName(py::handle value) {
    return py::str(py::type::handle_of(value).attr("__name__"));
}

// A value that cannot be converted, and where it sits: the keys and indices from the argument
// down to it, gathered while the conversion unwinds so that good values cost nothing.
struct Fault {
    enum class Kind { WrongType, KeyType, TooLarge, TooDeep, KeyTwice } kind;
    std::string what;  // the type's name, the number's digits, or the key
    std::vector<std::variant<std::string, std::size_t>> steps;  // innermost first

    // Python's subscripts from the argument: units[3]['gaps'][0]['width'].
    std::string PythonPath(const std::string& argument) const {
        std::string path = argument;
        for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
            if (const auto* key = std::get_if<std::string>(&*step)) {
                path += "['" + *key + "']";
            } else {
                path += "[" + std::to_string(std::get<std::size_t>(*step)) + "]";
            }
        }
        return path;
    }

    // The batch's words for a field: gaps[0].width.
    std::string FieldPath() const {
        std::string path;
        for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
            if (const auto* key = std::get_if<std::string>(&*step)) {
                path += (path.empty() ? "" : ".") + *key;
            } else {
                path += "[" + std::to_string(std::get<std::size_t>(*step)) + "]";
            }
        }
        return path;
    }
};

std::string DigitsOf(py::handle integer) {
    PyObject* text = PyObject_Str(integer.ptr());
    if (text == nullptr) {  // beyond the interpreter's limit on digits
        PyErr_Clear();
        const auto bits = py::cast<std::size_t>(integer.attr("bit_length")());
        return "an integer of " + std::to_string(bits) + " bits";
    }
    std::string digits = TextOf(text);
    Py_DECREF(text);
    if (digits.size() > kQuotedDigits) digits = digits.substr(0, kQuotedDigits) + "...";
    return digits;
}

json IntegerOf(py::handle value) {
    int overflow = 0;
    const long long number = PyLong_AsLongLongAndOverflow(value.ptr(), &overflow);
    if (overflow == 0) {
        if (number == -1 && PyErr_Occurred()) throw py::error_already_set();
        return number;
    }
    // Beyond 64 bits as the nearest double, as a JSON reader takes such a number.
    const double rounded = PyLong_AsDouble(value.ptr());
    if (rounded == -1.0 && PyErr_Occurred()) {
        PyErr_Clear();
        throw Fault{Fault::Kind::TooLarge, DigitsOf(value), {}};
    }
    return rounded;
}

// Whether a value of no built-in kind stands for one real number: a numbers.Real or a Decimal;
// of NumPy's, a scalar or an array of no dimensions of an integer or floating kind. Not a
// complex number, NumPy's bool, dates and durations, nor a longer array or Series, though they
// may convert to a float all the same. As tavrilo/__init__.py takes a keyword's number.
bool IsRealNumber(py::handle value) {
    const py::object dtype = py::getattr(value, "dtype", py::none());
    if (!dtype.is_none()) {
        const std::string kind = py::str(dtype.attr("kind"));
        return py::getattr(value, "ndim", py::int_(1)).equal(py::int_(0)) &&
               (kind == "i" || kind == "u" || kind == "f");
    }
    const py::module_ numbers = py::module_::import("numbers");
    if (!py::isinstance(value, numbers.attr("Number"))) return false;
    return py::isinstance(value, numbers.attr("Real")) ||
           !py::isinstance(value, numbers.attr("Complex"));
}

json Convert(py::handle value, int depth) {
    if (value.is_none()) return nullptr;
    if (PyBool_Check(value.ptr())) return value.ptr() == Py_True;
    if (PyFloat_Check(value.ptr())) return PyFloat_AS_DOUBLE(value.ptr());
    if (PyLong_Check(value.ptr())) return IntegerOf(value);
    if (PyUnicode_Check(value.ptr())) return TextOf(value);
    if ((PyDict_Check(value.ptr()) || PyList_Check(value.ptr()) || PyTuple_Check(value.ptr())) &&
        depth >= kMaxDepth) {
        throw Fault{Fault::Kind::TooDeep, {}, {}};
    }
    if (PyDict_Check(value.ptr())) {
        json object = json::object();
        PyObject* key = nullptr;
        PyObject* item = nullptr;
        Py_ssize_t position = 0;
        while (PyDict_Next(value.ptr(), &position, &key, &item)) {
            if (!PyUnicode_Check(key)) throw Fault{Fault::Kind::KeyType, TypeName(key), {}};
            std::string name = TextOf(key);
            if (object.contains(name)) throw Fault{Fault::Kind::KeyTwice, std::move(name), {}};
            try {
                object[name] = Convert(item, depth + 1);
            } catch (Fault& fault) {
                fault.steps.emplace_back(std::move(name));
                throw;
            }
        }
        return object;
    }
    if (PyList_Check(value.ptr()) || PyTuple_Check(value.ptr())) {
        const Py_ssize_t size = PySequence_Fast_GET_SIZE(value.ptr());
        PyObject** items = PySequence_Fast_ITEMS(value.ptr());
        json array = json::array();
        array.get_ref<json::array_t&>().reserve(static_cast<std::size_t>(size));
        for (Py_ssize_t i = 0; i < size; ++i) {
            try {
                array.push_back(Convert(items[i], depth + 1));
            } catch (Fault& fault) {
                fault.steps.emplace_back(static_cast<std::size_t>(i));
                throw;
            }
        }
        return array;
    }
    // Numbers of other kinds as the int or float they stand for; objects that have the methods
    // without being one real number are refused.
    if (!IsRealNumber(value)) throw Fault{Fault::Kind::WrongType, TypeName(value), {}};
    if (PyIndex_Check(value.ptr())) {
        const py::object integer = py::reinterpret_steal<py::object>(PyNumber_Index(value.ptr()));
        if (integer) return IntegerOf(integer);
        PyErr_Clear();
    }
    if (PyObject_HasAttrString(value.ptr(), "__float__")) {
        const double number = PyFloat_AsDouble(value.ptr());
        if (!(number == -1.0 && PyErr_Occurred())) return number;
        PyErr_Clear();
    }
    throw Fault{Fault::Kind::WrongType, TypeName(value), {}};
}

}  // namespace

json FromPython(py::handle value, const char* argument) {
    try {
        return Convert(value, 0);
    } catch (const Fault& fault) {
        const std::string at = fault.steps.empty() ? "" : " at " + fault.PythonPath(argument);
        switch (fault.kind) {
            case Fault::Kind::WrongType:
                throw py::type_error("argument '" + std::string(argument) +
                                     "' holds a value of type '" + fault.what + "'" + at +
                                     "; a unit holds only dict, list, tuple, str, int, float, "
                                     "other real numbers (not complex), bool and None");
            case Fault::Kind::KeyType:
                throw py::type_error("argument '" + std::string(argument) +
                                     "' has a key of type '" + fault.what + "'" + at +
                                     "; the keys of a unit are str");
            case Fault::Kind::TooDeep:
                throw py::value_error("argument '" + std::string(argument) +
                                      "' nests deeper than " + std::to_string(kMaxDepth) +
                                      " levels");
            case Fault::Kind::KeyTwice:
                throw LineRefusal(NamedTwiceText(fault.FieldPath(), fault.what));
            case Fault::Kind::TooLarge:
                break;
        }
        const std::string field = fault.steps.empty() ? argument : fault.FieldPath();
        throw LineRefusal(field + " is not a finite number: " + fault.what +
                          " is too large for a double");
    }
}
