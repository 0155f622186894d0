/*
 * Grows an English and a Chinese sentence side by side and joins them at the end as one line, the
 * Chinese in parentheses. RefusalText starts both with the standards, then names the value to
 * change and adds the laminate and the bound when the refusal holds them. ResultsErrorText prefers
 * this wording and falls back on the stored error text.
 */
#include "text/checks/refusal_text.h"

#include <cstddef>
#include <string_view>

#include "model/vocabulary.h"
#include "text/notation/pane_notation.h"
#include "text/numbers/significant_figures.h"

namespace {

struct ValueName {
    std::string english;  // "the thickness of pane 2"
    std::string chinese;  // "第 2 片玻璃的厚度"
};

// Positions count from 0 in the refusal and from 1 in the message, so index 1 reads "pane 2".
ValueName NameOf(const UnitValue& value) {
    const std::string number = std::to_string(value.index + 1);
    switch (value.kind) {
        case UnitValueKind::GlassThickness:
            return {"the thickness of pane " + number, "第 " + number + " 片玻璃的厚度"};
        case UnitValueKind::Coating:
            return {"the coating of pane " + number, "第 " + number + " 片玻璃的镀膜"};
        case UnitValueKind::GapWidth:
            return {"the width of gas space " + number, "第 " + number + " 个气体间隔层的厚度"};
        case UnitValueKind::GasFilling:
            return {"the gas filling of gas space " + number,
                    "第 " + number + " 个气体间隔层的气体"};
        case UnitValueKind::InterlayerConductivity: {
            // Here the index selects an interlayer kind, not a place in the unit, so it must lie
            // within kInterlayerNames.
            const std::string name = kInterlayerNames[static_cast<std::size_t>(value.index)];
            return {"the conductivity of the " + name + " interlayers", name + " 夹层的导热系数"};
        }
        case UnitValueKind::PaneCount:
            break;
    }
    return {"the number of panes", "玻璃层数"};
}

// The unit a bound on the value is given in.
std::string_view BoundUnit(const UnitValue& value) {
    // Each other kind gets mm, so a bound on a new kind of quantity needs its own unit here.
    return value.kind == UnitValueKind::InterlayerConductivity ? " W/(m·K)" : " mm";
}

// "A", "A and B", "A, B and C"; the Chinese form joins with "、" and " 和 ".
std::string JoinedNames(const std::vector<StandardId>& standards, const char* comma,
                        const char* lastJoin) {
    std::string list;
    for (std::size_t i = 0; i < standards.size(); ++i) {
        // Of three names, the second follows `comma` and the third `lastJoin`; of two, the second
        // is already the last.
        if (i > 0) list += i + 1 == standards.size() ? lastJoin : comma;
        list += kStandardNames[standards[i]];
    }
    return list;
}

}  // namespace

std::string RefusalText(const UnitRefusal& refusal, std::string_view decimalSeparator) {
    std::string english =
        JoinedNames(refusal.standards, ", ", " and ") + " cannot compute this unit: change ";
    std::string chinese =
        JoinedNames(refusal.standards, "、", " 和 ") + " 无法计算此中空玻璃，请修改";
    // Without a single value to change, a laminate or bound in the refusal is not shown.
    if (!refusal.value) {
        english += "more than one of its values";
        chinese += "其中多个数值";
    } else {
        const ValueName name = NameOf(*refusal.value);
        english += name.english;
        chinese += name.chinese;
        if (refusal.laminate) {
            const std::string plies = LaminateText(*refusal.laminate);
            english += ", the laminate " + plies;
            chinese += "（夹层玻璃 " + plies + "）";
        }
        if (refusal.bound) {
            const std::string bound =
                FormatSignificant(refusal.bound->value, kWorkingBoundFigures, decimalSeparator) +
                std::string(BoundUnit(*refusal.value));
            // English puts the direction before the bound ("up to 153 mm"), Chinese after it ("153
            // mm 及以下").
            const bool atMost = refusal.bound->atMost;
            english += ", which works " + std::string(atMost ? "up to " : "from ") + bound +
                       " with the rest of the unit as it is";
            chinese += "，其余不变时 " + bound + (atMost ? " 及以下" : " 及以上") + "可以计算";
        }
    }
    return english + " (" + chinese + ")";
}

std::string ResultsErrorText(const UnitResults& results, std::string_view decimalSeparator) {
    return results.refusal ? RefusalText(*results.refusal, decimalSeparator) : results.error;
}
