#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calc/unit_evaluation.h"

// Texts of the whole window's results, beside the unit's in every output form. Each result is
// named by its method ("Uw EN ISO 10077-1", "K JGJ/T 151") and has no value where its glazing
// value has none, for the same reason.

// The window's labels, with the unit's label patterns ("Uw = 0.87", "K = n/a").
std::vector<std::string> WholeWindowLabels(const WholeWindowResults& window,
                                           std::string_view decimalSeparator);

// {"glass_area_m2":...,"frame_area_m2":...,"glass_perimeter_m":...,"frame_fraction":...,
//  "Uw EN ISO 10077-1":...,"K JGJ/T 151":...,"labels":[...]}, full precision, null for a
// result without a value and its reason under "notes" (only then).
std::string WholeWindowJson(const UnitResults& results, std::string_view decimalSeparator);

// The readable block after the unit's table: areas, glass edge and frame fraction, then each
// result to four decimals with its label, or n/a and the reason. Ends with a line feed.
std::string WholeWindowTableBlock(const UnitResults& results, std::string_view decimalSeparator);

// The same fields as CSV columns, then the two labels; cells left empty for results without a
// window or without a value.
std::vector<std::string> WholeWindowCsvHeader();
std::vector<std::string> WholeWindowCsvCells(const UnitResults& results,
                                             std::string_view decimalSeparator);

// With the unit's solar figures: the window's light transmittance and g JGJ/T 151 as CSV
// columns, empty without a window or a value; the JSON and the table hold them beside its U.
std::vector<std::string> WholeWindowSolarCsvHeader();
std::vector<std::string> WholeWindowSolarCsvCells(const UnitResults& results);
