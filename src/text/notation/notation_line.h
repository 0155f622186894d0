#pragma once

#include <string>
#include <string_view>

#include "text/checks/unit_description.h"
#include "text/notation/notation_writer.h"

// A unit's notation as one line, the way it follows the program's name on a command line:
// the layers, then " --coat S=E" for each coating, then " --tilt", " --indoor-film" and
// " --conditions" where the unit has them ("6/16Ar90/6 --coat 2=0.04 --tilt 20"), the
// window's options when it has a window, and " --interlayer KIND=CONDUCTIVITY" for each
// interlayer conductivity of its own.
std::string NotationLineText(const UnitNotation& notation);

// Reads such a line: the layers up to the first word that starts with "--", then any number of
// "--coat S=E" or "--coat=S=E" and of "--interlayer KIND=CONDUCTIVITY", and at most one each of
// --tilt, --indoor-film, --conditions and the window's options with its value after a blank or
// "=". Blanks are spaces or tabs.
UnitReading ReadNotationLine(std::string_view line);
