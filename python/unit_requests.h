#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "calc/stop_request.h"
#include "text/checks/unit_description.h"

// What the module hands to the core for one unit, already free of Python objects so that it can
// be evaluated without the interpreter's lock.
struct UnitRequest {
    std::optional<std::string> notation;  // the unit as a notation line, or
    nlohmann::json line;                  // the batch line's parsed object, or
    std::optional<UnitReading> read;      // the unit read already, keys and all
    std::string refusal;                  // why the unit is refused before it is read
    std::string argument;                 // the unit as the call names it: "unit", "units[3]"
};

// The batch's output line for a unit, or the message it was refused with.
struct UnitAnswer {
    std::string text;
    bool refused = false;
    bool wrongType = false;  // refused, `text` being a TypeError's message
};

// A request's unit read for the engine, without the request's JSON tree: what goes to another
// thread to be evaluated, so that the tree's many small blocks are freed by the thread that
// made them rather than by one that must lock their owner's heap.
struct ReadRequest {
    UnitReading reading;     // a line that cannot be read is refused as the batch refuses it
    std::string refusal;     // or why the unit is refused before the engine sees it
    bool wrongType = false;  // `refusal` being a TypeError's message
};

// Reads one unit as tavrilo-calc --batch reads its line. `keys` (an object) takes the place of
// the unit's keys of the same names, for a notation as for a line.
ReadRequest ReadUnitRequest(UnitRequest request, const nlohmann::json& keys);

// Evaluates units read as the batch evaluates a block of lines, together, which takes far
// less time than one by one; the answers in the units' order. Once `stop` says so the answers
// mean nothing.
std::vector<UnitAnswer> EvaluateReadRequests(std::span<const ReadRequest> units, bool detail,
                                             const StopRequest& stop = {});

// Reads and evaluates one unit.
UnitAnswer EvaluateRequest(UnitRequest request, const nlohmann::json& keys, bool detail);

// The notation line's unit as the batch line's JSON text, or why it cannot be read.
UnitAnswer NotationToLine(const std::string& notation);

// The batch line's unit as a notation line, or why it cannot be read; `argument` names the line
// as the call does.
UnitAnswer LineToNotation(const nlohmann::json& line, const std::string& argument);
