/*
 * Turns the texts of the window options into a WholeWindow and back. Reading first settles whether
 * the options present belong together, then converts the numbers of each, and the first failure
 * decides the message returned. ReadNumbers does every conversion, writing through pointers into a
 * local window that reaches the caller only when no step has failed. Writing joins the numbers in
 * the same order in which reading assigns them.
 */
#include "text/notation/window_options.h"

#include <vector>

#include "text/checks/quoted_text.h"
#include "text/notation/split_text.h"
#include "text/numbers/number_parse.h"
#include "text/numbers/shortest_number.h"

namespace {

// The comma already separates values, so a decimal comma cannot be accepted: "0,96" would split
// into two numbers.
constexpr std::string_view kFullStop = ".";

// Finds the table entry by comparing member pointers. Every field of WindowOptions has an entry,
// so the return after the loop only completes the function.
const WindowOptionName& Option(std::optional<std::string> WindowOptions::*value) {
    for (const WindowOptionName& option : kWindowOptionNames) {
        if (option.value == value) return option;
    }
    return kWindowOptionNames.front();
}

// The comma-separated numbers of one option into `targets`, one count of values or another.
std::string ReadNumbers(std::optional<std::string> WindowOptions::*value,
                        const WindowOptions& options, const std::vector<double*>& targets) {
    const WindowOptionName& option = Option(value);
    // The option must hold a value; ReadWindowOptions makes sure of that before each call.
    const std::string& text = *(options.*value);
    const std::vector<std::string_view> parts = SplitAt(text, ',');
    const std::string refusal = std::string(option.name) + " " + QuotedText(text) + " is not " +
                                option.example + " (" + std::string(option.name) + " " +
                                QuotedText(text) + " 格式不对，应为 " + option.example + ")";
    // The loop below uses one index for both lists, so their lengths must agree first.
    if (parts.size() != targets.size()) return refusal;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::optional<double> number = TryParseNumber(parts[i], kFullStop);
        // Earlier targets are already written by now: "1230,x" sets the width and is then refused.
        // The targets must therefore belong to a window the caller can drop.
        if (!number) return refusal;
        *targets[i] = *number;
    }
    return {};
}

std::string Numbers(std::initializer_list<double> values) {
    std::string text;
    for (const double value : values) text += (text.empty() ? "" : ",") + ShortestNumberText(value);
    return text;
}

}  // namespace

std::string ReadWindowOptions(const WindowOptions& options, std::optional<WholeWindow>& window) {
    const std::string_view sizeName = kWindowOptionNames.front().name;
    // Without a size, any other option is an error. The size entry is in the table too, but cannot
    // match here because it is empty.
    if (!options.size) {
        for (const WindowOptionName& option : kWindowOptionNames) {
            if (options.*option.value) {
                return std::string(option.name) + " needs " + std::string(sizeName) + " " +
                       kWindowOptionNames.front().example + " (" + std::string(option.name) +
                       " 须与 " + std::string(sizeName) + " 一起给出，" + std::string(sizeName) +
                       " 应为 " + kWindowOptionNames.front().example + ")";
            }
        }
        return {};
    }
    for (const auto required :
         {&WindowOptions::frame, &WindowOptions::frameU, &WindowOptions::psi}) {
        if (!(options.*required)) {
            const WindowOptionName& option = Option(required);
            return std::string(sizeName) + " needs " + std::string(option.name) + " " +
                   option.example + " (" + std::string(sizeName) + " 还须给出 " +
                   std::string(option.name) + "，应为 " + option.example + ")";
        }
    }
    WholeWindow read;
    FrameFaceWidths& frame = read.frame;
    std::string error = ReadNumbers(&WindowOptions::size, options, {&read.widthMm, &read.heightMm});
    // One value stands for all four sides, so "132" is read into the left side and copied to the
    // others. Any other count goes to the four-value form, which refuses "50,60" because two is
    // not four.
    if (error.empty() && SplitAt(*options.frame, ',').size() == 1) {
        error = ReadNumbers(&WindowOptions::frame, options, {&frame.leftMm});
        frame.rightMm = frame.topMm = frame.bottomMm = frame.leftMm;
    } else if (error.empty()) {
        error = ReadNumbers(&WindowOptions::frame, options,
                            {&frame.leftMm, &frame.rightMm, &frame.topMm, &frame.bottomMm});
    }
    if (error.empty()) error = ReadNumbers(&WindowOptions::frameU, options, {&read.frameU_W_m2K});
    if (error.empty()) error = ReadNumbers(&WindowOptions::psi, options, {&read.edgePsi_W_mK});
    if (error.empty() && options.bars) {
        error = ReadNumbers(&WindowOptions::bars, options,
                            {&read.mullions, &read.transoms, &read.barMm});
    }
    // A failed read leaves the caller's window untouched.
    if (error.empty()) window = read;
    return error;
}

WindowOptions WriteWindowOptions(const std::optional<WholeWindow>& window) {
    WindowOptions options;
    if (!window) return options;
    const FrameFaceWidths& f = window->frame;
    options.size = Numbers({window->widthMm, window->heightMm});
    // Exact equality is enough: sides that differ at all need the four-value form to be kept
    // apart.
    const bool even = f.leftMm == f.rightMm && f.leftMm == f.topMm && f.leftMm == f.bottomMm;
    options.frame =
        even ? Numbers({f.leftMm}) : Numbers({f.leftMm, f.rightMm, f.topMm, f.bottomMm});
    options.frameU = Numbers({window->frameU_W_m2K});
    options.psi = Numbers({window->edgePsi_W_mK});
    // Without mullions or transoms no bars option is written, and the bar width is left out with
    // it.
    if (window->mullions + window->transoms > 0.0) {
        options.bars = Numbers({window->mullions, window->transoms, window->barMm});
    }
    return options;
}
