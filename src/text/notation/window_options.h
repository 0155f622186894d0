#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "model/whole_window.h"

// The options after a unit's notation that give the window it is glazed into, as typed:
//   --window WIDTH,HEIGHT          outer size in mm
//   --frame MM                     frame face width in mm on every side, or
//   --frame LEFT,RIGHT,TOP,BOTTOM  one per side
//   --frame-u UF                   frame U in W/(m²·K)
//   --psi PSI                      the glazing edge's linear transmittance in W/(m·K)
//   --bars MULLIONS,TRANSOMS,MM    evenly spaced bars and their face width (optional)
// Numbers with a full stop, as in the notation. --window needs --frame, --frame-u and --psi,
// and each of those needs --window.
struct WindowOptions {
    std::optional<std::string> size;
    std::optional<std::string> frame;
    std::optional<std::string> frameU;
    std::optional<std::string> psi;
    std::optional<std::string> bars;
};

// Each option with what it takes, for the message when its value is missing, in the order a
// notation line writes them.
struct WindowOptionName {
    std::string_view name;
    const char* example;
    std::optional<std::string> WindowOptions::*value;
};
inline constexpr std::array<WindowOptionName, 5> kWindowOptionNames = {{
    {"--window", "WIDTH,HEIGHT in mm (e.g. --window 1230,1480)", &WindowOptions::size},
    {"--frame", "MM or LEFT,RIGHT,TOP,BOTTOM in mm (e.g. --frame 132)", &WindowOptions::frame},
    {"--frame-u", "UF in W/(m2 K) (e.g. --frame-u 0.96)", &WindowOptions::frameU},
    {"--psi", "PSI in W/(m K) (e.g. --psi 0.06)", &WindowOptions::psi},
    {"--bars", "MULLIONS,TRANSOMS,MM (e.g. --bars 1,1,80)", &WindowOptions::bars},
}};

// Reads the options into `window` (left as it is when none is given); the message for the
// first that cannot be read, or for a missing companion, or empty. Ranges are checked later,
// with the unit.
std::string ReadWindowOptions(const WindowOptions& options, std::optional<WholeWindow>& window);

// The options that give `window` back; none without a window.
WindowOptions WriteWindowOptions(const std::optional<WholeWindow>& window);
