#include "text/checks/whole_window_check.h"

#include "model/whole_window.h"
#include "text/numbers/shortest_number.h"

namespace {

constexpr const char* kWhere = "window: ";

// Without an exponent, as sizes are typed ("100000", not "1e+05").
std::string Mm(double mm) {
    return EditableNumberText(mm, ".") + " mm";
}

constexpr const char* kSizeNames[] = {"width",       "height",    "left frame",
                                      "right frame", "top frame", "bottom frame"};
constexpr const char* kBarNames[] = {"mullions", "transoms"};

std::string SizeText(const char* name, const InputRefusal& refusal) {
    return std::string(kWhere) + name + " must be above 0 mm and at most " + Mm(refusal.bound) +
           ", got " + Mm(refusal.value);
}

// The glass fields left between frame and bars, when narrower than a field can be.
std::string NarrowFieldText(const char* across, const InputRefusal& refusal, const char* change) {
    return std::string(kWhere) + "the frame and bars leave no glass: each field is " +
           ShortestNumberText(refusal.value) + " mm " + across + ", under " +
           ShortestNumberText(refusal.bound) + " mm; change " + change;
}

}  // namespace

std::string WholeWindowRefusalText(const InputRefusal& refusal) {
    switch (refusal.kind) {
        case InputRefusalKind::WindowSize:
            return SizeText(kSizeNames[refusal.index], refusal);
        case InputRefusalKind::BarCount:
            return std::string(kWhere) + kBarNames[refusal.index] +
                   " must be a whole number from 0 to " + ShortestNumberText(refusal.bound) +
                   ", got " + ShortestNumberText(refusal.value);
        case InputRefusalKind::BarWidth:
            return SizeText("bar width", refusal) + " (mullions and transoms need one)";
        case InputRefusalKind::GlassFieldWidth:
            return NarrowFieldText(
                "wide", refusal,
                "the width, the left or right frame, the mullions or the bar width");
        case InputRefusalKind::GlassFieldHeight:
            return NarrowFieldText(
                "high", refusal,
                "the height, the top or bottom frame, the transoms or the bar width");
        case InputRefusalKind::FrameU:
            return std::string(kWhere) + "frame U must be above 0 and at most " +
                   ShortestNumberText(refusal.bound) + " W/(m²·K), got " +
                   ShortestNumberText(refusal.value);
        case InputRefusalKind::EdgePsi:
        default:
            break;
    }
    return std::string(kWhere) + "glazing edge psi must be 0 to " +
           ShortestNumberText(refusal.bound) + " W/(m·K), got " + ShortestNumberText(refusal.value);
}
