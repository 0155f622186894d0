#pragma once

#include <string>
#include <vector>

#include "model/glazing_unit.h"
#include "text/notation/position_options.h"

// A unit in the notation ReadUnitNotation reads: the layers ("6/16Ar90/6") and one "S=E" per
// coated surface ("2=0.04"), in surface order, and the options that place the unit.
struct UnitNotation {
    std::string layers;
    std::vector<std::string> coatings;
    PositionOptions position;
};

// Writes the notation that reads back to the same unit: numbers as their shortest exact texts,
// a laminate as its plies ("6+1.52PVB+6"), "A" for air, another gas as its symbol with its
// percentage unless that is 100, a blend as each gas with its percentage in the order Ar, Kr,
// Xe, SF6, and a coating for every surface whose emissivity is not the clear-glass value. Air
// mixed with air is air, so an air space is written "A" whatever fraction it holds. The
// options after the layers as WritePositionOptions gives them.
UnitNotation WriteUnitNotation(const GlazingUnit& unit);
