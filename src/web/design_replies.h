#pragma once

#include <string>
#include <string_view>

// What the page's design tools ask of the engine: the make-up of a unit, U against the width of
// its gas spaces, and the comparison of kept units as the command line's CSV. Text in, one JSON
// text out; {"error":"..."} when there is no answer, with the command line's message.

// {"batch":{...}, "standards":[{...}]}: the line `tavrilo-calc --batch --detail` writes for the
// unit, and for each detailed standard in the window's order, then for "Custom" when the unit has
// its own conditions, its make-up as the readable forms show it (with the given decimal
// separator), with the dew point of its indoor air at the given relative humidity (a number in
// %, above 0 and at most 100), whether the indoor glass mists, and the glass and dew point with
// the digits that tell them apart.
std::string MakeUpReply(std::string_view unitLine, std::string_view decimalSeparator,
                        std::string_view indoorHumidity);

// {"standard":..., "gas":..., "fraction":..., "widths":[mm], "u":[W/(m²·K) or null],
// "lowest":{"width":mm,"u":...} or null}: the U-value of the named standard ("Custom": the
// unit's own conditions) with every gas space of the unit set to each width of the chart, filled
// with the named chart gas (air, argon or krypton, as the chart fills them), at every whole
// millimetre from 4 to 30 and more finely around the curve's lowest point, widths ascending;
// each value equals the batch's for that unit, null where the standard (or one solved before it)
// cannot compute it. "lowest" is the narrowest of the lowest values found.
std::string GapWidthReply(std::string_view unitLine, std::string_view standard,
                          std::string_view gas);

// {"csv":"...", "decimal_comma_csv":"..."}: the batch's CSV with the make-up columns of units of up
// to five panes, for the kept units (one a line: the notation, then a tab and the indoor relative
// humidity it was kept at), each row after its notation and humidity; with the Custom columns, as
// the command line's with --conditions, when any of the units has its own conditions; and the
// same for spreadsheets set to a decimal comma (DecimalCommaCsv), its labels written with one.
std::string ComparisonCsvReply(std::string_view keptLines);

// [{"name":..., "per_W_m2K":...}]: the units a U-value can be shown in.
std::string UValueUnitsReply();
