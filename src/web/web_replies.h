#pragma once

#include <string>
#include <string_view>

// What the web page asks of the engine, text in and one JSON object out. A unit travels in its
// batch-line form; every reply that cannot be given is {"error":"..."} with the message the
// command line would print.

// The object `tavrilo-calc --batch` writes for this line as its first, computed on a fresh
// engine; {"line":1,"error":"..."} for a refused line.
std::string EvaluateReply(std::string_view line);

// {"unit":{...}} for a notation line such as "6/16Ar90/6 --coat 2=0.04".
std::string ReadNotationReply(std::string_view notationLine);

// {"notation":"..."} for a unit.
std::string WriteNotationReply(std::string_view unitLine);

// {"values":{standard: U}, "fixed4":{standard: text}, "labels":[...], "clipboard":"...",
// "notation":"..."}: the six U-values, their four-decimal texts, the window's four labels and
// clipboard text with the given decimal separator, and the unit's notation (with its --tilt,
// --indoor-film and --conditions). A standard without a value at the unit's tilt has null and
// "n/a", and its reason in "notes":{standard: reason}, present only then. A unit with own
// conditions adds "custom":{"value": U, "fixed4": text}, or {"value": null, "fixed4": "n/a",
// "note": reason} where the detailed family has no value for it. "units":{unit name: {"fixed4":...,
// "labels":..., "custom": text}} has the same texts converted to each unit a U-value can be
// shown in. A unit with a window adds "window" with its areas and both results (see
// WholeWindowReply), and {"fixed4":..., "labels":...} of them under "window" in each unit.
std::string ComputeReply(std::string_view unitLine, std::string_view decimalSeparator);

// [{"standard":..., ...}]: the conditions each of the six standards computes with, as the engine
// holds them, in the order of the six values.
std::string ConditionsReply();
