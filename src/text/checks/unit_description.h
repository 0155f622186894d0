// text/checks: the refusals of a unit as written, in words, and the other checks' texts.
#pragma once

#include <string>

#include "model/glazing_unit.h"
#include "model/unit_description.h"

// A unit ready for the engine, or why there is none.
struct UnitReading {
    GlazingUnit unit;
    std::string error;  // empty when `unit` holds the unit that was read
    // Of a line built from Python's values, the field as messages name it ("gaps[0].width")
    // when it is refused for holding a text where a number belongs: a value of the wrong type
    // to Python, where the line's reader sees only a wrong value.
    std::string textForNumberAt;

    bool ok() const { return error.empty(); }
};

// The unit of UnitFromDescription, or the rule it breaks worded as every front end shows it,
// naming the pane, gas space, surface or value to change.
UnitReading BuildUnit(const UnitDescription& description);

// A refusal of UnitFromDescription in words; `description` is the one refused.
std::string InputRefusalText(const InputRefusal& refusal, const UnitDescription& description);

// The refusal of a blend in gas space `index` (from 0) that names `gas` twice, in the words of
// every form a unit is written in.
std::string GasNamedTwiceText(std::size_t index, int gas);
