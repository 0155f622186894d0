/*
 * Converts between a JSON line and a glazing unit, in both directions. For reading, DocumentReader
 * parses the text into a document, DescriptionReader walks that document into a UnitDescription,
 * and BuildUnit makes the unit from it. A refusal on the way is handed on as text in the reading's
 * error, and the steps after it are not run. WriteJsonUnit goes the other way with the field names
 * and code tables that the reader uses, so a name changed on one side must change on the other.
 */
#include "text/json_unit_line.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "text/gas_names.h"
#include "text/pane_notation.h"
#include "text/quoted_text.h"
#include "text/shortest_number.h"

namespace {

using nlohmann::json;

// In bytes of the value's JSON text, its quotes included; the dots that mark a cut come on top.
constexpr std::size_t kQuotedValueLimit = 40;

// The indoor film's sources by IndoorFilm code, as the line names them.
constexpr std::array<std::string_view, 2> kIndoorFilmNames = {"standard", "computed"};
// Stands in place of the number in "indoor_convective_W_m2K", both when a line is read and when it
// is written.
constexpr std::string_view kComputedCoefficient = "computed";

// Lets gas and interlayer names match in any mix of cases. The lambda takes an unsigned char
// because std::tolower is undefined for negative values, which the bytes of non-ASCII text can be
// as plain char.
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
    // Tested before dump() is reached, since that call would walk the whole nested value.
    if (value.is_array()) return "an array";
    if (value.is_object()) return "an object";
    // Only a line built from another language's values holds these; named as Python does.
    if (value.is_number_float() && !std::isfinite(value.get<double>())) {
        // dump() would write null for such a number and hide what was given.
        const double number = value.get<double>();
        return std::isnan(number) ? "nan" : number > 0 ? "inf" : "-inf";
    }
    // dump() keeps a string's quotes and escapes its control characters, so a line feed within a
    // value cannot split the error line.
    std::string text = value.dump();
    if (text.size() <= kQuotedValueLimit) return text;
    return std::string(WholeCharactersPrefix(text, kQuotedValueLimit)) + "...";
}

// nlohmann's messages start with "[json.exception.<kind>.<id>] "; users need only the rest.
std::string WithoutExceptionTag(const char* message) {
    const std::string_view text(message);
    const std::size_t tagEnd = text.find("] ");
    // The 2 steps over the bracket and the space; a message without the tag is kept whole.
    return std::string(tagEnd == std::string_view::npos ? text : text.substr(tagEnd + 2));
}

// Splits the parser's errors in two: a number too large for a double is well-formed JSON and gets
// its own wording, while the others are reported as invalid JSON.
std::string ParseErrorReason(const json::exception& error) {
    const std::string message = WithoutExceptionTag(error.what());
    if (error.id != kNumberOverflowId) return "not valid JSON: " + message;
    // The message ends with the number in quotes.
    const std::size_t quote = message.find('\'');
    // For 1e999 this gives "not a finite number: '1e999' is too large for a double". Without a
    // quote in the message, the whole message takes the number's place.
    return "not a finite number: " +
           (quote == std::string::npos ? message : message.substr(quote)) +
           " is too large for a double";
}

// Builds the document as json::parse does, but keeps the parser's error as a reason instead of
// raising it, so that reading works where C++ exceptions do not.
class DocumentReader : public nlohmann::detail::json_sax_dom_parser<json> {
public:
    // The false turns off the base class's own throwing of errors.
    explicit DocumentReader(json& document)
        : nlohmann::detail::json_sax_dom_parser<json>(document, false) {}

    // Hides the base class's handler; none is virtual. It is still the one called, because
    // sax_parse is a template on the handler's type, so a pointer to this class must be passed and
    // not one to the base. Returning false ends the parse.
    bool parse_error(std::size_t /*position*/, const std::string& /*lastToken*/,
                     const json::exception& error) {
        reason = ParseErrorReason(error);
        return false;
    }

    // Set when the parse fails; ReadJsonUnit reads it after sax_parse has returned false.
    std::string reason;
};

// Reads the description field by field; the first refusal is kept in `error` and every later
// step is skipped.
class DescriptionReader {
public:
    // Returns what was read so far when a step refuses, so the caller must look at `error` before
    // it uses the description. The arrays are taken at whatever length they have and go to
    // BuildUnit that way.
    UnitDescription Read(const json& line, const PositionAndConditions& defaults) {
        UnitDescription description;
        // Copied before any key is read: Position overwrites just the values that the line gives.
        description.position = defaults;
        if (!line.is_object()) {
            Refuse("a line must be a JSON object");
            return description;
        }
        // Comes before the fields are fetched, so that a misspelt "pane" is named as unknown and
        // not reported as a missing "panes". A misspelt optional key would otherwise pass
        // unnoticed and leave the default in force.
        if (!KnownFieldsOnly(line,
                             {"panes", "gaps", "emissivity", "tilt", "indoor_film", "conditions",
                              "interlayer_conductivity", "window"},
                             "")) {
            return description;
        }
        const json* panes = ArrayField(line, "panes");
        if (panes == nullptr) return description;
        for (std::size_t p = 0; p < panes->size(); ++p) {
            // The entry is added first and then filled in place through back().
            description.panes.emplace_back();
            if (!Pane((*panes)[p], p, description.panes.back())) return description;
        }
        const json* gaps = ArrayField(line, "gaps");
        if (gaps == nullptr) return description;
        for (std::size_t k = 0; k < gaps->size(); ++k) {
            description.gasSpaces.emplace_back();
            if (!GasSpace((*gaps)[k], k, description.gasSpaces.back())) return description;
        }
        const json* emissivity = ArrayField(line, "emissivity");
        // The null test must stand first, as the array is dereferenced right after it. Null means
        // that ArrayField has already recorded the reason.
        if (emissivity == nullptr ||
            !Numbers(*emissivity, "emissivity", description.surfaceEmissivity)) {
            return description;
        }
        // The result can be dropped here: a refusal is kept in `error`, and no step follows.
        Position(line, description.position);
        return description;
    }

    // Empty as long as nothing was refused; ReadParsedJsonUnit decides by this alone.
    std::string error;

private:
    // Returns false so that a step can record its reason and fail in one statement. A second call
    // would replace the first reason, which is why callers stop at the first false or null.
    bool Refuse(std::string reason) {
        error = std::move(reason);
        return false;
    }

    // `where` is put before the reason and names the object, such as "window: "; it is empty for
    // the line itself.
    bool KnownFieldsOnly(const json& object, std::initializer_list<std::string_view> known,
                         const std::string& where) {
        for (const auto& item : object.items()) {
            if (std::find(known.begin(), known.end(), item.key()) == known.end()) {
                // Wrapped as a JSON string so that Quoted escapes and shortens the key like any
                // other value.
                return Refuse(where + "unknown field " + Quoted(json(item.key())));
            }
        }
        return true;
    }

    // Gives a pointer into `object`, valid as long as the document lives, or null once the missing
    // field has been refused.
    const json* Field(const json& object, const char* name, const std::string& where) {
        const auto it = object.find(name);
        if (it == object.end()) {
            Refuse(where + "missing field \"" + name + "\"");
            return nullptr;
        }
        return &*it;
    }

    // For fields of the line itself, hence the empty `where`. Null stands for a missing field as
    // well as for one of the wrong type, each with its own reason.
    const json* ArrayField(const json& object, const char* name) {
        const json* value = Field(object, name, "");
        if (value != nullptr && !value->is_array()) {
            Refuse("\"" + std::string(name) + "\" must be an array");
            return nullptr;
        }
        return value;
    }

    // Whole numbers pass as well as fractions, but the string "6" and true do not. The test for
    // finite values matters for documents built from another program's values, since parsed text
    // with too large a number has failed earlier. `number` keeps its old value on a refusal.
    bool Number(const json& value, const std::string& path, double& number) {
        if (!value.is_number() || !std::isfinite(value.get<double>())) {
            return Refuse(path + " is not a finite number: " + Quoted(value));
        }
        number = value.get<double>();
        return true;
    }

    bool Numbers(const json& array, const char* name, std::vector<double>& numbers) {
        // Sized first so that each value is written straight to its place. The paths count from 0
        // as JSON does: the third value is "emissivity[2]".
        numbers.resize(array.size());
        for (std::size_t i = 0; i < array.size(); ++i) {
            if (!Number(array[i], std::string(name) + "[" + std::to_string(i) + "]", numbers[i])) {
                return false;
            }
        }
        return true;
    }

    // A number is glass of that many mm; a string is a pane's notation, glass or a laminate.
    bool Pane(const json& value, std::size_t index, PaneDescription& pane) {
        const std::string path = "panes[" + std::to_string(index) + "]";
        if (value.is_number()) {
            double mm = 0.0;
            // is_number() also holds for infinity and NaN, so the value still has to pass through
            // Number.
            if (!Number(value, path, mm)) return false;
            pane.plies = {PlyDescription{kGlassPly, mm}};
            return true;
        }
        if (value.is_string()) {
            // A string that is no pane notation falls through to the refusal that other types get.
            if (const std::optional<PaneDescription> read =
                    ReadPaneText(value.get<std::string>())) {
                pane = *read;
                return true;
            }
        }
        return Refuse(path + " is not a thickness in mm or a laminate such as \"6+1.52PVB+6\": " +
                      Quoted(value));
    }

    // The index at which the name is found is the GasKind code, so kGasNames must keep the order
    // of that enum. A value that is not a string gets the same refusal as an unknown name.
    bool Gas(const json& value, const std::string& path, int& gas) {
        if (value.is_string()) {
            const std::string name = Lowered(value.get<std::string>());
            for (int kind = 0; kind < kGasKindCount; ++kind) {
                if (name == kGasNames[kind]) {
                    gas = kind;
                    return true;
                }
            }
        }
        return Refuse(path + " must be one of air, argon, krypton, xenon, sf6, got " +
                      Quoted(value));
    }

    // {"argon": 60, "krypton": 30}: each named gas with its percentage, the rest air.
    bool Blend(const json& value, const std::string& path, std::vector<GasShare>& gases) {
        // A gas space description starts with one share, the one GasSpace fills for a single gas.
        // It has to go, or it would count as a further gas of the blend.
        gases.clear();
        for (const auto& item : value.items()) {
            GasShare share;
            const std::string where = path + "." + item.key();
            // The key goes through Gas like a plain gas name, so a blend accepts the same names in
            // the same spellings.
            if (!Gas(json(item.key()), path, share.gas) ||
                !Number(item.value(), where, share.percent)) {
                return false;
            }
            // Air follows from the others: argon 60 and krypton 30 leave 10 % of it. Naming it too
            // would give the same share twice.
            if (share.gas == Air) {
                return Refuse(path + ": air is the rest of a blend and is not named in it");
            }
            gases.push_back(share);
        }
        // An empty object passes the loop without a complaint, so it is caught here.
        if (gases.empty()) return Refuse(path + " names no gas");
        return true;
    }

    // {"PVB": 0.2}: the conductivities that replace the typical ones, W/(m·K).
    bool InterlayerConductivity(const json& value, std::array<double, kInterlayerKindCount>& of) {
        const std::string path = "interlayer_conductivity";
        if (!value.is_object()) return Refuse("\"" + path + "\" must be an object");
        for (const auto& item : value.items()) {
            // Both sides are lowered, so "pvb" finds PVB. The search ends at kInterlayerKindCount
            // when no name fits, which is tested before `kind` is used as an index.
            const std::string name = Lowered(item.key());
            int kind = 0;
            while (kind < kInterlayerKindCount && name != Lowered(kInterlayerNames[kind])) ++kind;
            if (kind == kInterlayerKindCount) {
                return Refuse(path + ": " + Quoted(json(item.key())) +
                              " is not an interlayer: PVB, SGP or EVA");
            }
            // Writes this kind's entry alone; a kind that the object does not name keeps the value
            // it came with.
            if (!Number(item.value(), path + "." + kInterlayerNames[kind], of[kind])) return false;
        }
        return true;
    }

    // The optional keys beyond the unit; each one the line lacks keeps its default.
    bool Position(const json& line, PositionAndConditions& position) {
        // Checks the form of the value and not its range: a tilt of 200 gets through this step as
        // a number.
        const auto tilt = line.find("tilt");
        if (tilt != line.end() && !Number(*tilt, "tilt", position.tiltDegrees)) return false;
        const auto film = line.find("indoor_film");
        if (film != line.end() && !Film(*film, position.indoorFilm)) return false;
        const auto interlayers = line.find("interlayer_conductivity");
        if (interlayers != line.end() &&
            !InterlayerConductivity(*interlayers, position.interlayerConductivity)) {
            return false;
        }
        const auto conditions = line.find("conditions");
        if (conditions != line.end()) {
            // Starts from a fresh CustomConditions, so that conditions from the command line are
            // replaced as a whole and none of their values mixes with the line's own.
            position.conditions.emplace();
            if (!Conditions(*conditions, *position.conditions)) return false;
        }
        const auto window = line.find("window");
        if (window == line.end()) return true;
        // Replaced as a whole, like the conditions: a line's window without mullions has none,
        // whatever the defaults held.
        position.window.emplace();
        return Window(*window, *position.window);
    }

    // The keys are checked here and the values by WholeWindowError, with the unit.
    bool Window(const json& value, WholeWindow& window) {
        if (!value.is_object()) return Refuse("\"window\" must be an object");
        const std::string where = "window: ";
        if (!KnownFieldsOnly(value,
                             {"width_mm", "height_mm", "frame_mm", "frame_u_W_m2K", "psi_W_mK",
                              "mullions", "transoms", "bar_mm"},
                             where)) {
            return false;
        }
        // `path` ends in the full stop before `name`.
        const auto required = [&](const json& object, const char* name, double& target,
                                  const std::string& path) {
            // Drops the full stop for the message about a missing field: "window.frame_mm." gives
            // "window.frame_mm: missing field", while a bad number is reported under
            // "window.frame_mm.left".
            const json* field = Field(object, name, path.substr(0, path.size() - 1) + ": ");
            return field != nullptr && Number(*field, path + name, target);
        };
        // An absent key counts as success and leaves the 0 that WholeWindow starts with, which
        // means no bars.
        const auto optional = [&](const char* name, double& target) {
            const auto field = value.find(name);
            return field == value.end() || Number(*field, std::string("window.") + name, target);
        };
        if (!required(value, "width_mm", window.widthMm, "window.") ||
            !required(value, "height_mm", window.heightMm, "window.")) {
            return false;
        }
        const json* frame = Field(value, "frame_mm", where);
        if (frame == nullptr) return false;
        FrameFaceWidths& faces = window.frame;
        if (frame->is_object()) {
            // The chain stops at the first refusal, so `error` keeps the first reason. An object
            // must name all four sides.
            if (!KnownFieldsOnly(*frame, {"left", "right", "top", "bottom"}, "window.frame_mm: ") ||
                !required(*frame, "left", faces.leftMm, "window.frame_mm.") ||
                !required(*frame, "right", faces.rightMm, "window.frame_mm.") ||
                !required(*frame, "top", faces.topMm, "window.frame_mm.") ||
                !required(*frame, "bottom", faces.bottomMm, "window.frame_mm.")) {
                return false;
            }
        } else if (!frame->is_number()) {
            return Refuse(
                "window.frame_mm must be a number or an object of left, right, top "
                "and bottom, got " +
                Quoted(*frame));
        } else {
            // One number is the face width of all four sides; WindowJson writes it back in this
            // short form.
            faces.leftMm = faces.rightMm = faces.topMm = faces.bottomMm = frame->get<double>();
        }
        return required(value, "frame_u_W_m2K", window.frameU_W_m2K, "window.") &&
               required(value, "psi_W_mK", window.edgePsi_W_mK, "window.") &&
               optional("mullions", window.mullions) && optional("transoms", window.transoms) &&
               optional("bar_mm", window.barMm);
    }

    // The position in kIndoorFilmNames is the IndoorFilm code, 0 for standard and 1 for computed,
    // so the two must keep the same order. Unlike gas names, these words match only in lower case.
    bool Film(const json& value, IndoorFilm& film) {
        for (std::size_t code = 0; code < kIndoorFilmNames.size(); ++code) {
            // The type is tested first because get<std::string>() throws on a value that is not a
            // string.
            if (value.is_string() && value.get<std::string>() == kIndoorFilmNames[code]) {
                film = static_cast<IndoorFilm>(code);
                return true;
            }
        }
        return Refuse("indoor_film must be \"standard\" or \"computed\", got " + Quoted(value));
    }

    bool Conditions(const json& value, CustomConditions& conditions) {
        if (!value.is_object()) return Refuse("\"conditions\" must be an object");
        const std::string where = "conditions: ";
        if (!KnownFieldsOnly(value,
                             {"indoor_C", "outdoor_C", "indoor_convective_W_m2K",
                              "outdoor_convective_W_m2K", "room_emissivity"},
                             where)) {
            return false;
        }
        // The five fields are all required, so a line that gives conditions does not lean on the
        // defaults for a part of them.
        const auto number = [&](const char* name, double& target) {
            const json* field = Field(value, name, where);
            return field != nullptr && Number(*field, std::string("conditions.") + name, target);
        };
        if (!number("indoor_C", conditions.IndoorTemperature) ||
            !number("outdoor_C", conditions.OutdoorTemperature)) {
            return false;
        }
        const json* indoor = Field(value, "indoor_convective_W_m2K", where);
        if (indoor == nullptr) return false;
        // Leaves IndoorConvectiveCoefficient at its starting value, which is unused in this mode.
        // Another string fails the number test below and is refused with both accepted forms
        // named.
        if (indoor->is_string() && indoor->get<std::string>() == kComputedCoefficient) {
            conditions.IndoorConvection = IndoorFilm::Computed;
        } else if (!indoor->is_number()) {
            return Refuse(
                "conditions.indoor_convective_W_m2K must be a number or \"computed\", got " +
                Quoted(*indoor));
        } else if (!Number(*indoor, "conditions.indoor_convective_W_m2K",
                           conditions.IndoorConvectiveCoefficient)) {
            return false;
        }
        return number("outdoor_convective_W_m2K", conditions.OutdoorConvectiveCoefficient) &&
               number("room_emissivity", conditions.RoomEmissivity);
    }

    // Accepts two forms: {"width": 12, "gas": "argon", "fraction": 90} for one gas, or an object
    // under "gas" for a blend.
    bool GasSpace(const json& value, std::size_t index, GasSpaceDescription& space) {
        const std::string path = "gaps[" + std::to_string(index) + "]";
        if (!value.is_object()) return Refuse(path + " must be an object");
        const std::string where = path + ": ";
        if (!KnownFieldsOnly(value, {"width", "gas", "fraction"}, where)) return false;
        const json* width = Field(value, "width", where);
        if (width == nullptr || !Number(*width, path + ".width", space.widthMm)) return false;
        const json* gas = Field(value, "gas", where);
        if (gas == nullptr) return false;
        // Looked up before the form is known, because one form may have it and the other must not.
        const auto fraction = value.find("fraction");
        if (gas->is_object()) {
            if (fraction != value.end()) {
                return Refuse(where + "a blend gives each gas its percentage, not \"fraction\"");
            }
            return Blend(*gas, path + ".gas", space.gases);
        }
        // The single gas is written into the share that the description starts with; without
        // "fraction", the percentage that came with that share stays.
        GasShare& share = space.gases.front();
        if (!Gas(*gas, path + ".gas", share.gas)) return false;
        return fraction == value.end() || Number(*fraction, path + ".fraction", share.percent);
    }
};

std::string WindowJson(const WholeWindow& window) {
    const FrameFaceWidths& f = window.frame;
    // Four equal widths can be written as one number, which Window spreads over the sides again.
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
    // True with bars in either direction. One mullion and no transom writes all three keys;
    // without bars they are left out, since the reader then takes 0 and the bar width is unused.
    if (window.mullions + window.transoms > 0.0) {
        text += ",\"mullions\":" + ShortestNumberText(window.mullions) +
                ",\"transoms\":" + ShortestNumberText(window.transoms) +
                ",\"bar_mm\":" + ShortestNumberText(window.barMm);
    }
    return text + "}";
}

}  // namespace

// Gives the inner part of a gap's object, without braces, so the caller can put it beside other
// keys. Argon at 90 % becomes "gas":"argon","fraction":90, and a blend becomes
// "gas":{"argon":60,"krypton":30}, the two forms that GasSpace reads.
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
    UnitReading refused;
    json document;
    DocumentReader documentReader(document);
    // Also fails on text after the end of the document, because sax_parse reads strictly unless
    // told otherwise.
    if (!json::sax_parse(line, &documentReader)) {
        refused.error = documentReader.reason;
        return refused;
    }
    return ReadParsedJsonUnit(document, defaults);
}

// The entry for a document that is already parsed; text joins it here through ReadJsonUnit, so
// both get the same checks and reasons.
UnitReading ReadParsedJsonUnit(const json& line, const PositionAndConditions& defaults) {
    DescriptionReader descriptionReader;
    const UnitDescription description = descriptionReader.Read(line, defaults);
    // Must come before BuildUnit, because a refused description is filled only up to the field
    // that failed.
    if (!descriptionReader.error.empty()) {
        UnitReading refused;
        refused.error = descriptionReader.error;
        return refused;
    }
    return BuildUnit(description);
}

// Writes the panes in use and skips the spare entries. Keys that are left out take the reader's
// defaults, so reading the line with other defaults can give a different unit.
std::string WriteJsonUnit(const GlazingUnit& unit) {
    const auto numbers = [](const double* values, int count) {
        std::string text = "[";
        for (int i = 0; i < count; ++i) text += (i > 0 ? "," : "") + ShortestNumberText(values[i]);
        return text + "]";
    };
    std::string panes = "[";
    for (int p = 0; p < unit.PaneCount; ++p) {
        // A laminate goes out as its notation in quotes and plain glass as a bare number, which is
        // how Pane tells them apart.
        panes += std::string(p > 0 ? "," : "") + (IsLaminated(unit, p)
                                                      ? "\"" + PaneText(unit, p) + "\""
                                                      : ShortestNumberText(unit.GlassThickness[p]));
    }
    std::string gaps = "[";
    // Two panes give one gas space and, further down, 2 * 2 = 4 emissivities.
    for (int k = 0; k + 1 < unit.PaneCount; ++k) {
        gaps += std::string(k > 0 ? "," : "") +
                "{\"width\":" + ShortestNumberText(unit.GapWidth[k]) + "," +
                GasFillingJson(FillingOf(unit, k)) + "}";
    }
    std::string line = "{\"panes\":" + panes + "],\"gaps\":" + gaps +
                       "],\"emissivity\":" + numbers(unit.SurfaceEmissivity, 2 * unit.PaneCount);
    // Only what differs from the defaults, so that an upright unit's line stays as it was.
    if (unit.Tilt != kVerticalTilt) line += ",\"tilt\":" + ShortestNumberText(unit.Tilt);
    if (unit.IndoorFilmMode != IndoorFilm::Standard) {
        // The enum value is the index into the same table that Film searches.
        line += ",\"indoor_film\":\"" +
                std::string(kIndoorFilmNames[static_cast<std::size_t>(unit.IndoorFilmMode)]) + "\"";
    }
    std::string interlayers;
    for (int kind = 0; kind < kInterlayerKindCount; ++kind) {
        const double conductivity = unit.InterlayerConductivity[kind];
        // Exact comparison works here, because an untouched entry is a copy of this very constant.
        if (conductivity == kTypicalInterlayerConductivity_W_per_mK[kind]) continue;
        interlayers += std::string(interlayers.empty() ? "" : ",") + "\"" + kInterlayerNames[kind] +
                       "\":" + ShortestNumberText(conductivity);
    }
    // The key is dropped altogether when no conductivity differs from the typical one.
    if (!interlayers.empty()) line += ",\"interlayer_conductivity\":{" + interlayers + "}";
    if (unit.Custom) {
        const CustomConditions& c = *unit.Custom;
        // The word replaces the number in computed mode, so a coefficient stored beside it is not
        // written.
        const std::string indoor = c.IndoorConvection == IndoorFilm::Computed
                                       ? "\"" + std::string(kComputedCoefficient) + "\""
                                       : ShortestNumberText(c.IndoorConvectiveCoefficient);
        line += ",\"conditions\":{\"indoor_C\":" + ShortestNumberText(c.IndoorTemperature) +
                ",\"outdoor_C\":" + ShortestNumberText(c.OutdoorTemperature) +
                ",\"indoor_convective_W_m2K\":" + indoor + ",\"outdoor_convective_W_m2K\":" +
                ShortestNumberText(c.OutdoorConvectiveCoefficient) +
                ",\"room_emissivity\":" + ShortestNumberText(c.RoomEmissivity) + "}";
    }
    // Written whenever the unit has a window, as there is no default window to compare it with.
    if (unit.Window) line += ",\"window\":" + WindowJson(*unit.Window);
    return line + "}";
}
