/*
 * Turns JSON text into Python objects in one forward pass, with no tree in between. Value chooses
 * by the first character and recurses through Object and Array, and each step starts at at_ and
 * leaves it just past what it read. Malformed text throws std::logic_error, while a failed Python
 * call throws the Python error. Keys go through a table shared by all calls, so the caller must
 * hold the GIL for that as well as for the Python calls.
 */
#include "json_text_to_python.h"

#include <charconv>
#include <stdexcept>
#include <string>
#include <system_error>
#include <unordered_map>

#include "text/numbers/number_parse.h"

namespace py = pybind11;

namespace {

// A new reference from the C API, or the Python error it raised.
py::object Made(PyObject* made) {
    if (made == nullptr) throw py::error_already_set();
    // The call already handed over its reference, so it is stolen; borrowing would add a count
    // that nothing drops.
    return py::reinterpret_steal<py::object>(made);
}

// Together with std::equal_to<>, is_transparent lets find take a string_view without building a
// std::string for each lookup.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
        return std::hash<std::string_view>{}(text);
    }
};

// The core's output has a few dozen keys: each is made once, interned, and shared by every
// result after, which saves making and hashing them again for each result.
py::object KeyOf(std::string_view name) {
    // Each entry owns one reference through a raw pointer. A static py::object would drop its
    // reference at program exit, possibly after the interpreter has ended.
    static std::unordered_map<std::string, PyObject*, TextHash, std::equal_to<>>
        made;  // never released
    constexpr std::size_t kMaxKeys = 512;
    const auto known = made.find(name);
    if (known != made.end()) return py::reinterpret_borrow<py::object>(known->second);
    py::object key =
        Made(PyUnicode_DecodeUTF8(name.data(), static_cast<Py_ssize_t>(name.size()), "strict"));
    // Entries stay for good, so the cap bounds the table. Past it, a new name still gives a
    // correct key, only made afresh each time.
    if (made.size() >= kMaxKeys) return key;
    // Interning may swap the pointer for an equal string that already exists, so the reference is
    // released from key first and only the updated pointer is used afterwards.
    PyObject* interned = key.release().ptr();
    PyUnicode_InternInPlace(&interned);
    made.emplace(name, interned);
    return py::reinterpret_borrow<py::object>(interned);
}

// Reads the text in one pass straight into Python objects. Hand-written rather than a general
// parser's events: on results of a few hundred bytes those cost as much as the objects made.
class Reader {
public:
    // Keeps pointers into the text, not a copy, so the text must outlive the reader.
    explicit Reader(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {}

    py::object Document() {
        py::object value = Value();
        SkipSpace();
        if (at_ != end_) Fail("text after the value");
        return value;
    }

private:
    [[noreturn]] static void Fail(const char* what) {
        throw std::logic_error(std::string("the core wrote JSON that does not read back: ") + what);
    }

    void SkipSpace() {
        while (at_ != end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) {
            ++at_;
        }
    }

    // Whether the next character after any space is `c`, which is then passed.
    bool Next(char c) {
        // The space stays skipped even when the answer is no, which is harmless between tokens but
        // would lose characters inside a string.
        SkipSpace();
        if (at_ == end_ || *at_ != c) return false;
        ++at_;
        return true;
    }

    void Expect(char c, const char* what) {
        if (!Next(c)) Fail(what);
    }

    py::object Value() {
        SkipSpace();
        if (at_ == end_) Fail("a value is missing");
        switch (*at_) {
            case '{':
                return Object();
            case '[':
                return Array();
            case '"': {
                const std::string_view text = Text();
                return Made(PyUnicode_DecodeUTF8(text.data(), static_cast<Py_ssize_t>(text.size()),
                                                 "strict"));
            }
            case 't':
                return Word("true", Py_True);
            case 'f':
                return Word("false", Py_False);
            case 'n':
                return Word("null", Py_None);
            default:
                // Any other character lands here too, and Number refuses it because it finds no
                // digit.
                return Number();
        }
    }

    py::object Object() {
        ++at_;
        py::object object = Made(PyDict_New());
        if (Next('}')) return object;
        do {
            SkipSpace();
            // Also reached after a comma, so a trailing comma as in {"a":1,} is refused here.
            if (at_ == end_ || *at_ != '"') Fail("a key is missing");
            // The key becomes a Python object before the value is read: Text may return a view of
            // buffer_, which an escaped string in the value would overwrite.
            const py::object key = KeyOf(Text());
            Expect(':', "a colon is missing");
            const py::object value = Value();
            // The dict takes its own references, so key and value still drop theirs. A repeated
            // key keeps the last value.
            if (PyDict_SetItem(object.ptr(), key.ptr(), value.ptr()) != 0) {
                throw py::error_already_set();
            }
        } while (Next(','));
        Expect('}', "an object does not end");
        return object;
    }

    py::object Array() {
        ++at_;
        py::object array = Made(PyList_New(0));
        if (Next(']')) return array;
        do {
            const py::object item = Value();
            // PyList_Append adds its own reference, unlike PyList_SetItem, which would steal the
            // one item holds.
            if (PyList_Append(array.ptr(), item.ptr()) != 0) throw py::error_already_set();
        } while (Next(','));
        Expect(']', "an array does not end");
        return array;
    }

    py::object Word(std::string_view word, PyObject* value) {
        // The length is checked first so that the view cannot reach past the end of the text.
        if (static_cast<std::size_t>(end_ - at_) < word.size() ||
            std::string_view(at_, word.size()) != word) {
            Fail("an unknown word");
        }
        at_ += word.size();
        return py::reinterpret_borrow<py::object>(value);
    }

    // The string that starts at at_, as UTF-8: the text itself when it holds no escape, else
    // the string unescaped into buffer_.
    std::string_view Text() {
        const char* start = ++at_;
        while (at_ != end_ && *at_ != '"' && *at_ != '\\') ++at_;
        // The length uses at_ before the increment, which then passes the closing quote: for "ab"
        // it is 2.
        if (at_ != end_ && *at_ == '"') return {start, static_cast<std::size_t>(at_++ - start)};
        // Starts with the characters before the first escape and drops what an earlier string
        // left. Text that ends without a quote also comes here and fails in the loop.
        buffer_.assign(start, at_);
        for (;;) {
            if (at_ == end_) Fail("a string does not end");
            const char c = *at_++;
            if (c == '"') return buffer_;
            if (c == '\\') {
                Escape();
            } else {
                buffer_ += c;
            }
        }
    }

    void Escape() {
        if (at_ == end_) Fail("a string does not end");
        switch (const char c = *at_++) {
            case '"':
            case '\\':
            case '/':
                buffer_ += c;
                return;
            case 'b':
                buffer_ += '\b';
                return;
            case 'f':
                buffer_ += '\f';
                return;
            case 'n':
                buffer_ += '\n';
                return;
            case 'r':
                buffer_ += '\r';
                return;
            case 't':
                buffer_ += '\t';
                return;
            case 'u':
                AppendUtf8(CodePoint());
                return;
            default:
                Fail("an unknown escape");
        }
    }

    // The character of a \u escape, both halves of a surrogate pair read.
    char32_t CodePoint() {
        const char32_t unit = Hex4();
        if (unit >= 0xDC00 && unit < 0xE000) Fail("a lone surrogate");
        // Low surrogates were refused above, so a unit from 0xDC00 up is really 0xE000 or more and
        // stands alone, as does one below 0xD800.
        if (unit < 0xD800 || unit >= 0xDC00) return unit;
        if (end_ - at_ < 2 || at_[0] != '\\' || at_[1] != 'u') Fail("a lone surrogate");
        at_ += 2;
        const char32_t low = Hex4();
        if (low < 0xDC00 || low >= 0xE000) Fail("a lone surrogate");
        // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
        return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
    }

    char32_t Hex4() {
        unsigned value = 0;
        if (end_ - at_ < 4) Fail("a short \\u escape");
        const auto [past, error] = std::from_chars(at_, at_ + 4, value, 16);
        // from_chars stops quietly at the first character that is not a hex digit, so 00G1 would
        // pass as 0 without the check on past.
        if (error != std::errc() || past != at_ + 4) Fail("a malformed \\u escape");
        at_ += 4;
        return value;
    }

    // The limits are the largest values that fit in 7, 11 and 16 bits, plus one. The first byte
    // tells the length and each later one carries six bits: 0xE9 becomes C3 A9, and 0x1F600
    // becomes F0 9F 98 80.
    void AppendUtf8(char32_t code) {
        const auto byte = [this](char32_t bits) { buffer_ += static_cast<char>(bits); };
        if (code < 0x80) {
            byte(code);
        } else if (code < 0x800) {
            byte(0xC0 | (code >> 6));
            byte(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            byte(0xE0 | (code >> 12));
            byte(0x80 | ((code >> 6) & 0x3F));
            byte(0x80 | (code & 0x3F));
        } else {
            byte(0xF0 | (code >> 18));
            byte(0x80 | ((code >> 12) & 0x3F));
            byte(0x80 | ((code >> 6) & 0x3F));
            byte(0x80 | (code & 0x3F));
        }
    }

    // Written as an integer: an int, of any size; otherwise the float nearest to it, as
    // json.loads reads them.
    py::object Number() {
        const char* start = at_;
        if (*at_ == '-') ++at_;
        const char* digits = at_;
        while (at_ != end_ && IsDigit(*at_)) ++at_;
        // Refuses a lone minus sign and leading zeros as in 01, while 0 and -0 pass.
        if (at_ == digits || (*digits == '0' && at_ - digits > 1)) Fail("a malformed number");
        bool integer = true;
        if (at_ != end_ && *at_ == '.') {
            integer = false;
            ++at_;
            SkipDigits();
        }
        if (at_ != end_ && (*at_ == 'e' || *at_ == 'E')) {
            integer = false;
            ++at_;
            if (at_ != end_ && (*at_ == '+' || *at_ == '-')) ++at_;
            SkipDigits();
        }
        if (integer) {
            long long value = 0;
            // Fails only when the value does not fit a long long, since the digits are already
            // checked. Python then converts the text itself, from a copy because it needs a
            // terminating NUL.
            if (std::from_chars(start, at_, value).ec == std::errc()) {
                return Made(PyLong_FromLongLong(value));
            }
            return Made(PyLong_FromString(std::string(start, at_).c_str(), nullptr, 10));
        }
        double value = 0.0;
        // A value beyond the range of double, such as 1e999, is refused instead of becoming
        // infinity.
        if (std::from_chars(start, at_, value).ec != std::errc()) Fail("a number out of range");
        return Made(PyFloat_FromDouble(value));
    }

    // One digit or more.
    void SkipDigits() {
        const char* first = at_;
        while (at_ != end_ && IsDigit(*at_)) ++at_;
        // Refuses 1. and 1e+, where digits must follow.
        if (at_ == first) Fail("a malformed number");
    }

    const char* at_;
    const char* const end_;
    std::string buffer_;  // a string with escapes, unescaped
};

}  // namespace

py::object JsonTextToPython(std::string_view text) {
    // The result holds no view of the text, which may go away once this returns.
    return Reader(text).Document();
}
