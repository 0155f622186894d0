#pragma once

#include <string>

// The core's vocabulary as one JSON object, so that the page names, lists and presets nothing of
// its own: {"gases": [{"name", "symbol", "label", "caption", "chinese", "in_blend"}],
// "chart_gases": [{"name", "fraction_percent"}], "standards": [{"name", "family"}],
// "custom_result", "displayed_standards": [{"name", "caption", "prefix"}], "interlayers",
// "presets": {name: [values]}, "coatings": [{"emissivity", "caption"}], "usual": the usual
// ranges, "notes": {"thickness", "width", "emissivity": {"english", "chinese"}} with their fields
// {n}, {value}, {low} and {high}, "keys": the batch line's keys, "indoor_films"}.
std::string VocabularyReply();
