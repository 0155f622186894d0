// Input: one batch line, with each result's make-up asked for. Its output line must be valid
// JSON: the error with its line number, or the six U-values and their make-up (JSON has no NaN
// or infinity, so a parse proves every value a finite number). Its CSV row must be UTF-8, as
// spreadsheets read it, and refuse the line with the JSON's words.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "fuzz_check.h"
#include "text/batch/batch_line.h"

namespace {

// The JSON library refuses to write a string that is not UTF-8.
bool IsUtf8(const std::string& text) {
    try {
        static_cast<void>(nlohmann::json(text).dump());
        return true;
    } catch (const nlohmann::json::type_error&) {
        return false;
    }
}

// The CSV row of the line, beside its JSON line `json`.
void CheckCsvRow(const InputLine& line, const nlohmann::json& json) {
    BatchLineSettings settings;
    settings.detail = true;
    settings.format = OutputFormat::Csv;
    settings.customColumns = true;
    settings.windowColumns = true;
    settings.solarColumns = true;  // as --solar: a line that asks for them gets their columns
    const LineOutcome outcome = EvaluateBatchLine(line, 7, settings);
    FUZZ_CHECK(IsUtf8(outcome.text));
    FUZZ_CHECK(outcome.failed == json.contains("error"));
    if (outcome.failed) {
        const std::string& error = json.at("error").get_ref<const std::string&>();
        FUZZ_CHECK(outcome.text.starts_with("7,"));
        FUZZ_CHECK(outcome.text.find(error.substr(0, error.find_first_of(",\"\r\n"))) !=
                   std::string::npos);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const InputLine line{std::string(reinterpret_cast<const char*>(data), size), false};
    BatchLineSettings settings;
    settings.detail = true;
    const LineOutcome outcome = EvaluateBatchLine(line, 7, settings);
    FUZZ_CHECK(outcome.text.find('\n') == std::string::npos);
    const nlohmann::json output = nlohmann::json::parse(outcome.text);
    FUZZ_CHECK(output.is_object());
    CheckCsvRow(line, output);
    if (outcome.failed) {
        FUZZ_CHECK(output.at("line") == 7 && output.at("error").is_string());
    } else {
        // A standard with no value at the line's tilt says why instead.
        for (const char* name : kStandardNames) {
            const nlohmann::json& value = output.at(name);
            FUZZ_CHECK(value.is_null() ? output.at("notes").at(name).is_string()
                                       : value.get<double>() > 0.0);
        }
        FUZZ_CHECK(output.at("labels").size() == 4);
        for (const char* name : {"JGJ/T 151", "ISO 15099", "NFRC 100"}) {
            const double humidity =
                output.at("detail").at(name).at("condensation_free_up_to_rh_percent");
            FUZZ_CHECK(humidity >= 0.0 && humidity <= 100.0);
        }
        // The whole window: areas that add up to a window, and a U or the reason for none.
        if (output.contains("window")) {
            const nlohmann::json& window = output.at("window");
            FUZZ_CHECK(window.at("glass_area_m2").get<double>() > 0.0);
            FUZZ_CHECK(window.at("frame_area_m2").get<double>() >= 0.0);
            FUZZ_CHECK(window.at("glass_perimeter_m").get<double>() > 0.0);
            const double fraction = window.at("frame_fraction");
            FUZZ_CHECK(fraction >= 0.0 && fraction < 1.0);
            for (const char* name : {"Uw EN ISO 10077-1", "K JGJ/T 151"}) {
                const nlohmann::json& value = window.at(name);
                FUZZ_CHECK(value.is_null() ? window.at("notes").at(name).is_string()
                                           : value.get<double>() > 0.0);
            }
        }
    }
    return 0;
}
