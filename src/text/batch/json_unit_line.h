// text/batch: batch lines: JSON Lines of units in and of results out, and the JSON they use.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "text/checks/unit_description.h"

class PlainJsonValue;

// One batch line, a JSON object such as
//   {"panes":[6,6],"gaps":[{"width":12,"gas":"air","fraction":100}],
//    "emissivity":[0.837,0.04,0.837,0.837]}
// panes: from outdoors, a number being glass of that many mm and a string a pane's notation
// ("6+1.52PVB+6"); gaps: one per gas space, gas one of air, argon, krypton, xenon, sf6 (any
// case) with fraction optional (percent, default 100), or a blend {"argon":60,"krypton":30}
// without fraction, the rest air; emissivity: one per surface, index 0 the outdoor face. Unknown
// fields are refused rather than ignored, so that a misspelt "fraction" cannot silently compute a
// different unit. Optional beyond the unit: "tilt" in degrees from horizontal (0 to 180),
// "indoor_film" "standard" or "computed", "interlayer_conductivity", an object of any of "PVB",
// "SGP" and "EVA" with its conductivity in W/(m·K), and "conditions", an object of exactly
// "indoor_C", "outdoor_C", "indoor_convective_W_m2K" (a number or "computed"),
// "outdoor_convective_W_m2K" and "room_emissivity". A key the line lacks takes its value from
// `defaults`. "window" gives the window the unit is glazed into: an object of "width_mm",
// "height_mm", "frame_mm" (a number, or an object of exactly "left", "right", "top" and
// "bottom"), "frame_u_W_m2K", "psi_W_mK" and optionally "mullions", "transoms" and "bar_mm".
UnitReading ReadJsonUnit(std::string_view line, const PositionAndConditions& defaults = {});
// The same for a line built from Python's values, which are named as Python writes them
// (None, True, nan).
UnitReading ReadParsedJsonUnit(const nlohmann::json& line,
                               const PositionAndConditions& defaults = {});
// The same for a line as a plain document (text/batch/plain_json.h), or nothing when the line is
// refused: the refusal is then nlohmann's document's of the same line, which quotes its values.
std::optional<UnitReading> ReadPlainJsonUnit(const PlainJsonValue& line,
                                             const PositionAndConditions& defaults = {});

// The refusal of `key` given twice in the object at `object`, as messages name a field
// ("gaps[0].gas", "" for the line): of a blend's gas in the notation's words.
std::string NamedTwiceText(std::string_view object, std::string_view key);

// The unit's batch line in that form, gas names in lower case and numbers as their shortest
// exact texts, so that ReadJsonUnit gives the same unit back; "tilt", "indoor_film",
// "interlayer_conductivity" (the kinds that differ from the typical values) and "conditions"
// only where they differ from an upright unit with standard films, typical interlayers and no
// own conditions, and "window" when the unit has one.
std::string WriteJsonUnit(const GlazingUnit& unit);

// A gas space's filling as that line writes it: "gas":"argon","fraction":90 for one gas,
// "gas":{"argon":60,"krypton":30} for a blend.
std::string GasFillingJson(const GasFilling& filling);
