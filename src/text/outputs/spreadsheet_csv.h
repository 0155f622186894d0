#pragma once

#include <string>
#include <string_view>

// A CSV after RFC 4180 as written by the batch (commas, full stops) rewritten for spreadsheets
// set to a decimal comma, which read ";" as the field separator: every field that is a plain
// number, or plain numbers one to a line (the clipboard's), gets decimal commas, texts stay as
// they are, and a field is quoted when it holds a semicolon, a double quote or a line break.
// Records end with a line feed, as in the input.
std::string DecimalCommaCsv(std::string_view csv);
