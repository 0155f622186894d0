#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

// What the module hands to the core for one unit, already free of Python objects so that it can
// be evaluated without the interpreter's lock.
struct UnitRequest {
    std::optional<std::string> notation;  // the unit as a notation line, or
    nlohmann::json line;                  // the batch line's parsed object
    std::string refusal;                  // why the unit is refused before it is read
};

// The batch's output line for a unit, or the message it was refused with.
struct UnitAnswer {
    std::string text;
    bool refused = false;
};

// Evaluates one unit as tavrilo-calc --batch evaluates its line. `keys` (an object) takes the
// place of the unit's keys of the same names, for a notation as for a line.
UnitAnswer EvaluateRequest(UnitRequest request, const nlohmann::json& keys, bool detail);

// The same for many units, evaluated together as the batch evaluates a block of lines, which
// takes far less time than one by one; the answers in the requests' order.
std::vector<UnitAnswer> EvaluateRequests(std::vector<UnitRequest> requests,
                                         const nlohmann::json& keys, bool detail);

// The notation line's unit as the batch line's JSON text, or why it cannot be read.
UnitAnswer NotationToLine(const std::string& notation);

// The batch line's unit as a notation line, or why it cannot be read.
UnitAnswer LineToNotation(const nlohmann::json& line);
