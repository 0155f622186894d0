/*
 * Tests the figures of a whole window one after another and answers with the first that fails, as
 * a refusal carrying its kind, index, value and bound. Sizes and bar counts come first, because
 * the glass fields are worked out from them; the thermal values follow on their own.
 */
#include "model/window_rules.h"

#include <cmath>

namespace {

// A NaN fails both comparisons and an infinity the second, so neither passes.
bool IsUsableSize(double mm) {
    return mm > 0.0 && mm <= kLargestWindowMm;
}

bool IsUsableBarCount(double count) {
    return count >= 0.0 && count <= kMostBars && std::trunc(count) == count;
}

}  // namespace

std::optional<InputRefusal> WindowRefusal(const WholeWindow& window) {
    const FrameFaceWidths& frame = window.frame;
    const double sizes[] = {window.widthMm, window.heightMm, frame.leftMm,
                            frame.rightMm,  frame.topMm,     frame.bottomMm};
    // The enumerators serve as indices, so `sizes` must list its values in their order.
    for (int size = WindowWidth; size <= BottomFrame; ++size) {
        if (!IsUsableSize(sizes[size])) {
            return Refusal(InputRefusalKind::WindowSize, size, sizes[size], kLargestWindowMm);
        }
    }
    const double bars[] = {window.mullions, window.transoms};
    for (int direction = Mullions; direction <= Transoms; ++direction) {
        if (!IsUsableBarCount(bars[direction])) {
            return Refusal(InputRefusalKind::BarCount, direction, bars[direction], kMostBars);
        }
    }
    // Without bars their face width is not tested here.
    if (window.mullions + window.transoms > 0.0 && !IsUsableSize(window.barMm)) {
        return Refusal(InputRefusalKind::BarWidth, 0, window.barMm, kLargestWindowMm);
    }
    // The count is at least 0 by now, so the divisor is at least 1: 1000 mm with 50 mm frames and
    // one 100 mm mullion gives (1000 - 100 - 100) / 2 = 400 mm.
    const double fieldWidth = GlassFieldWidthMm(window);
    if (!(fieldWidth >= kSmallestGlassFieldMm)) {
        return Refusal(InputRefusalKind::GlassFieldWidth, 0, fieldWidth, kSmallestGlassFieldMm);
    }
    const double fieldHeight = GlassFieldHeightMm(window);
    if (!(fieldHeight >= kSmallestGlassFieldMm)) {
        return Refusal(InputRefusalKind::GlassFieldHeight, 0, fieldHeight, kSmallestGlassFieldMm);
    }
    if (!(window.frameU_W_m2K > 0.0 && window.frameU_W_m2K <= kHighestFrameU_W_m2K)) {
        return Refusal(InputRefusalKind::FrameU, 0, window.frameU_W_m2K, kHighestFrameU_W_m2K);
    }
    if (!(window.edgePsi_W_mK >= 0.0 && window.edgePsi_W_mK <= kHighestEdgePsi_W_mK)) {
        return Refusal(InputRefusalKind::EdgePsi, 0, window.edgePsi_W_mK, kHighestEdgePsi_W_mK);
    }
    return std::nullopt;
}
