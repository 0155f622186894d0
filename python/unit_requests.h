#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

// What the module hands to the core for one unit, already free of Python objects so that it can
// be evaluated without the interpreter's lock.
struct UnitRequest {
    std::optional<std::string> notation;  // the unit as a notation line, or
    nlohmann::ordered_json line;          // the batch line's object (keys to add to a notation)
};

// The batch line's output object, or the message a refused line carries.
struct UnitAnswer {
    nlohmann::ordered_json result;
    std::string error;

    bool ok() const { return error.empty(); }
};

// Evaluates one unit through the batch line, as tavrilo-calc --batch does.
UnitAnswer EvaluateRequest(const UnitRequest& request, bool detail);

// The notation line's unit in the batch line's form, or why it cannot be read.
UnitAnswer NotationToLine(const std::string& notation);

// The batch line's unit as a notation line, or why it cannot be read.
UnitAnswer LineToNotation(const nlohmann::ordered_json& line);
