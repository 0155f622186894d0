#include "text/checks/whole_window_check.h"

#include <cmath>

#include "calc/whole_window_u.h"
#include "text/numbers/shortest_number.h"

namespace {

constexpr const char* kWhere = "window: ";

// Without an exponent, as sizes are typed ("100000", not "1e+05").
std::string Mm(double mm) {
    return EditableNumberText(mm, ".") + " mm";
}

bool IsUsableSize(double mm) {
    return mm > 0.0 && mm <= kLargestWindowMm;
}

std::string SizeError(const char* name, double mm) {
    if (IsUsableSize(mm)) return {};
    return std::string(kWhere) + name + " must be above 0 mm and at most " + Mm(kLargestWindowMm) +
           ", got " + Mm(mm);
}

std::string CountError(const char* name, double count) {
    if (count >= 0.0 && count <= kMostBars && std::trunc(count) == count) return {};
    return std::string(kWhere) + name + " must be a whole number from 0 to " +
           ShortestNumberText(kMostBars) + ", got " + ShortestNumberText(count);
}

// The glass fields left between frame and bars, when narrower than a field can be.
std::string FieldError(const WholeWindow& window) {
    const WindowGeometry geometry = GeometryOf(window);
    const auto narrow = [](const char* across, double mm, const char* change) {
        return std::string(kWhere) + "the frame and bars leave no glass: each field is " +
               ShortestNumberText(mm) + " mm " + across + ", under " +
               ShortestNumberText(kSmallestGlassFieldMm) + " mm; change " + change;
    };
    if (!(geometry.fieldWidthMm >= kSmallestGlassFieldMm)) {
        return narrow("wide", geometry.fieldWidthMm,
                      "the width, the left or right frame, the mullions or the bar width");
    }
    if (!(geometry.fieldHeightMm >= kSmallestGlassFieldMm)) {
        return narrow("high", geometry.fieldHeightMm,
                      "the height, the top or bottom frame, the transoms or the bar width");
    }
    return {};
}

}  // namespace

std::string WholeWindowError(const WholeWindow& window) {
    const FrameFaceWidths& frame = window.frame;
    const std::string sizes[] = {
        SizeError("width", window.widthMm),      SizeError("height", window.heightMm),
        SizeError("left frame", frame.leftMm),   SizeError("right frame", frame.rightMm),
        SizeError("top frame", frame.topMm),     SizeError("bottom frame", frame.bottomMm),
        CountError("mullions", window.mullions), CountError("transoms", window.transoms)};
    for (const std::string& error : sizes) {
        if (!error.empty()) return error;
    }
    if (window.mullions + window.transoms > 0.0) {
        std::string error = SizeError("bar width", window.barMm);
        if (!error.empty()) return error + " (mullions and transoms need one)";
    }
    if (std::string error = FieldError(window); !error.empty()) return error;
    if (!(window.frameU_W_m2K > 0.0 && window.frameU_W_m2K <= kHighestFrameU_W_m2K)) {
        return std::string(kWhere) + "frame U must be above 0 and at most " +
               ShortestNumberText(kHighestFrameU_W_m2K) + " W/(m²·K), got " +
               ShortestNumberText(window.frameU_W_m2K);
    }
    if (!(window.edgePsi_W_mK >= 0.0 && window.edgePsi_W_mK <= kHighestEdgePsi_W_mK)) {
        return std::string(kWhere) + "glazing edge psi must be 0 to " +
               ShortestNumberText(kHighestEdgePsi_W_mK) + " W/(m·K), got " +
               ShortestNumberText(window.edgePsi_W_mK);
    }
    return {};
}
