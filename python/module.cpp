// tavrilo._core, the compiled half of the Python package tavrilo: it turns Python values into
// the core's batch line and the core's output line into Python values, and evaluates with the
// interpreter's lock released. The public functions, their checks and their documents are in
// tavrilo/__init__.py.
#include <pybind11/pybind11.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "json_text_to_python.h"
#include "python_json.h"
#include "python_plain_json.h"
#include "text/batch/json_unit_line.h"
#include "unit_pipeline.h"
#include "unit_requests.h"
#include "vocabulary_constants.h"

namespace py = pybind11;

namespace {

// How long the engine runs, waited for or evaluated on the caller's thread, before Python's
// signal handlers get their turn, so that Ctrl-C stops a long call at once. While the caller
// evaluates, each turn takes the interpreter's lock, which another Python thread may hold for
// up to its switch interval (5 ms): rarely enough that this costs little even then.
constexpr std::chrono::milliseconds kSignalPollInterval{50};

// tavrilo.UnitError; a strong reference kept for the life of the process, never released, so
// that nothing touches it after the interpreter has ended.
PyObject* unitError = nullptr;

// A refusal's message as a str: the user's bytes in it that are not UTF-8 (a lone surrogate's)
// each as U+FFFD, as the batch's JSON writes them.
py::str MessageText(const std::string& message) {
    const py::object text = py::reinterpret_steal<py::object>(
        PyUnicode_DecodeUTF8(message.data(), static_cast<Py_ssize_t>(message.size()), "replace"));
    if (!text) throw py::error_already_set();
    return text;
}

// The whole message, also one holding a NUL, which a C string would cut short.
[[noreturn]] void RaiseUnitError(const std::string& message) {
    PyErr_SetObject(unitError, MessageText(message).ptr());
    throw py::error_already_set();
}

std::string TypeName(py::handle value) {
    return py::str(py::type::handle_of(value).attr("__name__"));
}

UnitRequest RequestOf(py::handle unit, const char* argument) {
    UnitRequest request;
    request.argument = argument;
    if (PyUnicode_Check(unit.ptr())) {
        request.notation = TextOf(unit);
    } else if (PyDict_Check(unit.ptr())) {
        try {
            request.line = FromPython(unit, argument);
        } catch (const LineRefusal& error) {
            request.refusal = error.what();
        }
    } else {
        throw py::type_error("argument '" + std::string(argument) +
                             "' must be a str (the notation) or a dict (the batch line's form), "
                             "not '" +
                             TypeName(unit) + "'");
    }
    return request;
}

// A unit to evaluate with the keyword arguments: a dict of the plain kind is read at once, at a
// fraction of the cost of nlohmann's tree, as ReadJsonUnit reads a plain line; any other unit,
// and any plain one that is refused, as RequestOf takes it, so that its errors are as ever.
UnitRequest KeyedRequestOf(py::handle unit, const char* argument, const py::dict& keywords,
                           PlainJsonDocument& document) {
    if (PyDict_Check(unit.ptr())) {
        if (const PlainJsonValue* line = PlainFromPython(unit, keywords, document)) {
            UnitRequest request;
            request.read = ReadPlainJsonUnit(*line);
            if (request.read) return request;
        }
    }
    return RequestOf(unit, argument);
}

// The keyword arguments given, each as the batch line's key of the same name.
nlohmann::json KeysOf(const py::dict& keywords) {
    nlohmann::json keys = nlohmann::json::object();
    for (const auto& [name, value] : keywords) {
        const std::string key = py::str(name);
        try {
            keys[key] = FromPython(value, key.c_str());
        } catch (const LineRefusal& error) {
            RaiseUnitError(error.what());
        }
    }
    return keys;
}

py::object ResultOf(const UnitAnswer& answer) {
    if (answer.wrongType) throw py::type_error(answer.text);
    if (answer.refused) RaiseUnitError(answer.text);
    return JsonTextToPython(answer.text);
}

py::object Evaluate(py::handle unit, const py::dict& keywords, bool detail) {
    PlainJsonDocument document;
    UnitRequest request = KeyedRequestOf(unit, "unit", keywords, document);
    const nlohmann::json keys = KeysOf(keywords);
    UnitAnswer answer;
    {
        py::gil_scoped_release unlocked;
        answer = EvaluateRequest(std::move(request), keys, detail);
    }
    return ResultOf(answer);
}

// The results of a stream of units as a Python iterator: it reads the units from a Python
// iterator a window ahead of the result it gives, in their order; a refused unit's result is
// {"error": message}.
class Stream {
public:
    Stream(py::iterator units, unsigned jobs, std::size_t window, const py::dict& keywords,
           bool detail)
        : units_(std::move(units)),
          keywords_(keywords),
          keys_(KeysOf(keywords)),
          pipeline_(std::make_unique<UnitPipeline>(
              jobs, (window + UnitPipeline::kBlockUnits - 1) / UnitPipeline::kBlockUnits, detail,
              [this] { return Interrupted(); })) {}

    py::object Next() {
        if (!pipeline_) throw py::stop_iteration();
        try {
            if (given_ == answers_.size()) {
                Fill();
                if (pipeline_->Pending() == 0) {
                    Close();
                    throw py::stop_iteration();
                }
                TakeBlock();
            }
            return ResultOrError(answers_[given_++]);
        } catch (const py::error_already_set&) {
            Close();  // Ctrl-C or a unit of the wrong type: the helpers stop at once
            throw;
        } catch (const py::builtin_exception&) {  // a unit that is not one
            Close();
            throw;
        }
    }

    // Stops the helpers (after the block each is on) and drops what was not taken.
    void Close() {
        if (!pipeline_) return;
        answers_ = {};
        given_ = 0;
        py::gil_scoped_release unlocked;
        pipeline_.reset();
    }

private:
    void Fill() {
        while (!exhausted_ && pipeline_->Pending() < pipeline_->Window()) {
            std::vector<UnitRequest> requests = NextRequests();
            if (requests.empty()) return;
            // The units' trees are read here, where they were made, and without the
            // interpreter's lock, which no Python object needs while they are read; a plain
            // dict was read already, under the lock, as its document views into its strings.
            py::gil_scoped_release unlocked;
            std::vector<ReadRequest> block;
            block.reserve(requests.size());
            for (UnitRequest& request : requests) {
                block.push_back(ReadUnitRequest(std::move(request), keys_));
            }
            pipeline_->Put(std::move(block));
        }
    }

    // Up to a block of units from the iterator, as the core's requests.
    std::vector<UnitRequest> NextRequests() {
        std::vector<UnitRequest> requests;
        requests.reserve(UnitPipeline::kBlockUnits);
        while (requests.size() < UnitPipeline::kBlockUnits) {
            PyObject* unit = PyIter_Next(units_.ptr());
            if (unit == nullptr) {
                if (PyErr_Occurred()) throw py::error_already_set();
                exhausted_ = true;
                break;
            }
            const py::object owned = py::reinterpret_steal<py::object>(unit);
            const std::string argument = "units[" + std::to_string(read_++) + "]";
            requests.push_back(KeyedRequestOf(owned, argument.c_str(), keywords_, document_));
        }
        return requests;
    }

    void TakeBlock() {
        for (;;) {
            std::optional<std::vector<UnitAnswer>> answers;
            {
                py::gil_scoped_release unlocked;
                answers = pipeline_->Take(kSignalPollInterval);
            }
            if (interruption_) {
                PyErr_Restore(interruption_.release().ptr(), interruptionValue_.release().ptr(),
                              interruptionTrace_.release().ptr());
                throw py::error_already_set();
            }
            // Also between blocks: the caller may have evaluated many units itself.
            if (PyErr_CheckSignals() != 0) throw py::error_already_set();
            if (answers) {
                answers_ = std::move(*answers);
                given_ = 0;
                return;
            }
        }
    }

    // Asked by the core, on the caller's thread without the interpreter's lock, while the caller
    // evaluates a block itself: the signal handlers run every kSignalPollInterval, and what one
    // raises is kept for TakeBlock to raise.
    bool Interrupted() {
        const auto now = std::chrono::steady_clock::now();
        if (now < nextSignalPoll_) return false;
        nextSignalPoll_ = now + kSignalPollInterval;
        const py::gil_scoped_acquire locked;
        if (PyErr_CheckSignals() == 0) return false;
        PyObject* type = nullptr;
        PyObject* value = nullptr;
        PyObject* trace = nullptr;
        PyErr_Fetch(&type, &value, &trace);
        interruption_ = py::reinterpret_steal<py::object>(type);
        interruptionValue_ = py::reinterpret_steal<py::object>(value);
        interruptionTrace_ = py::reinterpret_steal<py::object>(trace);
        return true;
    }

    static py::object ResultOrError(const UnitAnswer& answer) {
        if (answer.wrongType) throw py::type_error(answer.text);
        if (!answer.refused) return JsonTextToPython(answer.text);
        py::dict refused;
        refused["error"] = MessageText(answer.text);
        return refused;
    }

    py::iterator units_;
    const py::dict keywords_;
    const nlohmann::json keys_;
    PlainJsonDocument document_;  // each unit's in turn
    std::chrono::steady_clock::time_point nextSignalPoll_;
    // What a signal handler raised while the caller evaluated; none before.
    py::object interruption_, interruptionValue_, interruptionTrace_;
    std::unique_ptr<UnitPipeline> pipeline_;  // none once closed
    std::vector<UnitAnswer> answers_;         // the block taken last, given up to given_
    std::size_t given_ = 0;
    std::size_t read_ = 0;
    bool exhausted_ = false;
};

py::object ParseNotation(py::handle text) {
    const UnitAnswer answer = NotationToLine(TextOf(text));
    return ResultOf(answer);
}

py::str Notation(py::handle unit) {
    const UnitRequest request = RequestOf(unit, "unit_dict");
    const UnitAnswer answer = LineToNotation(request.line, request.argument);
    if (answer.wrongType) throw py::type_error(answer.text);
    if (answer.refused) RaiseUnitError(answer.text);
    return answer.text;
}

}  // namespace

PYBIND11_MODULE(_core, m) {
    m.doc() = "The compiled core of tavrilo; use the functions of tavrilo itself.";
    m.attr("VERSION") = TAVRILO_VERSION;
    AddVocabulary(m);

    unitError = PyErr_NewException("tavrilo.UnitError", PyExc_ValueError, nullptr);
    if (unitError == nullptr) throw py::error_already_set();
    m.attr("UnitError") = py::reinterpret_borrow<py::object>(unitError);

    m.def("evaluate", &Evaluate, py::arg("unit"), py::arg("keys"), py::arg("detail"));
    m.def("parse_notation", &ParseNotation, py::arg("text"));
    m.def("notation", &Notation, py::arg("unit_dict"));
    // The reader of the core's output lines on any text, for the tests to hold against
    // json.loads on what the core writes rarely or not yet.
    m.def(
        "json_loads", [](const std::string& text) { return JsonTextToPython(text); },
        py::arg("text"));
    py::class_<Stream>(m, "Stream")
        .def(py::init<py::iterator, unsigned, std::size_t, const py::dict&, bool>(),
             py::arg("units"), py::arg("jobs"), py::arg("window"), py::arg("keys"),
             py::arg("detail"))
        .def("__iter__", [](py::object self) { return self; })
        .def("__next__", &Stream::Next)
        .def("close", &Stream::Close);
}
