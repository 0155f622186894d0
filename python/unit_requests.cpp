#include "unit_requests.h"

#include "text/batch_line.h"
#include "text/json_unit_line.h"
#include "text/notation_line.h"

namespace {

using Json = nlohmann::ordered_json;

// Texts that came from Python are valid UTF-8, but a message may quote bytes of a line.
std::string Dumped(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

UnitAnswer Refused(std::string error) {
    UnitAnswer answer;
    answer.error = std::move(error);
    return answer;
}

// The batch line for the request: a notation is read into the batch line's form, and the keys
// given beside it are added to that.
std::optional<std::string> BatchLineText(const UnitRequest& request, std::string& error) {
    if (!request.notation) return Dumped(request.line);
    const UnitReading reading = ReadNotationLine(*request.notation);
    if (!reading.ok()) {
        error = reading.error;
        return std::nullopt;
    }
    std::string line = WriteJsonUnit(reading.unit);
    if (request.line.empty()) return line;
    Json object = Json::parse(line);
    object.update(request.line);
    return Dumped(object);
}

}  // namespace

UnitAnswer EvaluateRequest(const UnitRequest& request, bool detail) {
    std::string error;
    const std::optional<std::string> text = BatchLineText(request, error);
    if (!text) return Refused(error);
    // As the batch's line reader hands a line over: one beyond the limit keeps only its mark.
    InputLine line;
    line.tooLong = text->size() > kMaxBatchLineBytes;
    if (!line.tooLong) line.text = *text;
    BatchLineSettings settings;
    settings.maxLineBytes = kMaxBatchLineBytes;
    settings.detail = detail;
    const LineOutcome outcome = EvaluateBatchLine(line, 1, settings);
    Json output = Json::parse(outcome.text);
    if (outcome.failed) return Refused(output.at("error").get<std::string>());
    UnitAnswer answer;
    answer.result = std::move(output);
    return answer;
}

UnitAnswer NotationToLine(const std::string& notation) {
    const UnitReading reading = ReadNotationLine(notation);
    if (!reading.ok()) return Refused(reading.error);
    UnitAnswer answer;
    answer.result = Json::parse(WriteJsonUnit(reading.unit));
    return answer;
}

UnitAnswer LineToNotation(const nlohmann::ordered_json& line) {
    const UnitReading reading = ReadJsonUnit(Dumped(line));
    if (!reading.ok()) return Refused(reading.error);
    UnitAnswer answer;
    answer.result = NotationLineText(WriteUnitNotation(reading.unit));
    return answer;
}
