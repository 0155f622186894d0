#include "text/checks/whole_window_check.h"

#include <cmath>

#include "calc/whole_window_u.h"
#include "text/numbers/shortest_number.h"

namespace {

constexpr const char* kWhere = "window: ";
constexpr const char* kChineseWhere = "整窗：";

// Without an exponent, as sizes are typed ("100000", not "1e+05").
std::string Mm(double mm) {
    return EditableNumberText(mm, ".") + " mm";
}

// One line in English and then in Chinese within parentheses, as every refusal of a unit.
std::string Bilingual(const std::string& english, const std::string& chinese) {
    return std::string(kWhere) + english + " (" + kChineseWhere + chinese + ")";
}

// A window quantity as the English and the Chinese refusal name it.
struct Named {
    const char* english;
    const char* chinese;
};

bool IsUsableSize(double mm) {
    return mm > 0.0 && mm <= kLargestWindowMm;
}

// `need` says why the value is needed at all, where that is not plain.
std::string SizeError(Named name, double mm, Named need = {"", ""}) {
    if (IsUsableSize(mm)) return {};
    return Bilingual(std::string(name.english) + " must be above 0 mm and at most " +
                         Mm(kLargestWindowMm) + ", got " + Mm(mm) + need.english,
                     std::string(name.chinese) + "必须大于 0 mm 且不大于 " + Mm(kLargestWindowMm) +
                         "，输入为 " + Mm(mm) + need.chinese);
}

std::string CountError(Named name, double count) {
    if (count >= 0.0 && count <= kMostBars && std::trunc(count) == count) return {};
    return Bilingual(std::string(name.english) + " must be a whole number from 0 to " +
                         ShortestNumberText(kMostBars) + ", got " + ShortestNumberText(count),
                     std::string(name.chinese) + "必须是 0 到 " + ShortestNumberText(kMostBars) +
                         " 的整数，输入为 " + ShortestNumberText(count));
}

// The glass fields left between frame and bars, when narrower than a field can be.
std::string FieldError(const WholeWindow& window) {
    const WindowGeometry geometry = GeometryOf(window);
    const auto narrow = [](Named across, double mm, Named change) {
        return Bilingual(
            "the frame and bars leave no glass: each field is " + ShortestNumberText(mm) + " mm " +
                across.english + ", under " + ShortestNumberText(kSmallestGlassFieldMm) +
                " mm; change " + change.english,
            "框和梃之后没有玻璃：每块玻璃" + std::string(across.chinese) + "为 " +
                ShortestNumberText(mm) + " mm，小于 " + ShortestNumberText(kSmallestGlassFieldMm) +
                " mm；请修改" + change.chinese);
    };
    if (!(geometry.fieldWidthMm >= kSmallestGlassFieldMm)) {
        return narrow({"wide", "宽"}, geometry.fieldWidthMm,
                      {"the width, the left or right frame, the mullions or the bar width",
                       "窗宽、左框或右框宽、竖梃数或梃宽"});
    }
    if (!(geometry.fieldHeightMm >= kSmallestGlassFieldMm)) {
        return narrow({"high", "高"}, geometry.fieldHeightMm,
                      {"the height, the top or bottom frame, the transoms or the bar width",
                       "窗高、上框或下框宽、横档数或梃宽"});
    }
    return {};
}

}  // namespace

std::string WholeWindowError(const WholeWindow& window) {
    const FrameFaceWidths& frame = window.frame;
    const std::string sizes[] = {SizeError({"width", "窗宽"}, window.widthMm),
                                 SizeError({"height", "窗高"}, window.heightMm),
                                 SizeError({"left frame", "左框宽"}, frame.leftMm),
                                 SizeError({"right frame", "右框宽"}, frame.rightMm),
                                 SizeError({"top frame", "上框宽"}, frame.topMm),
                                 SizeError({"bottom frame", "下框宽"}, frame.bottomMm),
                                 CountError({"mullions", "竖梃数"}, window.mullions),
                                 CountError({"transoms", "横档数"}, window.transoms)};
    for (const std::string& error : sizes) {
        if (!error.empty()) return error;
    }
    if (window.mullions + window.transoms > 0.0) {
        std::string error =
            SizeError({"bar width", "梃宽"}, window.barMm,
                      {" (mullions and transoms need one)", "；有竖梃或横档时须有梃宽"});
        if (!error.empty()) return error;
    }
    if (std::string error = FieldError(window); !error.empty()) return error;
    if (!(window.frameU_W_m2K > 0.0 && window.frameU_W_m2K <= kHighestFrameU_W_m2K)) {
        return Bilingual(
            "frame U must be above 0 and at most " + ShortestNumberText(kHighestFrameU_W_m2K) +
                " W/(m²·K), got " + ShortestNumberText(window.frameU_W_m2K),
            "窗框传热系数必须大于 0 且不大于 " + ShortestNumberText(kHighestFrameU_W_m2K) +
                " W/(m²·K)，输入为 " + ShortestNumberText(window.frameU_W_m2K));
    }
    if (!(window.edgePsi_W_mK >= 0.0 && window.edgePsi_W_mK <= kHighestEdgePsi_W_mK)) {
        return Bilingual(
            "glazing edge psi must be 0 to " + ShortestNumberText(kHighestEdgePsi_W_mK) +
                " W/(m·K), got " + ShortestNumberText(window.edgePsi_W_mK),
            "玻璃边缘线传热系数必须在 0 到 " + ShortestNumberText(kHighestEdgePsi_W_mK) +
                " W/(m·K) 之间，输入为 " + ShortestNumberText(window.edgePsi_W_mK));
    }
    return {};
}
