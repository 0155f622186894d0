#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "calc/result_make_up.h"
#include "calc/unit_evaluation.h"

using UnitMakeUp = std::array<ResultMakeUp, kStandardCount>;  // indexed by StandardId

// The readable block of one result's make-up for the table, each line ending in a line feed:
// temperatures to 0.1 °C, conductances to three significant figures; a line with the tilt and
// the indoor film's source when they are not upright and standard.
std::string MakeUpTableBlock(const ResultMakeUp& makeUp, std::string_view decimalSeparator);

// One JSON object without a line feed: the fields that apply to the standard's family, then
// "tilt" and "indoor_film" ("standard" or "computed"), every number as the shortest text that
// reads back to the same double.
std::string MakeUpJson(const ResultMakeUp& makeUp);

// The make-up columns of a CSV row for units of up to `panes` panes, the six standards in their
// order, then "Custom" when `custom` is set; a unit with fewer panes leaves the cells of the
// surfaces and gas spaces it lacks empty, and a result without a value all of its cells.
std::vector<std::string> MakeUpCsvHeader(int panes, bool custom = false);
std::vector<std::string> MakeUpCsvCells(const UnitResults& results, int panes, bool custom = false);
