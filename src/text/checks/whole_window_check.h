#pragma once

#include <string>

#include "model/unit_description.h"

// A refusal of WindowRefusal in words, naming the value to change: one of the kinds from
// WindowSize on.
std::string WholeWindowRefusalText(const InputRefusal& refusal);
