#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

// "12000 units, 51000 units/s, 0:02 left": the time left comes from the share of the input
// read so far, and is "time left unknown" when the input's length is not known.
std::string ProgressText(std::uint64_t units, double seconds, std::optional<double> fractionDone);

// A progress line rewritten in place on a terminal, at most a few times a second.
class ProgressLine {
public:
    ProgressLine(std::ostream& terminal, std::optional<std::uint64_t> inputBytes);

    void Update(std::uint64_t units, std::uint64_t bytesConsumed);
    // Writes the final state and ends the line.
    void Finish(std::uint64_t units, std::uint64_t bytesConsumed);

private:
    void Show(std::uint64_t units, std::uint64_t bytesConsumed, const char* end);

    std::ostream& terminal_;
    std::optional<std::uint64_t> inputBytes_;
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point lastShown_;
    std::size_t lastLength_ = 0;
};
