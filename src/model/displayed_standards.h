#pragma once

#include <array>

#include "model/standard_id.h"

// The four standards the window shows, in the order they are evaluated and copied.
struct DisplayedStandard {
    StandardId id;
    const char* caption;  // the caption beside the result, e.g. "JGJ/T 151:"
    const char* prefix;   // "K = " or "U = "
};

inline constexpr std::array<DisplayedStandard, 4> kDisplayedStandards = {{
    {JgjT151, "JGJ/T 151:", "K = "},
    {En673, "EN 673:", "U = "},
    {Iso15099, "ISO15099:", "U = "},
    {Nfrc100, "NFRC 100:", "U = "},
}};
