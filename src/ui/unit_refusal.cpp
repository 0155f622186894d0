/*
 * Builds the bilingual message of a refused edit. Small functions each name one value of a unit in
 * both languages, and the exception's constructor joins such a pair with the list of standards
 * into one text.
 */
#include "ui/unit_refusal.h"

#include <cstddef>

namespace {

std::string Number(int value) {
    return std::to_string(value);
}

// "A", "A and B", "A, B and C"; the Chinese form joins with "、" and "和".
std::string JoinedList(const std::vector<std::string>& names, const std::string& comma,
                       const std::string& lastJoin) {
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // For three names, i = 1 takes the comma and i = 2, the last, takes lastJoin. Two names
        // get lastJoin alone; one name or an empty list gets no join.
        if (i > 0) list += i + 1 == names.size() ? lastJoin : comma;
        list += names[i];
    }
    return list;
}

// Ends in ")" so that the error box adds no full stop after the Chinese text.
std::string RefusalMessage(const std::vector<std::string>& standards, const EditedValue& value) {
    // The standards are listed twice because only the joins differ between the languages; the
    // names stay the same.
    return JoinedList(standards, ", ", " and ") + " cannot compute this unit: change " +
           value.english + " (" + JoinedList(standards, "、", " 和 ") +
           " 无法计算此中空玻璃，请修改" + value.chinese + ")";
}

}  // namespace

EditedValue PaneCountValue() {
    return {"the number of panes", "玻璃层数"};
}

EditedValue GlassThicknessValue(int pane) {
    return {"the thickness of pane " + Number(pane), "第 " + Number(pane) + " 片玻璃的厚度"};
}

EditedValue GapWidthValue(int gasSpace) {
    return {"the width of gas space " + Number(gasSpace),
            "第 " + Number(gasSpace) + " 个气体间隔层的厚度"};
}

EditedValue GasFillingValue(int gasSpace) {
    return {"the gas filling of gas space " + Number(gasSpace),
            "第 " + Number(gasSpace) + " 个气体间隔层的气体"};
}

EditedValue CoatingValue(int pane) {
    return {"the coating of pane " + Number(pane), "第 " + Number(pane) + " 片玻璃的镀膜"};
}

UnitRefusedError::UnitRefusedError(const std::vector<std::string>& standards,
                                   const EditedValue& value)
    : std::runtime_error(RefusalMessage(standards, value)) {}
