#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calc/unit_evaluation.h"

// Texts of the solar and light figures beside the U-values, in every output form, only for
// results that hold them (UnitResults::solar). Each result is named as kSolarRatingNames and
// kShadingCoefficientName write it; a result without a value is null, n/a or an empty cell with
// its reason. The figures come from the panes' integrated values (EN 410 applies its formulas
// wavelength by wavelength) or from the maker's unit figures.

// ,"g EN 410":...,"g JGJ/T 151":...,"g ISO 15099":...,"SHGC NFRC 200":...,"SC JGJ/T 151":...,
// "optics":{...} (null when nothing of the unit's optics is known), after the U-values' members.
std::string SolarJsonMembers(const SolarResults& solar);
// Each result without a value with its reason, as members of "notes": ,"name":"reason"...
std::string SolarJsonNotes(const SolarResults& solar);
bool HasSolarNotes(const SolarResults& solar);
// ,"g EN 410":{...},... the make-up of each result with a value, for "detail".
std::string SolarJsonDetail(const SolarResults& solar);

// The readable block "Solar and light". Ends with a line feed.
std::string SolarTableBlock(const SolarResults& solar, std::string_view decimalSeparator,
                            bool detail);

// Where the figures come from, the table block's closing note in one line; empty when nothing of
// the unit's optics is known.
std::string SolarSourceNote(const SolarResults& solar);

std::vector<std::string> SolarCsvHeader();
std::vector<std::string> SolarCsvCells(const UnitResults& results);
