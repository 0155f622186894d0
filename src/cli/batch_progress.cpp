/*
 * Turns the running counts of a batch into one status line that overwrites itself. Update skips a
 * call that comes too soon after the last drawing, Finish draws regardless and ends the line, and
 * both go through Show, which works out the share of input read. Nothing here locks, so calls must
 * not overlap.
 */
#include "cli/batch_progress.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr std::chrono::milliseconds kShowEvery{250};

// Rounds to whole seconds before splitting, so 59.6 gives 1:00, not 0:60; 3725 gives 1:02:05.
std::string Duration(double seconds) {
    const long total = std::lround(seconds);
    char text[32];
    if (total >= 3600) {
        std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", total / 3600, total / 60 % 60,
                      total % 60);
    } else {
        std::snprintf(text, sizeof text, "%ld:%02ld", total / 60, total % 60);
    }
    return text;
}

}  // namespace

std::string ProgressText(std::uint64_t units, double seconds, std::optional<double> fractionDone) {
    std::string text = std::to_string(units) + " units";
    if (seconds > 0.0) {
        text +=
            ", " + std::to_string(std::llround(static_cast<double>(units) / seconds)) + " units/s";
    }
    if (fractionDone && *fractionDone > 0.0) {
        // With 10 s spent and a quarter read, 10 * 0.75 / 0.25 leaves 30 s. A share above 1, as
        // when the file grows meanwhile, counts as 1, so the time cannot turn negative.
        const double left = seconds * (1.0 - std::min(*fractionDone, 1.0)) / *fractionDone;
        text += ", " + Duration(left) + " left";
    } else {
        text += ", time left unknown";
    }
    return text;
}

// Starting lastShown_ at start_ keeps the line hidden for the first 250 ms.
ProgressLine::ProgressLine(std::ostream& terminal, std::optional<std::uint64_t> inputBytes)
    : terminal_(terminal),
      inputBytes_(inputBytes),
      start_(std::chrono::steady_clock::now()),
      lastShown_(start_) {}

void ProgressLine::Update(std::uint64_t units, std::uint64_t bytesConsumed) {
    if (std::chrono::steady_clock::now() - lastShown_ < kShowEvery) return;
    Show(units, bytesConsumed, "");
}

void ProgressLine::Finish(std::uint64_t units, std::uint64_t bytesConsumed) {
    Show(units, bytesConsumed, "\n");
}

void ProgressLine::Show(std::uint64_t units, std::uint64_t bytesConsumed, const char* end) {
    const auto now = std::chrono::steady_clock::now();
    lastShown_ = now;
    std::optional<double> fraction;
    if (inputBytes_ && *inputBytes_ > 0) {
        fraction = static_cast<double>(bytesConsumed) / static_cast<double>(*inputBytes_);
    }
    std::string text =
        ProgressText(units, std::chrono::duration<double>(now - start_).count(), fraction);
    // Measured before padding, so lastLength_ holds the text's own length and the blanks do not
    // carry over.
    const std::size_t length = text.size();
    if (length < lastLength_) text.append(lastLength_ - length, ' ');  // clear a longer line
    lastLength_ = length;
    terminal_ << '\r' << text << end << std::flush;
}
