#pragma once

#include <string>

#include "model/unit_description.h"

// A refusal of the solar request in words, in English and Chinese: one of the kinds from
// OpticsListLength on.
std::string SolarRefusalText(const InputRefusal& refusal);
