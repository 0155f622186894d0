#include "text/shortest_number.h"

#include <charconv>

std::string ShortestNumberText(double value) {
    char buffer[32];  // the longest shortest form of a double is 24 characters
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}
