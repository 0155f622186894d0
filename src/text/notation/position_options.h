#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/glazing_unit.h"
#include "model/unit_description.h"
#include "text/notation/window_options.h"

// The options after a unit's notation that place it and set its own conditions, as typed:
//   --tilt DEGREES          from horizontal, 0 to 180 (default 90)
//   --indoor-film MODE      standard or computed
//   --conditions IN,OUT,HI,HE,ROOM
//       indoor and outdoor air in °C, indoor convective coefficient in W/(m²·K) or "computed",
//       outdoor convective coefficient in W/(m²·K), room emissivity
//       (e.g. --conditions 20,-10,3.6,20,0.9 or --conditions 20,-10,computed,20,0.9).
//   --interlayer KIND=CONDUCTIVITY   PVB, SGP or EVA in W/(m·K), once per kind, in place of the
//       makers' typical value (e.g. --interlayer PVB=0.20).
// Numbers with a full stop, as in the notation.
//   --optics P=TE,RE,RE',TV,RV,RV'   pane P's (from 1) optical data, once per pane
//   --unit-optics TE,A1,...,AN        the maker's unit figures: τe and each pane's absorptance
//   --solar                           the solar and light figures without any data of one's own
//   --frame-absorptance A             the frame's solar absorptance, for the window's g
struct SolarOptions {
    std::vector<std::string> optics;
    std::optional<std::string> unitOptics;
    bool solar = false;
    std::optional<std::string> frameAbsorptance;
};

struct PositionOptions {
    std::optional<std::string> tilt;
    std::optional<std::string> indoorFilm;
    std::optional<std::string> conditions;
    WindowOptions window;                  // the window the unit is glazed into
    std::vector<std::string> interlayers;  // each "KIND=CONDUCTIVITY"
    SolarOptions solar;
};

inline constexpr std::string_view kTiltOption = "--tilt";
inline constexpr std::string_view kIndoorFilmOption = "--indoor-film";
inline constexpr std::string_view kConditionsOption = "--conditions";
inline constexpr std::string_view kInterlayerOption = "--interlayer";
inline constexpr std::string_view kOpticsOption = "--optics";
inline constexpr std::string_view kUnitOpticsOption = "--unit-optics";
inline constexpr std::string_view kSolarOption = "--solar";
inline constexpr std::string_view kFrameAbsorptanceOption = "--frame-absorptance";

// Reads the options that are given into `position` (the others keep its values); the message
// for the first that cannot be read, or empty. Ranges are checked later, with the unit.
std::string ReadPositionOptions(const PositionOptions& options, PositionAndConditions& position);

// The options that give the unit's position, conditions and interlayers back; none of them for
// an upright unit with standard films, no own conditions and the typical interlayers.
PositionOptions WritePositionOptions(const GlazingUnit& unit);
