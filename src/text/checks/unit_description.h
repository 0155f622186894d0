// text/checks: the refusals of a unit as written, in words, and the other checks' texts.
#pragma once

#include <string>

#include "model/glazing_unit.h"
#include "model/unit_description.h"

// A unit ready for the engine, or why there is none.
struct UnitReading {
    GlazingUnit unit;
    std::string error;  // empty when `unit` holds the unit that was read

    bool ok() const { return error.empty(); }
};

// The unit of UnitFromDescription, or the rule it breaks worded as every front end shows it,
// naming the pane, gas space, surface or value to change.
UnitReading BuildUnit(const UnitDescription& description);

// A refusal of UnitFromDescription in words; `description` is the one refused.
std::string InputRefusalText(const InputRefusal& refusal, const UnitDescription& description);
