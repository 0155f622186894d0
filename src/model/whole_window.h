#pragma once

#include <optional>

// The window a unit is glazed into, as its elevation shows it: outer size, the frame's face
// width on each side, evenly spaced vertical mullions and horizontal transoms of one face width
// that split the glazing into equal fields, and the thermal values of frame and glazing edge
// that the user takes from frame calculations or makers' data sheets.
struct FrameFaceWidths {
    double leftMm = 0.0;
    double rightMm = 0.0;
    double topMm = 0.0;
    double bottomMm = 0.0;
};

struct WholeWindow {
    double widthMm = 0.0;  // outer size
    double heightMm = 0.0;
    FrameFaceWidths frame;
    // Whole numbers; doubles so that one check words a fractional count the user typed.
    double mullions = 0.0;
    double transoms = 0.0;
    double barMm = 0.0;         // face width of every mullion and transom; unused without them
    double frameU_W_m2K = 0.0;  // frame, sashes, mullions and transoms alike
    double edgePsi_W_mK = 0.0;  // linear transmittance of the glazing's edge
    // For the window's g beside the glazing's: the frame takes none without it.
    std::optional<double> frameSolarAbsorptance;
};

// What the calculation accepts. A window beyond 100 m or with more than 100 bars each way is
// no window; the bounds keep every area finite and every drawing small.
inline constexpr double kLargestWindowMm = 100000.0;
inline constexpr double kMostBars = 100.0;
inline constexpr double kSmallestGlassFieldMm = 1.0;
inline constexpr double kHighestFrameU_W_m2K = 20.0;  // above 0
inline constexpr double kHighestEdgePsi_W_mK = 1.0;   // from 0

// The visible glass of one of the equal fields that frame and bars leave, mm.
inline double GlassFieldWidthMm(const WholeWindow& window) {
    const FrameFaceWidths& frame = window.frame;
    return (window.widthMm - frame.leftMm - frame.rightMm - window.mullions * window.barMm) /
           (window.mullions + 1.0);
}

inline double GlassFieldHeightMm(const WholeWindow& window) {
    const FrameFaceWidths& frame = window.frame;
    return (window.heightMm - frame.topMm - frame.bottomMm - window.transoms * window.barMm) /
           (window.transoms + 1.0);
}
