/*
 * Answers requests about units in two steps: a notation line or a parsed JSON object is read, with
 * any override keys put in, and a block of readings is then evaluated together. A refusal met on
 * the way travels inside the ReadRequest and becomes an answer without reaching the engine, so the
 * answers keep the units' number and order. The two conversions between notation and JSON line use
 * the same readers and evaluate nothing.
 */
#include "unit_requests.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "text/batch/batch_line.h"
#include "text/batch/json_unit_line.h"
#include "text/notation/notation_line.h"

namespace {

using nlohmann::json;

UnitAnswer Refused(std::string message) {
    return {std::move(message), true};
}

// "argument 'unit' holds a str at unit['gaps'][0]['width'], where a number belongs", for the
// field `field` as the batch names it ("gaps[0].width"); the keyword argument is named instead
// when the field came from one.
std::string TextForNumberError(std::string argument, std::string_view field, const json& keys) {
    const std::string first(field.substr(0, field.find_first_of(".[")));
    field.remove_prefix(first.size());
    // The assignment inside the condition also renames the argument for the message: with "gaps"
    // among the keys, "gaps[0].width" is reported as argument 'gaps' at gaps[0]['width'].
    std::string path = keys.contains(first) ? (argument = first) : argument + "['" + first + "']";
    while (!field.empty()) {
        const bool member = field.front() == '.';
        field.remove_prefix(1);
        const std::size_t end = std::min(field.find_first_of(".["), field.size());
        const std::string_view step = field.substr(0, member ? end : field.find(']'));
        path += member ? "['" + std::string(step) + "']" : "[" + std::string(step) + "]";
        // An index also drops its closing bracket: of "0].width" the step is "0" and two
        // characters go, leaving ".width".
        field.remove_prefix(member ? step.size() : step.size() + 1);
    }
    return "argument '" + argument + "' holds a value of type 'str' at " + path +
           ", where a number belongs";
}

// The unit as the batch line reads it, the keys given beside it in place of its own.
UnitReading ReadWithKeys(UnitRequest& request, const json& keys) {
    if (!request.notation) {
        // A key replaces the whole top-level value of its name; nothing inside an object or array
        // is merged.
        for (const auto& [key, value] : keys.items()) request.line[key] = value;
        return ReadParsedJsonUnit(request.line);
    }
    UnitReading reading = ReadNotationLine(*request.notation);
    if (!reading.ok() || keys.empty()) return reading;
    // A notation has no JSON keys to replace, so its unit is written out as a batch line,
    // overridden there and read again.
    json line = json::parse(WriteJsonUnit(reading.unit));
    for (const auto& [key, value] : keys.items()) line[key] = value;
    return ReadParsedJsonUnit(line);
}

}  // namespace

ReadRequest ReadUnitRequest(UnitRequest request, const json& keys) {
    if (!request.refusal.empty()) return {{}, std::move(request.refusal)};
    // The keys are not applied to a unit that was read beforehand.
    if (request.read) return {std::move(*request.read), {}};
    UnitReading reading = ReadWithKeys(request, keys);
    // Asked before the general failure below, because only this case is marked as a wrong type.
    if (!reading.textForNumberAt.empty()) {
        return {{}, TextForNumberError(request.argument, reading.textForNumberAt, keys), true};
    }
    // A notation that cannot be read is refused with the reader's message, as on the command
    // line; everything else as the batch refuses its line.
    if (request.notation && !reading.ok()) return {{}, std::move(reading.error)};
    return {std::move(reading), {}};
}

std::vector<UnitAnswer> EvaluateReadRequests(std::span<const ReadRequest> units, bool detail,
                                             const StopRequest& stop) {
    std::vector<UnitAnswer> answers(units.size());
    std::vector<UnitReading> readings;
    // Refused units leave gaps: if unit 1 of three is refused, this holds {0, 2} and the second
    // outcome goes to answers[2].
    std::vector<std::size_t> readFrom;  // the unit of each reading
    readings.reserve(units.size());
    readFrom.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (!units[i].refusal.empty()) {
            answers[i] = {units[i].refusal, true, units[i].wrongType};
        } else {
            readings.push_back(units[i].reading);
            readFrom.push_back(i);
        }
    }
    BatchLineSettings settings;
    settings.detail = detail;
    std::vector<LineOutcome> outcomes = EvaluateReadUnits(readings, 1, settings, stop);
    // Leaves before any outcome is parsed; units not refused earlier keep empty answers.
    if (IsStopRequested(stop)) return answers;
    for (std::size_t k = 0; k < outcomes.size(); ++k) {
        UnitAnswer& answer = answers[readFrom[k]];
        if (outcomes[k].failed) {
            // A failed outcome's text is a JSON object; only the message under "error" is passed
            // on.
            answer = Refused(json::parse(outcomes[k].text).at("error").get<std::string>());
        } else {
            answer = {std::move(outcomes[k].text), false};
        }
    }
    return answers;
}

UnitAnswer EvaluateRequest(UnitRequest request, const json& keys, bool detail) {
    const ReadRequest unit = ReadUnitRequest(std::move(request), keys);
    return std::move(EvaluateReadRequests({&unit, 1}, detail).front());
}

UnitAnswer NotationToLine(const std::string& notation) {
    const UnitReading reading = ReadNotationLine(notation);
    if (!reading.ok()) return Refused(reading.error);
    return {WriteJsonUnit(reading.unit), false};
}

UnitAnswer LineToNotation(const json& line, const std::string& argument) {
    const UnitReading reading = ReadParsedJsonUnit(line);
    if (!reading.textForNumberAt.empty()) {
        // No keywords are given here, so the empty object makes the path start at the argument.
        return {TextForNumberError(argument, reading.textForNumberAt, json::object()), true, true};
    }
    if (!reading.ok()) return Refused(reading.error);
    return {NotationLineText(WriteUnitNotation(reading.unit)), false};
}
