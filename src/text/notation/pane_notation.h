#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/glazing_unit.h"
#include "model/unit_description.h"

// A pane as the notation and a batch line's string write it, from outdoors: glass as its
// thickness in mm ("6", "8.76"), or a laminate of glass plies and interlayers joined by "+"
// ("6+1.52PVB+6", "4+0.76PVB+4+0.76PVB+4"), an interlayer being its thickness in mm followed by
// PVB, SGP or EVA in either case. Numbers use a full stop.

// The plies as written, or nothing when the text is not of that form; whether the plies make a
// laminate is checked with the rest of the unit.
std::optional<PaneDescription> ReadPaneText(std::string_view text);

// The text that reads back to the same pane, numbers as their shortest exact texts.
std::string PaneText(const GlazingUnit& unit, int pane);
std::string PaneText(const PaneDescription& pane);
std::string LaminateText(const Laminate& laminate);
