/*
 * Words the refusals of a whole window's sizes, bars, frame U and edge psi, with a "window" prefix
 * in each language. WholeWindowRefusalText picks by kind; sizes share SizeText and fields left too
 * narrow share NarrowFieldText. Upper limits come from the refusal's `bound`, so changing one
 * where windows are checked needs no change here, while the lower limits of 0 are part of the
 * wording.
 */
#include "text/checks/whole_window_check.h"

#include "model/whole_window.h"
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
    // The pair also carries whole phrases, such as the reason a value is needed or the list of
    // values to change, so that one argument holds both languages.
    const char* english;
    const char* chinese;
};

// By WindowSizeKind and by BarDirection.
constexpr Named kSizeNames[] = {{"width", "窗宽"},        {"height", "窗高"},
                                {"left frame", "左框宽"}, {"right frame", "右框宽"},
                                {"top frame", "上框宽"},  {"bottom frame", "下框宽"}};
// The refusal's index picks the entry directly, so the order is part of the meaning: index 1 of a
// BarCount refusal must be the transoms.
constexpr Named kBarNames[] = {{"mullions", "竖梃数"}, {"transoms", "横档数"}};

// `need` says why the value is needed at all, where that is not plain.
std::string SizeText(Named name, const InputRefusal& refusal, Named need = {"", ""}) {
    // `need` is appended with no separator, so it must bring its own space or "；". With index 2, a
    // bound of 5000 and a value of 0, the English half reads "window: left frame must be above 0
    // mm and at most 5000 mm, got 0 mm".
    return Bilingual(std::string(name.english) + " must be above 0 mm and at most " +
                         Mm(refusal.bound) + ", got " + Mm(refusal.value) + need.english,
                     std::string(name.chinese) + "必须大于 0 mm 且不大于 " + Mm(refusal.bound) +
                         "，输入为 " + Mm(refusal.value) + need.chinese);
}

// The glass fields left between frame and bars, when narrower than a field can be.
std::string NarrowFieldText(Named across, const InputRefusal& refusal, Named change) {
    // The field size is what remains of other values and was not typed itself, so the text lists
    // the inputs that can widen it. A value of 4 and a bound of 10 read "each field is 4 mm wide,
    // under 10 mm".
    return Bilingual("the frame and bars leave no glass: each field is " +
                         ShortestNumberText(refusal.value) + " mm " + across.english + ", under " +
                         ShortestNumberText(refusal.bound) + " mm; change " + change.english,
                     "框和梃之后没有玻璃：每块玻璃" + std::string(across.chinese) + "为 " +
                         ShortestNumberText(refusal.value) + " mm，小于 " +
                         ShortestNumberText(refusal.bound) + " mm；请修改" + change.chinese);
}

}  // namespace

std::string WholeWindowRefusalText(const InputRefusal& refusal) {
    switch (refusal.kind) {
        case InputRefusalKind::WindowSize:
            return SizeText(kSizeNames[refusal.index], refusal);
        case InputRefusalKind::BarCount: {
            const Named name = kBarNames[refusal.index];
            // The number is not cast to a whole one, so a refused 1.5 is shown as 1.5 and the
            // reader sees why.
            return Bilingual(std::string(name.english) + " must be a whole number from 0 to " +
                                 ShortestNumberText(refusal.bound) + ", got " +
                                 ShortestNumberText(refusal.value),
                             std::string(name.chinese) + "必须是 0 到 " +
                                 ShortestNumberText(refusal.bound) + " 的整数，输入为 " +
                                 ShortestNumberText(refusal.value));
        }
        case InputRefusalKind::BarWidth:
            // The added reason explains why a width is asked for: it is required as soon as there
            // is a mullion or transom.
            return SizeText({"bar width", "梃宽"}, refusal,
                            {" (mullions and transoms need one)", "；有竖梃或横档时须有梃宽"});
        case InputRefusalKind::GlassFieldWidth:
            // Mullions stand upright and use up width, transoms lie across and use up height;
            // hence the different lists in these two cases.
            return NarrowFieldText(
                {"wide", "宽"}, refusal,
                {"the width, the left or right frame, the mullions or the bar width",
                 "窗宽、左框或右框宽、竖梃数或梃宽"});
        case InputRefusalKind::GlassFieldHeight:
            return NarrowFieldText(
                {"high", "高"}, refusal,
                {"the height, the top or bottom frame, the transoms or the bar width",
                 "窗高、上框或下框宽、横档数或梃宽"});
        case InputRefusalKind::FrameU:
            return Bilingual(
                "frame U must be above 0 and at most " + ShortestNumberText(refusal.bound) +
                    " W/(m²·K), got " + ShortestNumberText(refusal.value),
                "窗框传热系数必须大于 0 且不大于 " + ShortestNumberText(refusal.bound) +
                    " W/(m²·K)，输入为 " + ShortestNumberText(refusal.value));
        default:
            break;
    }
    // Unlike frame U, psi may be 0. A kind without a case above would also end here.
    return Bilingual("glazing edge psi must be 0 to " + ShortestNumberText(refusal.bound) +
                         " W/(m·K), got " + ShortestNumberText(refusal.value),
                     "玻璃边缘线传热系数必须在 0 到 " + ShortestNumberText(refusal.bound) +
                         " W/(m·K) 之间，输入为 " + ShortestNumberText(refusal.value));
}
