// text/outputs: every output form of results: labels, clipboard, table, JSON, CSV, tooltips.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "calc/unit_evaluation.h"

// Texts of one unit's results. Display texts (the labels, and the clipboard text in the table)
// use the decimal separator of the chosen locale, as the window does; machine output uses full
// stops: the U-values as the shortest text that reads back to the same double, and the
// clipboard text as the window would copy it with a full stop.
enum class OutputFormat { Table, Json, Csv };

// The readable table of a single unit: the six U-values to four decimals ("n/a" and the reason
// for a standard without a value) and the Custom one when the unit has own conditions, then the
// four result captions with their label texts, then the clipboard text, then the make-up of
// each result when the results hold it, then the whole window's block when the unit has a
// window. Ends with a line feed.
std::string ResultTable(const UnitResults& results, std::string_view decimalSeparator);

// A U-value to the table's four decimals ("1.6173").
std::string FixedDecimals(double value, std::string_view decimalSeparator);

// One JSON object without a line feed: the six U-values keyed by standard name (null for a
// standard without a value), "Custom" when the unit has own conditions, "clipboard" and
// "labels", the solar and light figures when the results hold them, "notes" with the reason of each
// standard without a value (only when there is one), and "detail" with each result's make-up keyed
// by standard name (null where there is no value, "Custom" last) when the results hold it, and
// "window" with the whole window's results when the unit has a window.
std::string ResultJson(const UnitResults& results, std::string_view decimalSeparator);
std::string ErrorJson(std::uint64_t lineNumber, std::string_view message);

// CSV after RFC 4180: the six U-values (an empty cell for a standard without a value), the
// Custom one when `custom` is set, the clipboard text and the four labels, then, when
// `window` is set, the whole window's columns (empty where a unit has no window), then, when
// `solar` is set, the solar and light columns (empty where a unit has none), then, when
// detailPanes is above 0, the make-up columns sized for units of up to that many panes. The
// batch form adds the line number in front and an error column at the end, so that a refused
// line still takes exactly one row. No row ends with a line feed; the caller adds it.
std::string CsvHeader(bool batch, int detailPanes = 0, bool custom = false, bool window = false,
                      bool solar = false);
std::string ResultCsv(const UnitResults& results, std::string_view decimalSeparator,
                      int detailPanes = 0, bool custom = false, bool window = false,
                      bool solar = false);
std::string BatchResultCsv(std::uint64_t lineNumber, const UnitResults& results,
                           std::string_view decimalSeparator, int detailPanes = 0,
                           bool custom = false, bool window = false, bool solar = false);
std::string BatchErrorCsv(std::uint64_t lineNumber, std::string_view message, int detailPanes = 0,
                          bool custom = false, bool window = false, bool solar = false);

// One CSV field after RFC 4180: in double quotes, its own doubled, when it holds a comma, a
// double quote or a line break.
std::string CsvField(std::string_view text);
