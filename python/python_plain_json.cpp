#include "python_plain_json.h"

#include <string_view>

namespace py = pybind11;

namespace {

// A str's UTF-8, which the str keeps; false, with no Python error left, for one that has none.
bool Utf8Of(PyObject* text, std::string_view& utf8) {
    Py_ssize_t size = 0;
    const char* bytes = PyUnicode_AsUTF8AndSize(text, &size);
    if (bytes == nullptr) {
        PyErr_Clear();  // FromPython raises it again
        return false;
    }
    utf8 = std::string_view(bytes, static_cast<std::size_t>(size));
    return true;
}

bool Convert(PyObject* value, PlainJsonValue& into, PlainJsonDocument& document);

// The object's next member, or nullptr. Keys of exactly str only, whose equality is that of
// their UTF-8, as nlohmann compares them.
PlainJsonMember* AddMember(PyObject* key, PyObject* value, PlainJsonDocument& document) {
    std::string_view name;
    if (!PyUnicode_CheckExact(key) || !Utf8Of(key, name)) return nullptr;
    PlainJsonMember* member = document.Add();
    if (member == nullptr || !member->SetKey(name) || !Convert(value, member->value(), document)) {
        return nullptr;
    }
    return member;
}

bool Convert(PyObject* value, PlainJsonValue& into, PlainJsonDocument& document) {
    if (PyFloat_Check(value)) {
        into.SetNumber(PyFloat_AS_DOUBLE(value));
        return true;
    }
    if (PyLong_Check(value) && !PyBool_Check(value)) {
        int overflow = 0;
        const long long number = PyLong_AsLongLongAndOverflow(value, &overflow);
        // Beyond 64 bits FromPython rounds the int itself or refuses it.
        if (overflow != 0) return false;
        if (number == -1 && PyErr_Occurred()) {
            PyErr_Clear();
            return false;
        }
        into.SetNumber(static_cast<double>(number));  // as nlohmann takes its integer to a double
        return true;
    }
    if (PyUnicode_Check(value)) {
        std::string_view text;
        return Utf8Of(value, text) && into.SetText(text);
    }
    const std::size_t first = document.Open();
    if (PyList_Check(value) || PyTuple_Check(value)) {
        const Py_ssize_t size = PySequence_Fast_GET_SIZE(value);
        PyObject** items = PySequence_Fast_ITEMS(value);
        for (Py_ssize_t i = 0; i < size; ++i) {
            PlainJsonMember* element = document.Add();
            if (element == nullptr || !Convert(items[i], element->value(), document)) return false;
        }
        return document.Close(into, PlainJsonValue::Kind::Array, first);
    }
    if (PyDict_Check(value)) {
        PyObject* key = nullptr;
        PyObject* item = nullptr;
        Py_ssize_t position = 0;
        while (PyDict_Next(value, &position, &key, &item)) {
            if (AddMember(key, item, document) == nullptr) return false;
        }
        return document.Close(into, PlainJsonValue::Kind::Object, first);
    }
    return false;  // bool, None and numbers of other kinds
}

}  // namespace

const PlainJsonValue* PlainFromPython(py::handle unit, py::handle keywords,
                                      PlainJsonDocument& document) {
    PlainJsonValue& root = document.Build();
    const std::size_t first = document.Open();
    const bool keyed = PyDict_GET_SIZE(keywords.ptr()) > 0;
    PyObject* key = nullptr;
    PyObject* item = nullptr;
    Py_ssize_t position = 0;
    while (PyDict_Next(unit.ptr(), &position, &key, &item)) {
        PlainJsonMember* member = AddMember(key, item, document);
        if (member == nullptr) return nullptr;
        if (!keyed) continue;
        // The unit's own value was taken all the same, so that one FromPython refuses is left
        // to it; the values it held stay in the document unused.
        PyObject* given = PyDict_GetItemWithError(keywords.ptr(), key);
        if (given == nullptr && PyErr_Occurred()) {
            PyErr_Clear();
            return nullptr;
        }
        if (given != nullptr && !Convert(given, member->value(), document)) return nullptr;
    }
    position = 0;
    while (PyDict_Next(keywords.ptr(), &position, &key, &item)) {
        if (!PyUnicode_CheckExact(key)) return nullptr;
        const int held = PyDict_Contains(unit.ptr(), key);
        if (held < 0) {
            PyErr_Clear();
            return nullptr;
        }
        if (held == 0 && AddMember(key, item, document) == nullptr) return nullptr;
    }
    return document.Close(root, PlainJsonValue::Kind::Object, first) ? &root : nullptr;
}
