#pragma once

#include <string_view>

#include "calc/unit_evaluation.h"
#include "web/reply_text.h"

// The unit's solar and light figures as the page shows them beside U: "values" at full
// precision (null where there is none) and "fixed4" as the command line's table writes them
// ("n/a" where there is none), both keyed by the result's name, then the unit's "optics" by the
// output's member names; "notes" with each missing value's reason as the engine words it;
// "built_in_clear_float", each pane's flag; "source", where the figures come from.
Reply SolarReply(const SolarResults& solar, std::string_view decimalSeparator);

// The whole window's light transmittance and g JGJ/T 151 alike: "values", "fixed4", "notes".
Reply WholeWindowSolarReply(const WholeWindowSolar& solar, std::string_view decimalSeparator);
