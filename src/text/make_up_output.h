#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "calc/result_make_up.h"

using UnitMakeUp = std::array<ResultMakeUp, kStandardCount>;  // indexed by StandardId

// The readable block of one standard's make-up for the table, each line ending in a line feed:
// temperatures to 0.1 °C, conductances to three significant figures.
std::string MakeUpTableBlock(const ResultMakeUp& makeUp, std::string_view decimalSeparator);

// One JSON object without a line feed: the fields that apply to the standard's family, every
// number as the shortest text that reads back to the same double.
std::string MakeUpJson(const ResultMakeUp& makeUp);

// The make-up columns of a CSV row for units of up to `panes` panes, the six standards in their
// order; a unit with fewer panes leaves the cells of the surfaces and gas spaces it lacks empty.
std::vector<std::string> MakeUpCsvHeader(int panes);
std::vector<std::string> MakeUpCsvCells(const UnitMakeUp& makeUp, int panes);
