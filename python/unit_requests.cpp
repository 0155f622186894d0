#include "unit_requests.h"

#include <utility>

#include "text/batch_line.h"
#include "text/json_unit_line.h"
#include "text/notation_line.h"

namespace {

using nlohmann::json;

UnitAnswer Refused(std::string message) {
    return {std::move(message), true};
}

// The unit as the batch line reads it, the keys given beside it in place of its own.
UnitReading ReadRequest(UnitRequest& request, const json& keys) {
    if (!request.notation) {
        for (const auto& [key, value] : keys.items()) request.line[key] = value;
        return ReadParsedJsonUnit(request.line);
    }
    UnitReading reading = ReadNotationLine(*request.notation);
    if (!reading.ok() || keys.empty()) return reading;
    json line = json::parse(WriteJsonUnit(reading.unit));
    for (const auto& [key, value] : keys.items()) line[key] = value;
    return ReadParsedJsonUnit(line);
}

}  // namespace

UnitAnswer EvaluateRequest(UnitRequest request, const json& keys, bool detail) {
    if (!request.refusal.empty()) return Refused(std::move(request.refusal));
    const UnitReading reading = ReadRequest(request, keys);
    // A notation that cannot be read is refused with the reader's message, as on the command
    // line; everything else as the batch refuses its line.
    if (request.notation && !reading.ok()) return Refused(reading.error);
    BatchLineSettings settings;
    settings.detail = detail;
    LineOutcome outcome = EvaluateReadUnit(reading, 1, settings);
    if (outcome.failed) return Refused(json::parse(outcome.text).at("error").get<std::string>());
    return {std::move(outcome.text), false};
}

UnitAnswer NotationToLine(const std::string& notation) {
    const UnitReading reading = ReadNotationLine(notation);
    if (!reading.ok()) return Refused(reading.error);
    return {WriteJsonUnit(reading.unit), false};
}

UnitAnswer LineToNotation(const json& line) {
    const UnitReading reading = ReadParsedJsonUnit(line);
    if (!reading.ok()) return Refused(reading.error);
    return {NotationLineText(WriteUnitNotation(reading.unit)), false};
}
