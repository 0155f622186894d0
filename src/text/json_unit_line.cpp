#include "text/json_unit_line.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>

namespace {

using nlohmann::json;

// A reason for refusing a line, raised from deep inside the reading and caught once.
struct LineError {
    std::string message;
};

struct GasName {
    std::string_view name;
    GasKind gas;
};

constexpr std::array<GasName, 5> kGasNames = {{
    {"air", Air},
    {"argon", Argon},
    {"krypton", Krypton},
    {"xenon", Xenon},
    {"sf6", SF6},
}};

constexpr std::size_t kQuotedValueLimit = 40;

// The offending value as the user wrote it, shortened so that an error line stays short.
// Arrays and objects are named, not printed: they may nest deeper than printing could recurse.
std::string Quoted(const json& value) {
    if (value.is_array()) return "an array";
    if (value.is_object()) return "an object";
    std::string text = value.dump();
    if (text.size() > kQuotedValueLimit) text = text.substr(0, kQuotedValueLimit) + "...";
    return text;
}

// nlohmann's messages start with "[json.exception.<kind>.<id>] "; users need only the rest.
std::string WithoutExceptionTag(const char* message) {
    const std::string_view text(message);
    const std::size_t tagEnd = text.find("] ");
    return std::string(tagEnd == std::string_view::npos ? text : text.substr(tagEnd + 2));
}

void RefuseUnknownFields(const json& object, std::initializer_list<std::string_view> known,
                         const std::string& where) {
    for (const auto& item : object.items()) {
        if (std::find(known.begin(), known.end(), item.key()) == known.end()) {
            throw LineError{where + "unknown field " + Quoted(json(item.key()))};
        }
    }
}

const json& Field(const json& object, const char* name, const std::string& where) {
    const auto it = object.find(name);
    if (it == object.end()) throw LineError{where + "missing field \"" + name + "\""};
    return *it;
}

const json& ArrayField(const json& object, const char* name) {
    const json& value = Field(object, name, "");
    if (!value.is_array()) throw LineError{"\"" + std::string(name) + "\" must be an array"};
    return value;
}

double Number(const json& value, const std::string& path) {
    if (!value.is_number()) throw LineError{path + " is not a finite number: " + Quoted(value)};
    return value.get<double>();
}

std::vector<double> Numbers(const json& array, const char* name) {
    std::vector<double> numbers;
    numbers.reserve(array.size());
    for (std::size_t i = 0; i < array.size(); ++i) {
        numbers.push_back(Number(array[i], std::string(name) + "[" + std::to_string(i) + "]"));
    }
    return numbers;
}

GasKind Gas(const json& value, const std::string& path) {
    if (value.is_string()) {
        std::string name = value.get<std::string>();
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        for (const GasName& known : kGasNames) {
            if (name == known.name) return known.gas;
        }
    }
    throw LineError{path + " must be one of air, argon, krypton, xenon, sf6, got " + Quoted(value)};
}

GasSpaceDescription GasSpace(const json& value, std::size_t index) {
    const std::string path = "gaps[" + std::to_string(index) + "]";
    if (!value.is_object()) throw LineError{path + " must be an object"};
    const std::string where = path + ": ";
    RefuseUnknownFields(value, {"width", "gas", "fraction"}, where);
    GasSpaceDescription space;
    space.widthMm = Number(Field(value, "width", where), path + ".width");
    space.gas = Gas(Field(value, "gas", where), path + ".gas");
    const auto fraction = value.find("fraction");
    if (fraction != value.end()) space.fractionPercent = Number(*fraction, path + ".fraction");
    return space;
}

UnitDescription Description(const json& line) {
    if (!line.is_object()) throw LineError{"a line must be a JSON object"};
    RefuseUnknownFields(line, {"panes", "gaps", "emissivity"}, "");
    UnitDescription description;
    description.paneThicknessMm = Numbers(ArrayField(line, "panes"), "panes");
    const json& gaps = ArrayField(line, "gaps");
    for (std::size_t k = 0; k < gaps.size(); ++k) {
        description.gasSpaces.push_back(GasSpace(gaps[k], k));
    }
    description.surfaceEmissivity = Numbers(ArrayField(line, "emissivity"), "emissivity");
    return description;
}

}  // namespace

UnitReading ReadJsonUnit(std::string_view line) {
    UnitReading refused;
    try {
        return BuildUnit(Description(json::parse(line)));
    } catch (const json::out_of_range& e) {
        // Raised while parsing only for a number beyond the range of a double; the message
        // ends with that number in quotes.
        const std::string message = WithoutExceptionTag(e.what());
        const std::size_t quote = message.find('\'');
        refused.error = "not a finite number: " +
                        (quote == std::string::npos ? message : message.substr(quote)) +
                        " is too large for a double";
    } catch (const json::exception& e) {
        refused.error = "not valid JSON: " + WithoutExceptionTag(e.what());
    } catch (const LineError& e) {
        refused.error = e.message;
    }
    return refused;
}
