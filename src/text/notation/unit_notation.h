// text/notation: the notation engineers write for a unit, its options, and the names it uses.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "text/checks/unit_description.h"
#include "text/notation/position_options.h"

// The notation engineers write for a unit: layers from outdoors separated by "/", a pane as its
// thickness in mm ("6", "8.76"), a gas space as its width in mm followed by its filling: "A" or
// "Air", or "Ar", "Kr", "Xe", "SF6" with an optional percentage of that gas, the rest air
// ("12A", "16Ar90", "14Kr"; no percentage means 100). Letters may be of either case and numbers
// use a full stop. Every surface is uncoated unless a coating "S=E" puts emissivity E on surface
// S, numbered 1 to 2N from the outdoor face as the glass trade numbers them. The position
// options place the unit and give it own conditions.
UnitReading ReadUnitNotation(std::string_view notation, const std::vector<std::string>& coatings,
                             const PositionOptions& position = {});

// The notation of the default unit and its one coating.
inline constexpr const char* kDefaultUnitNotation = "6/12A/6";
inline constexpr const char* kDefaultUnitCoating = "2=0.04";
