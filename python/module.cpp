// The Python module tavrilo: converts Python values to the batch line's JSON, evaluates them in
// the core as tavrilo-calc --batch does, and converts the output back. The engine runs with the
// interpreter's lock released.
#include <pybind11/pybind11.h>

#include <stdexcept>
#include <string>
#include <thread>

#include "model/standard_id.h"
#include "python_json.h"
#include "unit_pipeline.h"
#include "unit_requests.h"

namespace py = pybind11;

namespace {

// Raised as tavrilo.UnitError, a ValueError, with the command line's message.
class UnitError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string TypeName(py::handle value) {
    return py::str(py::type::handle_of(value).attr("__name__"));
}

[[noreturn]] void WrongType(const std::string& argument, const char* expected, py::handle value) {
    throw py::type_error("argument '" + argument + "' must be " + expected + ", not '" +
                         TypeName(value) + "'");
}

UnitRequest RequestOf(py::handle unit, const std::string& argument) {
    UnitRequest request;
    if (PyUnicode_Check(unit.ptr())) {
        request.notation = TextOf(unit);
        request.line = nlohmann::ordered_json::object();
    } else if (PyDict_Check(unit.ptr())) {
        request.line = FromPython(unit, argument);
    } else {
        WrongType(argument, "a str (the notation) or a dict (the batch line's form)", unit);
    }
    return request;
}

bool IsNumber(py::handle value) {
    return !PyBool_Check(value.ptr()) && (PyLong_Check(value.ptr()) || PyFloat_Check(value.ptr()));
}

bool IsText(py::handle value) {
    return PyUnicode_Check(value.ptr()) != 0;
}

bool IsDict(py::handle value) {
    return PyDict_Check(value.ptr()) != 0;
}

// A keyword argument that is not None becomes the batch line's key of the same name, in place
// of the unit's own.
void AddKey(UnitRequest& request, const char* key, py::handle value, bool (*fits)(py::handle),
            const char* expected) {
    if (value.is_none()) return;
    if (!fits(value)) WrongType(key, expected, value);
    request.line[key] = FromPython(value, key);
}

bool FlagOf(py::handle value, const char* argument) {
    if (!PyBool_Check(value.ptr())) WrongType(argument, "a bool", value);
    return value.ptr() == Py_True;
}

unsigned JobsOf(py::handle jobs) {
    if (jobs.is_none()) return std::max(1u, std::thread::hardware_concurrency());
    if (PyBool_Check(jobs.ptr()) || !PyLong_Check(jobs.ptr())) WrongType("jobs", "an int", jobs);
    const long long count = py::cast<long long>(jobs);
    if (count < 1) throw py::value_error("jobs must be at least 1, not " + std::to_string(count));
    return static_cast<unsigned>(std::min<long long>(count, 1024));
}

py::object Evaluate(py::handle unit, py::handle tilt, py::handle indoorFilm, py::handle conditions,
                    py::handle detail) {
    UnitRequest request = RequestOf(unit, "unit");
    AddKey(request, "tilt", tilt, IsNumber, "a number");
    AddKey(request, "indoor_film", indoorFilm, IsText, "a str");
    AddKey(request, "conditions", conditions, IsDict, "a dict");
    const bool withDetail = FlagOf(detail, "detail");
    UnitAnswer answer;
    {
        py::gil_scoped_release unlocked;
        answer = EvaluateRequest(request, withDetail);
    }
    if (!answer.ok()) throw UnitError(answer.error);
    return ToPython(answer.result);
}

py::list EvaluateMany(py::handle units, py::handle jobs, py::handle detail) {
    if (PyUnicode_Check(units.ptr()) || PyDict_Check(units.ptr()) ||
        !py::isinstance<py::iterable>(units)) {
        WrongType("units", "an iterable of units (str or dict)", units);
    }
    const unsigned jobCount = JobsOf(jobs);
    const bool withDetail = FlagOf(detail, "detail");
    const py::list items(py::reinterpret_borrow<py::object>(units));
    const std::size_t count = items.size();
    // The helpers evaluate while this thread converts the units, then the answers; it gives the
    // interpreter's lock away only while it waits.
    UnitPipeline pipeline(count, withDetail, jobCount);
    for (std::size_t i = 0; i < count; ++i) {
        pipeline.Put(i, RequestOf(items[i], "units[" + std::to_string(i) + "]"));
    }
    py::list results(count);
    for (std::size_t i = 0; i < count; ++i) {
        UnitAnswer answer;
        if (pipeline.Ready(i)) {
            answer = pipeline.Take(i);
        } else {
            py::gil_scoped_release unlocked;
            answer = pipeline.Take(i);
        }
        if (answer.ok()) {
            results[i] = ToPython(answer.result);
        } else {
            py::dict refused;
            refused["error"] = answer.error;
            results[i] = std::move(refused);
        }
    }
    return results;
}

py::object ParseNotation(py::handle text) {
    if (!PyUnicode_Check(text.ptr())) WrongType("text", "a str", text);
    const UnitAnswer answer = NotationToLine(TextOf(text));
    if (!answer.ok()) throw UnitError(answer.error);
    return ToPython(answer.result);
}

std::string Notation(py::handle unit) {
    if (!PyDict_Check(unit.ptr())) WrongType("unit_dict", "a dict", unit);
    const UnitAnswer answer = LineToNotation(FromPython(unit, "unit_dict"));
    if (!answer.ok()) throw UnitError(answer.error);
    return answer.result.get<std::string>();
}

}  // namespace

PYBIND11_MODULE(tavrilo, m) {
    // Each docstring opens with the signature as Python users write it.
    py::options options;
    options.disable_function_signatures();
    m.doc() = R"(Centre-of-glazing U-values of insulating glass units.

The same engine as the tavrilo-calc command line and its batch: every result is the
same number, bit for bit, as tavrilo-calc --batch gives for the same unit.

>>> import tavrilo
>>> round(tavrilo.evaluate("6/16Ar90/6 --coat 2=0.04")["EN 673"], 2)
1.13
)";
    m.attr("__version__") = TAVRILO_VERSION;
    py::tuple standards(kStandardCount);
    for (int id = 0; id < kStandardCount; ++id) standards[id] = kStandardNames[id];
    m.attr("STANDARDS") = standards;

    py::register_exception<UnitError>(m, "UnitError", PyExc_ValueError);
    m.attr("UnitError").attr("__doc__") =
        "A unit that cannot be read or computed; the message is tavrilo-calc's.";

    m.def("evaluate", &Evaluate, py::arg("unit"), py::kw_only(), py::arg("tilt") = py::none(),
          py::arg("indoor_film") = py::none(), py::arg("conditions") = py::none(),
          py::arg("detail") = false,
          R"(evaluate(unit, *, tilt=None, indoor_film=None, conditions=None, detail=False) -> dict

Evaluates one unit by all six standards.

unit: the notation tavrilo-calc reads ("6/16Ar90/6 --coat 2=0.04"), or a dict in the
batch line's form ({"panes": [...], "gaps": [...], "emissivity": [...]}).
tilt, indoor_film, conditions: when not None, the batch line's keys of the same name,
in place of any the unit holds: tilt in degrees from horizontal (0 to 180, 90 is
vertical), indoor_film "standard" or "computed", conditions a dict with indoor_C,
outdoor_C, indoor_convective_W_m2K (a number or "computed"), outdoor_convective_W_m2K
and room_emissivity. None leaves what the unit or the standards say.
detail: also return what each result is made of, under "detail".

Returns the batch output line as a dict: a float per standard (None where a standard
has no value, with the reason under "notes"), "Custom" for own conditions, "labels",
"clipboard", and "detail" when asked for. It equals json.loads of the line
tavrilo-calc --batch writes for the unit.
Raises UnitError with tavrilo-calc's message when the unit cannot be read or computed,
and TypeError naming the argument that has the wrong type.

>>> result = tavrilo.evaluate({"panes": [6, 6],
...     "gaps": [{"width": 16, "gas": "argon", "fraction": 90}],
...     "emissivity": [0.837, 0.04, 0.837, 0.837]})
>>> result["labels"]
['K = 1.45', 'U = 1.13', 'U = 1.22', 'U = 1.45']
)");

    m.def("evaluate_many", &EvaluateMany, py::arg("units"), py::kw_only(),
          py::arg("jobs") = py::none(), py::arg("detail") = false,
          R"(evaluate_many(units, *, jobs=None, detail=False) -> list[dict]

Evaluates many units on several threads, as tavrilo-calc --batch does.

units: any iterable of units, each a notation str or a dict as evaluate() takes them.
jobs: the number of threads; None means one per core.
detail: also return what each result is made of, under "detail".

Returns a list in the order of the units: each unit's result dict as evaluate() gives
it, or {"error": message} in the place of a unit that cannot be read or computed, the
message being tavrilo-calc's. Raises TypeError for an item that is neither str nor dict.

>>> ["error" in r for r in tavrilo.evaluate_many(["6/12A/6", "6/12Q/6"], jobs=2)]
[False, True]
)");

    m.def("parse_notation", &ParseNotation, py::arg("text"),
          R"(parse_notation(text) -> dict

Reads a unit's notation into the batch line's form.

text: the notation as tavrilo-calc reads it, the layers from outdoors and any coatings.
Raises UnitError with tavrilo-calc's message when the notation cannot be read.

>>> tavrilo.parse_notation("6/12Ar/6 --coat 2=0.04")["gaps"]
[{'width': 12, 'gas': 'argon', 'fraction': 100}]
)");

    m.def("notation", &Notation, py::arg("unit_dict"),
          R"(notation(unit_dict) -> str

Writes the notation of a unit given in the batch line's form.

The notation reads back to the same unit: notation(parse_notation(text)) is the
shortest notation of the unit that text describes.
Raises UnitError with tavrilo-calc's message when the unit cannot be read.

>>> tavrilo.notation({"panes": [6, 6], "gaps": [{"width": 16, "gas": "argon"}],
...     "emissivity": [0.837, 0.04, 0.837, 0.837]})
'6/16Ar/6 --coat 2=0.04'
)");
}
