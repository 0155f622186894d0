#pragma once

#include <array>
#include <optional>
#include <string>

#include "model/glazing_unit.h"

// The optical values of the whole unit at normal incidence, from its panes' data (their own, or
// the built-in clear float) and the maker's unit figures where given; each one empty where it
// cannot be known. Never guessed: a coating's optics do not follow from its emissivity.
struct UnitOpticsFigures {
    int paneCount = 0;
    std::optional<double> lightTransmittance;
    std::optional<double> lightReflectance;        // from outdoors
    std::optional<double> lightReflectanceIndoor;  // from the room
    std::optional<double> solarTransmittance;
    std::optional<double> solarReflectance;
    std::optional<double> solarReflectanceIndoor;
    std::optional<std::array<double, kMaxPanes>> absorptance;  // from outdoors, by pane
    bool makerFigures = false;                        // τe and the absorptances are the maker's
    std::array<bool, kMaxPanes> builtInClearFloat{};  // panes taken as the generic clear float
    // Why the panes' data do not give the unit's values, naming the first pane without data;
    // empty when every pane has them.
    std::string missingPaneData;

    bool HasSolar() const { return solarTransmittance && absorptance; }
};

// Pane p's data (from 0): the unit's own, or the generic clear float for an uncoated glass pane
// of 2 to 25 mm; empty with `reason` set otherwise.
std::optional<PaneOptics> PaneOpticsOf(const GlazingUnit& unit, int pane, std::string& reason);

UnitOpticsFigures UnitOpticsOf(const GlazingUnit& unit);
