/*
 * Reads a unit from a line of JSON and writes one back as such a line. Reading tries a quick plain
 * parser first and falls back to nlohmann's, whose events pass through a reader that also catches
 * repeated keys. One template walks either kind of document, checks its shape, fills a description
 * and stops at the first refusal; BuildUnit then makes the unit from it. Values already parsed
 * elsewhere enter at the walk, with messages worded for Python. The writer uses the keys that the
 * walk looks for, so a key changed on one side has to change on the other.
 */
#include "text/batch/json_unit_line.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "model/vocabulary.h"
#include "text/batch/plain_json.h"
#include "text/checks/quoted_text.h"
#include "text/notation/pane_notation.h"
#include "text/numbers/shortest_number.h"

namespace {

using nlohmann::json;

// In bytes of the value as JSON, its quotation marks included; the dots that mark a cut come on
// top.
constexpr std::size_t kQuotedValueLimit = 40;

// The conditions accept this word in place of an indoor coefficient. Taking it from the names of
// the indoor film keeps reader and writer on the same spelling.
constexpr std::string_view kComputedCoefficient =
    kIndoorFilmNames[static_cast<std::size_t>(IndoorFilm::Computed)];

// Compares exactly, so a key in other capitals is unknown.
template <std::size_t N>
bool Among(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// This only lets a key through. A new row in either table is accepted from then on, but has no
// effect until Read, Position or Solar looks for it.
bool IsLineKey(std::string_view name) {
    const auto named = [name](const LineKey& key) { return key.name == name; };
    return std::any_of(kUnitKeys.begin(), kUnitKeys.end(), named) ||
           std::any_of(kOptionKeys.begin(), kOptionKeys.end(), named);
}

// "air, argon, krypton, xenon, sf6": every gas a line may name.
std::string GasNameList() {
    std::string list;
    for (const GasWords& gas : kGasWords) {
        list += std::string(list.empty() ? "" : ", ") + std::string(gas.name);
    }
    return list;
}

// The lambda takes an unsigned char because std::tolower is undefined for the negative values a
// plain char may hold.
std::string Lowered(std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

// nlohmann reports a number beyond the range of a double as this out_of_range error.
constexpr int kNumberOverflowId = 406;

// The offending value as the user wrote it, shortened so that an error line stays short.
// Arrays and objects are named, not printed: they may nest deeper than printing could recurse.
std::string Quoted(const json& value) {
    if (value.is_array()) return "an array";
    if (value.is_object()) return "an object";
    // Only a line built from another language's values holds these; named as Python does.
    if (value.is_number_float() && !std::isfinite(value.get<double>())) {
        // Named by hand because the library's dump writes null for a number that is not finite.
        const double number = value.get<double>();
        return std::isnan(number) ? "nan" : number > 0 ? "inf" : "-inf";
    }
    // Bytes that are not UTF-8, which only a line built from another language's values holds
    // (nlohmann's reader refuses them), each as U+FFFD.
    std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
    // A text of 60 plain letters is 62 bytes with its quotation marks. It is cut to at most 40,
    // which keeps the opening mark and loses the closing one, before the dots are added.
    if (text.size() <= kQuotedValueLimit) return text;
    return std::string(WholeCharactersPrefix(text, kQuotedValueLimit)) + "...";
}

// nlohmann's messages start with "[json.exception.<kind>.<id>] "; users need only the rest.
std::string WithoutExceptionTag(const char* message) {
    // The search is for the first "] ", which ends the tag; a message without one is given whole.
    const std::string_view text(message);
    const std::size_t tagEnd = text.find("] ");
    return std::string(tagEnd == std::string_view::npos ? text : text.substr(tagEnd + 2));
}

// For 1e999 the library reports an overflow with '1e999' at the end of its message, and the user
// reads "not a finite number: '1e999' is too large for a double". Any other error keeps the
// library's words after "not valid JSON: ".
std::string ParseErrorReason(const json::exception& error) {
    const std::string message = WithoutExceptionTag(error.what());
    if (error.id != kNumberOverflowId) return "not valid JSON: " + message;
    // The message ends with the number in quotes.
    const std::size_t quote = message.find('\'');
    return "not a finite number: " +
           (quote == std::string::npos ? message : message.substr(quote)) +
           " is too large for a double";
}

// Capitals do not matter, so "Argon" is found, but the symbol "Ar" is not a name here. `gas` is
// left alone when nothing matches.
bool GasNamed(std::string_view text, int& gas) {
    const std::string name = Lowered(text);
    for (const GasWords& words : kGasWords) {
        if (name == words.name) {
            gas = words.kind;
            return true;
        }
    }
    return false;
}

// Only null, true and false differ from the JSON wording; texts keep their double quotation marks.
std::string QuotedAsPython(const json& value) {
    if (value.is_null()) return "None";
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    return Quoted(value);
}

// Going through a JSON value gives a key the same escapes and the same length limit as a quoted
// value.
std::string QuotedKey(std::string_view key) {
    return Quoted(json(key));
}

}  // namespace

// A gas repeated in a blend gets its own wording. With "gaps[1].gas" and "argon", the digits
// between the two fixed parts give index 1 and GasNamed gives the gas. Any other place takes the
// general form: "window" and "bar_mm" give window: "bar_mm" is named twice.
std::string NamedTwiceText(std::string_view object, std::string_view key) {
    constexpr std::string_view kGaps = "gaps[";
    constexpr std::string_view kBlend = "].gas";
    int gas = 0;
    std::size_t index = 0;
    if (object.starts_with(kGaps) && object.ends_with(kBlend) && GasNamed(key, gas)) {
        // The two fixed parts cannot overlap, since "]" does not occur in the first, so the length
        // left for the digits cannot fall below zero.
        const std::string_view digits =
            object.substr(kGaps.size(), object.size() - kGaps.size() - kBlend.size());
        const auto [end, fault] =
            std::from_chars(digits.data(), digits.data() + digits.size(), index);
        // The digits must be used up to the last one; an empty or mixed text between the brackets
        // falls through to the general wording.
        if (fault == std::errc() && end == digits.data() + digits.size()) {
            return GasNamedTwiceText(index, gas);
        }
    }
    return (object.empty() ? std::string() : std::string(object) + ": ") + QuotedKey(key) +
           " is named twice";
}

namespace {

// Builds the document as json::parse does, but keeps the parser's error as a reason instead of
// raising it, so that reading works where C++ exceptions do not; and refuses a key given twice
// in one object, of which nlohmann would silently keep the last.
class DocumentReader : public nlohmann::detail::json_sax_dom_parser<json> {
    using Builder = nlohmann::detail::json_sax_dom_parser<json>;

public:
    // The false tells the builder not to throw.
    explicit DocumentReader(json& document) : Builder(document, false) {}

    // This and the following methods hide the builder's own of the same names. sax_parse is a
    // template and calls them on a DocumentReader, so no virtual call is needed; handing it the
    // base class instead would skip the checks. Every value is counted by Element before the
    // builder stores it.
    bool null() {
        Element();
        return Builder::null();
    }
    bool boolean(bool value) {
        Element();
        return Builder::boolean(value);
    }
    bool number_integer(json::number_integer_t value) {
        Element();
        return Builder::number_integer(value);
    }
    bool number_unsigned(json::number_unsigned_t value) {
        Element();
        return Builder::number_unsigned(value);
    }
    bool number_float(json::number_float_t value, const std::string& text) {
        Element();
        return Builder::number_float(value, text);
    }
    bool string(std::string& value) {
        Element();
        return Builder::string(value);
    }
    bool binary(json::binary_t& value) {
        Element();
        return Builder::binary(value);
    }
    bool start_object(std::size_t size) {
        // Counted before the push, so that the new object is an element of the container around it
        // and not of itself. start_array keeps the same order.
        Element();
        open_.push_back({true, 0, {}, {}});
        return Builder::start_object(size);
    }
    bool key(std::string& name) {
        Container& object = open_.back();
        // insert reports false for a name already in the set. The reason is set before returning
        // false, which ends the parse, and the builder never sees the second key.
        if (!object.keys.insert(name).second) {
            reason = NamedTwiceText(PathText(), name);
            return false;
        }
        // Kept for PathText, which needs it once a container inside this member is open.
        object.key = name;
        return Builder::key(name);
    }
    bool end_object() {
        open_.pop_back();
        return Builder::end_object();
    }
    bool start_array(std::size_t size) {
        Element();
        open_.push_back({false, 0, {}, {}});
        return Builder::start_array(size);
    }
    bool end_array() {
        open_.pop_back();
        return Builder::end_array();
    }

    // Called by the parser for malformed text and for numbers too large. Returning false makes
    // sax_parse return false, and the reason is then the only trace of the error.
    bool parse_error(std::size_t /*position*/, const std::string& /*lastToken*/,
                     const json::exception& error) {
        reason = ParseErrorReason(error);
        return false;
    }

    // Set by key() or parse_error() just before they return false; it means something only after a
    // failed parse.
    std::string reason;

private:
    // An object or array not yet closed, and where the parser is in it.
    struct Container {
        bool object;
        std::size_t elements;        // of an array, read so far
        std::string key;             // of an object, the member being read
        std::set<std::string> keys;  // of an object, every one read so far
    };

    // Members of an object are placed by their key, so only arrays count.
    void Element() {
        if (!open_.empty() && !open_.back().object) ++open_.back().elements;
    }

    // The innermost open object's place as messages name it: "gaps[1].gas", or "" for the line.
    std::string PathText() const {
        // The innermost container is left out, since its own key does not belong to its place. For
        // an argon repeated in the second gap, the open ones are the line at "gaps", an array with
        // 2 elements begun, a gap at "gas" and the blend, which gives "gaps" + "[1]" + ".gas".
        std::string text;
        for (std::size_t i = 0; i + 1 < open_.size(); ++i) {
            const Container& container = open_[i];
            if (!container.object) {
                // The count already includes the element being read, hence the 1 taken off.
                text += "[" + std::to_string(container.elements - 1) + "]";
            } else {
                text += (text.empty() ? "" : ".") + container.key;
            }
        }
        return text;
    }

    // Outermost first. The start events push and the end events pop, so back() is the container
    // the parser is in.
    std::vector<Container> open_;
};

// Where a value sits in the line as the messages name it, such as "gaps[1].gas.argon". Written
// out only for a refusal, so that a line that reads builds no texts; each path points at its
// parent, which outlives it.
class FieldPath {
public:
    FieldPath() = default;  // the line itself
    // Both the parent and the characters of `member` are borrowed. A path made inside a call's
    // arguments lives until that call returns, which is enough for the messages built in it; it
    // must not be stored.
    FieldPath(const FieldPath& object, std::string_view member)
        : parent_(&object), member_(member) {}
    FieldPath(const FieldPath& array, std::size_t index)
        : parent_(&array), index_(index), indexed_(true) {}

    // Recurses up to the line itself, whose text is empty, and appends on the way back. No dot is
    // put before the first name, nor before an index.
    std::string Text() const {
        if (parent_ == nullptr) return {};
        std::string text = parent_->Text();
        if (indexed_) return text + "[" + std::to_string(index_) + "]";
        if (!text.empty()) text += '.';
        return text + std::string(member_);
    }

    // How a message about a field of this object starts: nothing for the line's own fields.
    std::string Where() const { return parent_ == nullptr ? std::string() : Text() + ": "; }

private:
    // Null marks the line itself.
    const FieldPath* parent_ = nullptr;
    std::string_view member_;
    std::size_t index_ = 0;
    // Tells element 0 of an array from a named member, as index_ is 0 for both.
    bool indexed_ = false;
};

// What the reader needs beyond the accessors that both kinds of document share.
double NumberOf(const json& value) {
    // From here on come pairs of overloads, one for each kind of document, so that
    // DescriptionReader can be written once. A new accessor needs both, or the template will not
    // compile for one of them.
    return value.get<double>();
}
double NumberOf(const PlainJsonValue& value) {
    return value.number();
}
std::string_view TextOf(const json& value) {
    // get_ref avoids a copy; the view holds as long as the document does.
    return value.get_ref<const std::string&>();
}
std::string_view TextOf(const PlainJsonValue& value) {
    return value.text();
}
// A plain document holds neither: a line with true, false or null is read by nlohmann.
bool IsBoolean(const json& value) {
    return value.is_boolean();
}
bool IsBoolean(const PlainJsonValue& /*value*/) {
    return false;
}
bool BooleanOf(const json& value) {
    return value.get<bool>();
}
bool BooleanOf(const PlainJsonValue& /*value*/) {
    return false;
}
bool IsNull(const json& value) {
    return value.is_null();
}
bool IsNull(const PlainJsonValue& /*value*/) {
    return false;
}
// Null means that the key is absent. A key that is there with the value null gives a pointer to
// that value, so it is not treated as left out.
const json* Find(const json& object, std::string_view name) {
    const auto it = object.find(name);
    return it == object.end() ? nullptr : &*it;
}
const PlainJsonValue* Find(const PlainJsonValue& object, std::string_view name) {
    return object.Find(name);
}
// A plain line that is refused is read again by nlohmann, and that refusal, quoting values as
// nlohmann writes them, is the one shown.
std::string Quoted(const PlainJsonValue& /*value*/) {
    return {};
}

// Reads the description field by field from a line parsed into a Document, nlohmann's or a plain
// one; the first refusal is kept in `error` and every later step is skipped.
template <class Document>
class DescriptionReader {
public:
    // Fields are read in a fixed order, panes, gaps, emissivity and then the optional keys, which
    // decides the refusal shown when several are wrong. The description comes back half filled
    // after a refusal, so the caller must look at `error` before using it. The lengths of the
    // three lists are not compared here.
    UnitDescription Read(const Document& line, const PositionAndConditions& defaults) {
        UnitDescription description;
        // The defaults go in first and Position overwrites what the line names.
        description.position = defaults;
        if (!line.is_object()) {
            Refuse("a line must be a JSON object");
            return description;
        }
        const FieldPath root;
        // Unknown keys are looked for before absent ones, so a misspelt "pane" is reported as
        // unknown rather than as a missing "panes".
        if (!KnownFieldsOnly(line, IsLineKey, root)) {
            return description;
        }
        const Document* panes = ArrayField(line, "panes");
        if (panes == nullptr) return description;
        const FieldPath panesPath(root, "panes");
        // Sized up front so that each pane is read straight into its place.
        description.panes.resize(panes->size());
        for (std::size_t p = 0; p < panes->size(); ++p) {
            if (!Pane((*panes)[p], FieldPath(panesPath, p), description.panes[p])) {
                return description;
            }
        }
        const Document* gaps = ArrayField(line, "gaps");
        if (gaps == nullptr) return description;
        const FieldPath gapsPath(root, "gaps");
        description.gasSpaces.resize(gaps->size());
        for (std::size_t k = 0; k < gaps->size(); ++k) {
            if (!GasSpace((*gaps)[k], FieldPath(gapsPath, k), description.gasSpaces[k])) {
                return description;
            }
        }
        const Document* emissivity = ArrayField(line, "emissivity");
        if (emissivity == nullptr ||
            !Numbers(*emissivity, FieldPath(root, "emissivity"), description.surfaceEmissivity)) {
            return description;
        }
        // The returned bool is not needed, as a refusal is already in `error`.
        Position(line, root, description.position);
        return description;
    }

    // Empty as long as nothing was refused.
    std::string error;
    // The line was built from Python's values rather than read from a text, so that values are
    // named as Python writes them.
    bool builtFromPython = false;
    // Of such a line, the field refused for holding a text where a number belongs.
    std::string textForNumberAt;

private:
    // The test is made at compile time because QuotedAsPython takes nlohmann's values only; a
    // plain value could not be passed to it.
    std::string Shown(const Document& value) const {
        if constexpr (std::is_same_v<Document, json>) {
            if (builtFromPython) return QuotedAsPython(value);
        }
        return Quoted(value);
    }

    // Returns false so that a step can refuse and stop in one statement: each step returns true to
    // go on, and its caller passes a false straight up. This is what keeps the first reason from
    // being overwritten.
    bool Refuse(std::string reason) {
        error = std::move(reason);
        return false;
    }

    // Every key of `object` one that `isKnown`.
    template <class Known>
    bool KnownFieldsOnly(const Document& object, const Known& isKnown, const FieldPath& path) {
        for (const auto& item : object.items()) {
            if (!isKnown(item.key())) {
                return Refuse(path.Where() + "unknown field " + QuotedKey(item.key()));
            }
        }
        return true;
    }

    // Records the refusal itself, so a caller that gets null only has to return.
    const Document* Field(const Document& object, const FieldPath& path, const char* name) {
        const Document* field = Find(object, name);
        if (field == nullptr) Refuse(path.Where() + "missing field \"" + name + "\"");
        return field;
    }

    // For the line's own lists, whose messages carry no path before the name.
    const Document* ArrayField(const Document& line, const char* name) {
        const Document* value = Field(line, FieldPath(), name);
        if (value != nullptr && !value->is_array()) {
            Refuse("\"" + std::string(name) + "\" must be an array");
            return nullptr;
        }
        return value;
    }

    // Checks the kind and that the value is finite, not its range. `number` keeps what it held
    // when the value is refused. A boolean is not a number to nlohmann, so true is refused rather
    // than read as 1.
    bool Number(const Document& value, const FieldPath& path, double& number) {
        // Noted in addition to the refusal, so that a caller from Python can tell a text in a
        // number's place from other refusals.
        if (builtFromPython && value.is_string()) textForNumberAt = path.Text();
        if (!value.is_number() || !std::isfinite(NumberOf(value))) {
            return Refuse(path.Text() + " is not a finite number: " + Shown(value));
        }
        number = NumberOf(value);
        return true;
    }

    // The object's member `name`, which it must have, as a number.
    bool Required(const Document& object, const FieldPath& path, const char* name, double& number) {
        // Field words the refusal for an absent key and Number the one for a wrong value.
        const Document* field = Field(object, path, name);
        return field != nullptr && Number(*field, FieldPath(path, name), number);
    }

    // Any length is taken, an empty array too.
    bool Numbers(const Document& array, const FieldPath& path, std::vector<double>& numbers) {
        numbers.resize(array.size());
        for (std::size_t i = 0; i < array.size(); ++i) {
            if (!Number(array[i], FieldPath(path, i), numbers[i])) return false;
        }
        return true;
    }

    // A number is glass of that many mm; a string is a pane's notation, glass or a laminate.
    bool Pane(const Document& value, const FieldPath& path, PaneDescription& pane) {
        // The number 6 becomes a pane with a single ply of glass, 6 mm thick.
        if (value.is_number()) {
            double mm = 0.0;
            if (!Number(value, path, mm)) return false;
            pane.plies = {PlyDescription{kGlassPly, mm}};
            return true;
        }
        if (value.is_string()) {
            // A text that cannot be read as a pane falls through to the same refusal as a value of
            // the wrong kind.
            if (std::optional<PaneDescription> read = ReadPaneText(TextOf(value))) {
                pane = std::move(*read);
                return true;
            }
        }
        return Refuse(
            path.Text() +
            " is not a thickness in mm or a laminate such as \"6+1.52PVB+6\": " + Shown(value));
    }

    bool RefuseGas(const FieldPath& path, const std::string& quoted) {
        return Refuse(path.Text() + " must be one of " + GasNameList() + ", got " + quoted);
    }

    // An unknown name and a value that is no text get the same message, which lists the accepted
    // names.
    bool Gas(const Document& value, const FieldPath& path, int& gas) {
        if (value.is_string() && GasNamed(TextOf(value), gas)) return true;
        return RefuseGas(path, Shown(value));
    }

    // {"argon": 60, "krypton": 30}: each named gas with its percentage, the rest air.
    bool Blend(const Document& value, const FieldPath& path, std::vector<GasShare>& gases) {
        // A gas space starts with one share, the one a single gas is read into; left in place it
        // would count as part of the blend.
        gases.clear();
        for (const auto& item : value.items()) {
            GasShare share;
            if (!GasNamed(item.key(), share.gas)) return RefuseGas(path, QuotedKey(item.key()));
            if (!Number(item.value(), FieldPath(path, item.key()), share.percent)) return false;
            // Air may not be given a share of its own: with argon at 60 and krypton at 30, the
            // list holds those two and air is the 10 left over. The sum is not tested here.
            if (share.gas == Air) {
                return Refuse(path.Where() + "air is the rest of a blend and is not named in it");
            }
            gases.push_back(share);
        }
        // An empty object passes the loop without a refusal and is caught here.
        if (gases.empty()) return Refuse(path.Text() + " names no gas");
        return true;
    }

    // {"PVB": 0.2}: the conductivities that replace the typical ones, W/(m·K).
    bool InterlayerConductivity(const Document& value, const FieldPath& path,
                                std::array<double, kInterlayerKindCount>& of) {
        if (!value.is_object()) return Refuse("\"" + path.Text() + "\" must be an object");
        // Which kinds this object has already set, by InterlayerKind.
        std::array<bool, kInterlayerKindCount> named = {};
        for (const auto& item : value.items()) {
            // Both sides are lowered, since the names in the table are in capitals.
            const std::string name = Lowered(item.key());
            int kind = 0;
            while (kind < kInterlayerKindCount && name != Lowered(kInterlayerNames[kind])) ++kind;
            // The search ran past the last name, so none matched.
            if (kind == kInterlayerKindCount) {
                return Refuse(path.Where() + QuotedKey(item.key()) +
                              " is not an interlayer: PVB, SGP or EVA");
            }
            // "PVB" and "pvb" are one key to the reader, though not to JSON.
            if (named[static_cast<std::size_t>(kind)]) {
                return Refuse(NamedTwiceText(path.Text(), item.key()));
            }
            named[static_cast<std::size_t>(kind)] = true;
            // The path takes the name from the table, so a message says "PVB" even where the line
            // has "pvb". Kinds that are not named keep the value from the defaults.
            if (!Number(item.value(), FieldPath(path, kInterlayerNames[kind]), of[kind])) {
                return false;
            }
        }
        return true;
    }

    // The optional keys beyond the unit; each one the line lacks keeps its default.
    bool Position(const Document& line, const FieldPath& root, PositionAndConditions& position) {
        // The same pattern serves the keys below: absent is no error and leaves the default,
        // present but wrong ends the reading.
        const Document* tilt = Find(line, "tilt");
        if (tilt != nullptr && !Number(*tilt, FieldPath(root, "tilt"), position.tiltDegrees)) {
            return false;
        }
        const Document* film = Find(line, "indoor_film");
        if (film != nullptr && !Film(*film, position.indoorFilm)) return false;
        const Document* interlayers = Find(line, "interlayer_conductivity");
        if (interlayers != nullptr &&
            !InterlayerConductivity(*interlayers, FieldPath(root, "interlayer_conductivity"),
                                    position.interlayerConductivity)) {
            return false;
        }
        const Document* conditions = Find(line, "conditions");
        if (conditions != nullptr) {
            // Starts from fresh conditions, so those of the line replace the default ones as a
            // whole and no value of the command line is mixed in.
            position.conditions.emplace();
            if (!Conditions(*conditions, FieldPath(root, "conditions"), *position.conditions)) {
                return false;
            }
        }
        // Comes before the window, so the frame's absorptance is kept in the solar request and not
        // written to a window that may not exist yet.
        if (!Solar(line, root, position.solar)) return false;
        const Document* window = Find(line, "window");
        if (window == nullptr) return true;
        // A fresh window again, so that a line without bars does not take over those of a default
        // one.
        position.window.emplace();
        return Window(*window, FieldPath(root, "window"), *position.window);
    }

    // The solar keys; the ranges are checked with the unit, by UnitFromDescription.
    bool Solar(const Document& line, const FieldPath& root, SolarRequest& request) {
        const Document* solar = Find(line, "solar");
        if (solar != nullptr) {
            if (!IsBoolean(*solar))
                return Refuse("solar must be true or false, got " + Shown(*solar));
            request.wanted = BooleanOf(*solar);
        }
        const Document* optics = Find(line, "optics");
        if (optics != nullptr) {
            if (!optics->is_array()) {
                return Refuse(
                    "\"optics\" must be an array, one entry per pane (null for the "
                    "built-in data)");
            }
            const FieldPath opticsPath(root, "optics");
            // The line's list replaces the default one entirely, even if all its entries are null.
            request.paneOptics.clear();
            // Kept separately because null entries leave no record: [null, {...}] stores one
            // record, with pane index 1, and a length of 2. The records alone could not show how
            // many panes the list was written for.
            request.paneOpticsListLength = optics->size();
            for (std::size_t p = 0; p < optics->size(); ++p) {
                const Document& entry = (*optics)[p];
                if (IsNull(entry)) continue;
                const FieldPath path(opticsPath, p);
                if (!entry.is_object()) {
                    return Refuse(path.Text() + " must be null or an object of " +
                                  "tau_e, rho_e, rho_e_back, tau_v, rho_v and rho_v_back");
                }
                if (!KnownFieldsOnly(
                        entry, [](std::string_view key) { return Among(kPaneOpticsKeys, key); },
                        path)) {
                    return false;
                }
                PaneOptics pane;
                // In the order of kPaneOpticsKeys, as key i is read into target i. Reordering one
                // without the other would swap properties without any error.
                double* const targets[6] = {&pane.solarTransmittance,   &pane.solarReflectance,
                                            &pane.solarReflectanceBack, &pane.lightTransmittance,
                                            &pane.lightReflectance,     &pane.lightReflectanceBack};
                for (int i = 0; i < 6; ++i) {
                    // data() serves as a C string here because the names view whole literals,
                    // which end in a NUL.
                    if (!Required(entry, path, kPaneOpticsKeys[i].data(), *targets[i]))
                        return false;
                }
                request.paneOptics.push_back({static_cast<int>(p), pane});
            }
        }
        const Document* unitOptics = Find(line, "unit_optics");
        if (unitOptics != nullptr) {
            const FieldPath path(root, "unit_optics");
            if (!unitOptics->is_object()) {
                return Refuse("\"unit_optics\" must be an object of tau_e and absorptance");
            }
            if (!KnownFieldsOnly(
                    *unitOptics, [](std::string_view key) { return Among(kUnitOpticsKeys, key); },
                    path)) {
                return false;
            }
            double tauE = 0.0;
            if (!Required(*unitOptics, path, "tau_e", tauE)) return false;
            const Document* absorptance = Field(*unitOptics, path, "absorptance");
            if (absorptance == nullptr) return false;
            if (!absorptance->is_array()) {
                return Refuse("unit_optics.absorptance must be an array, one per pane");
            }
            std::vector<double> shares;
            if (!Numbers(*absorptance, FieldPath(path, "absorptance"), shares)) return false;
            // The transmittance goes in front of the panes' shares: tau_e 0.5 with absorptance
            // [0.2, 0.1] becomes {0.5, 0.2, 0.1}.
            shares.insert(shares.begin(), tauE);
            request.unitOptics = std::move(shares);
        }
        const Document* frame = Find(line, "frame_absorptance");
        if (frame != nullptr) {
            // Read into a local first, so that the optional is set only by a number that passed.
            double value = 0.0;
            if (!Number(*frame, FieldPath(root, "frame_absorptance"), value)) return false;
            request.frameAbsorptance = value;
        }
        return true;
    }

    // The keys are checked here and the values by WholeWindowError, with the unit.
    bool Window(const Document& value, const FieldPath& path, WholeWindow& window) {
        if (!value.is_object()) return Refuse("\"window\" must be an object");
        if (!KnownFieldsOnly(
                value, [](std::string_view key) { return Among(kWindowKeys, key); }, path)) {
            return false;
        }
        // An absent key counts as success and leaves the target at 0, which for the counts means
        // no bars.
        const auto optional = [&](const char* name, double& target) {
            const Document* field = Find(value, name);
            return field == nullptr || Number(*field, FieldPath(path, name), target);
        };
        if (!Required(value, path, "width_mm", window.widthMm) ||
            !Required(value, path, "height_mm", window.heightMm)) {
            return false;
        }
        const Document* frame = Field(value, path, "frame_mm");
        if (frame == nullptr) return false;
        FrameFaceWidths& faces = window.frame;
        // An object must name all four sides; there is no default for one left out.
        if (frame->is_object()) {
            const FieldPath framePath(path, "frame_mm");
            if (!KnownFieldsOnly(
                    *frame, [](std::string_view key) { return Among(kFrameKeys, key); },
                    framePath) ||
                !Required(*frame, framePath, "left", faces.leftMm) ||
                !Required(*frame, framePath, "right", faces.rightMm) ||
                !Required(*frame, framePath, "top", faces.topMm) ||
                !Required(*frame, framePath, "bottom", faces.bottomMm)) {
                return false;
            }
        } else if (!frame->is_number()) {
            return Refuse(
                "window.frame_mm must be a number or an object of left, right, top "
                "and bottom, got " +
                Shown(*frame));
        } else {
            // A plain 70 sets all four sides to 70 mm.
            faces.leftMm = faces.rightMm = faces.topMm = faces.bottomMm = NumberOf(*frame);
        }
        // The && stops at the first refusal, so its reason is the one kept.
        return Required(value, path, "frame_u_W_m2K", window.frameU_W_m2K) &&
               Required(value, path, "psi_W_mK", window.edgePsi_W_mK) &&
               optional("mullions", window.mullions) && optional("transoms", window.transoms) &&
               optional("bar_mm", window.barMm);
    }

    // The position of a name in kIndoorFilmNames is taken as the IndoorFilm code, so the two must
    // stay in the same order. Unlike gas names, these must match in capitals too.
    bool Film(const Document& value, IndoorFilm& film) {
        for (std::size_t code = 0; code < kIndoorFilmNames.size(); ++code) {
            if (value.is_string() && TextOf(value) == kIndoorFilmNames[code]) {
                film = static_cast<IndoorFilm>(code);
                return true;
            }
        }
        return Refuse("indoor_film must be \"standard\" or \"computed\", got " + Shown(value));
    }

    bool Conditions(const Document& value, const FieldPath& path, CustomConditions& conditions) {
        if (!value.is_object()) return Refuse("\"conditions\" must be an object");
        if (!KnownFieldsOnly(
                value, [](std::string_view key) { return Among(kConditionsKeys, key); }, path)) {
            return false;
        }
        if (!Required(value, path, "indoor_C", conditions.IndoorTemperature) ||
            !Required(value, path, "outdoor_C", conditions.OutdoorTemperature)) {
            return false;
        }
        // Fetched without Required because it may be a number or a word. With the word, only the
        // mode is set and the coefficient keeps its initial value; with a number, the mode keeps
        // its own.
        const Document* indoor = Field(value, path, "indoor_convective_W_m2K");
        if (indoor == nullptr) return false;
        if (indoor->is_string() && TextOf(*indoor) == kComputedCoefficient) {
            conditions.IndoorConvection = IndoorFilm::Computed;
        } else if (!indoor->is_number()) {
            return Refuse(
                "conditions.indoor_convective_W_m2K must be a number or \"computed\", got " +
                Shown(*indoor));
        } else if (!Number(*indoor, FieldPath(path, "indoor_convective_W_m2K"),
                           conditions.IndoorConvectiveCoefficient)) {
            return false;
        }
        return Required(value, path, "outdoor_convective_W_m2K",
                        conditions.OutdoorConvectiveCoefficient) &&
               Required(value, path, "room_emissivity", conditions.RoomEmissivity);
    }

    // The kind of `gas` decides the form: an object is a blend, anything else has to be the name
    // of a single gas.
    bool GasSpace(const Document& value, const FieldPath& path, GasSpaceDescription& space) {
        if (!value.is_object()) return Refuse(path.Text() + " must be an object");
        if (!KnownFieldsOnly(
                value, [](std::string_view key) { return Among(kGapKeys, key); }, path)) {
            return false;
        }
        if (!Required(value, path, "width", space.widthMm)) return false;
        const Document* gas = Field(value, path, "gas");
        if (gas == nullptr) return false;
        const Document* fraction = Find(value, "fraction");
        const FieldPath gasPath(path, "gas");
        if (gas->is_object()) {
            // The percentages of a blend are inside it, so a fraction beside it would have no
            // clear meaning and is refused instead of ignored.
            if (fraction != nullptr) {
                return Refuse(path.Where() +
                              "a blend gives each gas its percentage, not \"fraction\"");
            }
            space.blend = true;
            return Blend(*gas, gasPath, space.gases);
        }
        // A single gas uses the share the space starts with. Without "fraction" that share keeps
        // its initial percentage.
        GasShare& share = space.gases.front();
        if (!Gas(*gas, gasPath, share.gas)) return false;
        return fraction == nullptr || Number(*fraction, FieldPath(path, "fraction"), share.percent);
    }
};

// Writes the object that DescriptionReader's Window reads, with the same keys.
std::string WindowJson(const WholeWindow& window) {
    const FrameFaceWidths& f = window.frame;
    // Four equal faces are written as one number and others as an object of sides, the two forms
    // the reader takes.
    const bool even = f.leftMm == f.rightMm && f.leftMm == f.topMm && f.leftMm == f.bottomMm;
    const std::string frame = even ? ShortestNumberText(f.leftMm)
                                   : "{\"left\":" + ShortestNumberText(f.leftMm) +
                                         ",\"right\":" + ShortestNumberText(f.rightMm) +
                                         ",\"top\":" + ShortestNumberText(f.topMm) +
                                         ",\"bottom\":" + ShortestNumberText(f.bottomMm) + "}";
    std::string text = "{\"width_mm\":" + ShortestNumberText(window.widthMm) +
                       ",\"height_mm\":" + ShortestNumberText(window.heightMm) +
                       ",\"frame_mm\":" + frame +
                       ",\"frame_u_W_m2K\":" + ShortestNumberText(window.frameU_W_m2K) +
                       ",\"psi_W_mK\":" + ShortestNumberText(window.edgePsi_W_mK);
    // Without bars all three keys are left out, and the reader then starts from zeros. A bar width
    // the window may still hold is not written in that case.
    if (window.mullions + window.transoms > 0.0) {
        text += ",\"mullions\":" + ShortestNumberText(window.mullions) +
                ",\"transoms\":" + ShortestNumberText(window.transoms) +
                ",\"bar_mm\":" + ShortestNumberText(window.barMm);
    }
    return text + "}";
}

// Only what the unit asks, so that a line without solar figures stays as it was.
std::string SolarJson(const GlazingUnit& unit) {
    // The result is empty or begins with a comma, so the caller can append it to an object that
    // already has members.
    if (!unit.SolarWanted) return {};
    std::string text = ",\"solar\":true";
    // The list is built in any case and kept only if some pane has data. With data for the middle
    // one of three panes it reads [null,{...},null]; with none the key is left out.
    bool anyPane = false;
    std::string optics = ",\"optics\":[";
    for (int p = 0; p < unit.PaneCount; ++p) {
        if (p > 0) optics += ",";
        if (!unit.PaneOpticalData[p]) {
            optics += "null";
            continue;
        }
        anyPane = true;
        const PaneOptics& o = *unit.PaneOpticalData[p];
        // Also in the order of kPaneOpticsKeys, matching the targets in the reader.
        const double values[6] = {o.solarTransmittance, o.solarReflectance, o.solarReflectanceBack,
                                  o.lightTransmittance, o.lightReflectance, o.lightReflectanceBack};
        optics += "{";
        for (int i = 0; i < 6; ++i) {
            optics += std::string(i > 0 ? "," : "") + "\"" + std::string(kPaneOpticsKeys[i]) +
                      "\":" + ShortestNumberText(values[i]);
        }
        optics += "}";
    }
    if (anyPane) text += optics + "]";
    if (unit.MakerSolarFigures) {
        text += ",\"unit_optics\":{\"tau_e\":" +
                ShortestNumberText(unit.MakerSolarFigures->solarTransmittance) +
                ",\"absorptance\":[";
        for (int p = 0; p < unit.PaneCount; ++p) {
            text += std::string(p > 0 ? "," : "") +
                    ShortestNumberText(unit.MakerSolarFigures->absorptance[p]);
        }
        text += "]}";
    }
    // The absorptance is stored with the window, so a unit without one has none to write.
    if (unit.Window && unit.Window->frameSolarAbsorptance) {
        text += ",\"frame_absorptance\":" + ShortestNumberText(*unit.Window->frameSolarAbsorptance);
    }
    return text;
}

// The way both nlohmann routes take after parsing. BuildUnit is called only for a description read
// to its end, since a refused one is incomplete.
UnitReading ReadDocument(const json& line, const PositionAndConditions& defaults,
                         bool builtFromPython) {
    DescriptionReader<json> descriptionReader;
    descriptionReader.builtFromPython = builtFromPython;
    const UnitDescription description = descriptionReader.Read(line, defaults);
    if (!descriptionReader.error.empty()) {
        UnitReading refused;
        refused.error = descriptionReader.error;
        refused.textForNumberAt = descriptionReader.textForNumberAt;
        return refused;
    }
    return BuildUnit(description);
}

}  // namespace

// Gives members without the braces around them, to be placed in a gap's object. Argon alone at 90
// gives "gas":"argon","fraction":90, while argon 60 with krypton 30 gives
// "gas":{"argon":60,"krypton":30}.
std::string GasFillingJson(const GasFilling& filling) {
    if (filling.count == 1) {
        return "\"gas\":\"" + std::string(GasName(filling.shares[0].gas)) +
               "\",\"fraction\":" + ShortestNumberText(filling.shares[0].percent);
    }
    std::string json = "\"gas\":{";
    for (int i = 0; i < filling.count; ++i) {
        json += std::string(i > 0 ? "," : "") + "\"" + std::string(GasName(filling.shares[i].gas)) +
                "\":" + ShortestNumberText(filling.shares[i].percent);
    }
    return json + "}";
}

UnitReading ReadJsonUnit(std::string_view line, const PositionAndConditions& defaults) {
    // Most lines are plain JSON, read so at a fraction of the cost of nlohmann's document; any
    // other line, and any plain line that is refused, is nlohmann's.
    PlainJsonDocument plain;
    // `value` points into `plain`, which therefore has to outlive the reading. Null means that the
    // line is not one the plain parser takes.
    if (const PlainJsonValue* value = plain.Read(line)) {
        if (std::optional<UnitReading> reading = ReadPlainJsonUnit(*value, defaults)) {
            return std::move(*reading);
        }
    }
    UnitReading refused;
    // nlohmann's reader takes a NUL for the end of the text and would compute what comes before.
    if (const std::size_t nul = line.find('\0'); nul != std::string_view::npos) {
        // Bytes are counted from 1 in the message, hence the 1 added to the position.
        refused.error = "not valid JSON: a NUL byte at byte " + std::to_string(nul + 1);
        return refused;
    }
    json document;
    DocumentReader documentReader(document);
    // False comes from either of the reader's two refusals, malformed text or a repeated key, and
    // both leave their reason.
    if (!json::sax_parse(line, &documentReader)) {
        refused.error = documentReader.reason;
        return refused;
    }
    return ReadDocument(document, defaults, false);
}

// DocumentReader has no part here: the value is already parsed, and an nlohmann object holds a key
// only once.
UnitReading ReadParsedJsonUnit(const json& line, const PositionAndConditions& defaults) {
    return ReadDocument(line, defaults, true);
}

// No value means that the description was refused, and the caller then reads the line again for
// the wording. What BuildUnit answers is returned as it is.
std::optional<UnitReading> ReadPlainJsonUnit(const PlainJsonValue& line,
                                             const PositionAndConditions& defaults) {
    DescriptionReader<PlainJsonValue> reader;
    const UnitDescription description = reader.Read(line, defaults);
    if (!reader.error.empty()) return std::nullopt;
    return BuildUnit(description);
}

// Builds the text by hand, with keys in a fixed order, and leaves out optional parts that hold
// nothing to say. Numbers go through ShortestNumberText.
std::string WriteJsonUnit(const GlazingUnit& unit) {
    const auto numbers = [](const double* values, int count) {
        std::string text = "[";
        for (int i = 0; i < count; ++i) text += (i > 0 ? "," : "") + ShortestNumberText(values[i]);
        return text + "]";
    };
    std::string panes = "[";
    // A laminate is written as its notation in quotation marks and a single glass as its
    // thickness, the two forms that Pane tells apart.
    for (int p = 0; p < unit.PaneCount; ++p) {
        panes += std::string(p > 0 ? "," : "") + (IsLaminated(unit, p)
                                                      ? "\"" + PaneText(unit, p) + "\""
                                                      : ShortestNumberText(unit.GlassThickness[p]));
    }
    std::string gaps = "[";
    // One gap fewer than panes; k + 1 is compared so that a single pane gives an empty list.
    for (int k = 0; k + 1 < unit.PaneCount; ++k) {
        gaps += std::string(k > 0 ? "," : "") +
                "{\"width\":" + ShortestNumberText(unit.GapWidth[k]) + "," +
                GasFillingJson(FillingOf(unit, k)) + "}";
    }
    // Two surfaces per pane, so a unit of three panes writes six emissivities.
    std::string line = "{\"panes\":" + panes + "],\"gaps\":" + gaps +
                       "],\"emissivity\":" + numbers(unit.SurfaceEmissivity, 2 * unit.PaneCount);
    // Only what differs from the defaults, so that an upright unit's line stays as it was.
    if (unit.Tilt != kVerticalTilt) line += ",\"tilt\":" + ShortestNumberText(unit.Tilt);
    if (unit.IndoorFilmMode != IndoorFilm::Standard) {
        line += ",\"indoor_film\":\"" +
                std::string(kIndoorFilmNames[static_cast<std::size_t>(unit.IndoorFilmMode)]) + "\"";
    }
    std::string interlayers;
    for (int kind = 0; kind < kInterlayerKindCount; ++kind) {
        const double conductivity = unit.InterlayerConductivity[kind];
        // Compared exactly: a conductivity that differs at all from the typical one is written,
        // and one equal to it is left out even if the user had typed it.
        if (conductivity == kTypicalInterlayerConductivity_W_per_mK[kind]) continue;
        interlayers += std::string(interlayers.empty() ? "" : ",") + "\"" + kInterlayerNames[kind] +
                       "\":" + ShortestNumberText(conductivity);
    }
    if (!interlayers.empty()) line += ",\"interlayer_conductivity\":{" + interlayers + "}";
    if (unit.Custom) {
        const CustomConditions& c = *unit.Custom;
        // The mode decides, not the number: a coefficient still stored beside a computed film is
        // not written.
        const std::string indoor = c.IndoorConvection == IndoorFilm::Computed
                                       ? "\"" + std::string(kComputedCoefficient) + "\""
                                       : ShortestNumberText(c.IndoorConvectiveCoefficient);
        line += ",\"conditions\":{\"indoor_C\":" + ShortestNumberText(c.IndoorTemperature) +
                ",\"outdoor_C\":" + ShortestNumberText(c.OutdoorTemperature) +
                ",\"indoor_convective_W_m2K\":" + indoor + ",\"outdoor_convective_W_m2K\":" +
                ShortestNumberText(c.OutdoorConvectiveCoefficient) +
                ",\"room_emissivity\":" + ShortestNumberText(c.RoomEmissivity) + "}";
    }
    if (unit.Window) line += ",\"window\":" + WindowJson(*unit.Window);
    // Brings its own leading comma, or nothing at all.
    line += SolarJson(unit);
    return line + "}";
}
