#pragma once

#include <string_view>
#include <vector>

// The parts of a text between its separators, empty parts included, so that "6//6" shows its
// missing layer and "20,,3" its missing value instead of closing up.
std::vector<std::string_view> SplitAt(std::string_view text, char separator);

// The text without the given blanks at either end.
std::string_view Trimmed(std::string_view text, std::string_view blanks = " ");
