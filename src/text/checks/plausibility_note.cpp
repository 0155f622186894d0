#include "text/checks/plausibility_note.h"

#include <algorithm>

#include "text/numbers/shortest_number.h"

namespace {

bool Outside(double value, UsualRange range) {
    return value < range.low || value > range.high;
}

}  // namespace

std::vector<std::string> PlausibilityNotes(const GlazingUnit& unit,
                                           std::string_view decimalSeparator) {
    const auto number = [decimalSeparator](double value) {
        return EditableNumberText(value, decimalSeparator);
    };
    const auto mm = [&number](double value) { return number(value) + " mm"; };
    std::vector<std::string> notes;
    const int panes = std::clamp(unit.PaneCount, 0, kMaxPanes);
    for (int p = 0; p < panes; ++p) {
        const double thickness = unit.GlassThickness[p];
        if (!Outside(thickness, kUsualGlassThickness_mm)) continue;
        const std::string n = std::to_string(p + 1);
        const std::string low = number(kUsualGlassThickness_mm.low);
        const std::string high = number(kUsualGlassThickness_mm.high);
        notes.push_back("Pane " + n + " is " + mm(thickness) + " thick; panes are usually " + low +
                        " to " + high + " mm. (玻璃 " + n + " 厚 " + mm(thickness) +
                        "，常见厚度为 " + low + " 至 " + high + " mm。)");
    }
    for (int k = 0; k + 1 < panes; ++k) {
        const double width = unit.GapWidth[k];
        if (!Outside(width, kUsualGapWidth_mm)) continue;
        const std::string n = std::to_string(k + 1);
        const std::string low = number(kUsualGapWidth_mm.low);
        const std::string high = number(kUsualGapWidth_mm.high);
        notes.push_back("Gas space " + n + " is " + mm(width) + " wide; gas spaces are usually " +
                        low + " to " + high + " mm. (气体间隔层 " + n + " 厚 " + mm(width) +
                        "，常见厚度为 " + low + " 至 " + high + " mm。)");
    }
    for (int s = 0; s < 2 * panes; ++s) {
        const double emissivity = unit.SurfaceEmissivity[s];
        if (emissivity >= kLowestUsualEmissivity) continue;
        const std::string n = std::to_string(s + 1);
        const std::string lowest = number(kLowestUsualEmissivity);
        notes.push_back("Surface " + n + " has an emissivity of " + number(emissivity) +
                        "; coatings usually have " + lowest + " or more. (第 " + n +
                        " 面的校正辐射率为 " + number(emissivity) + "，镀膜通常不低于 " + lowest +
                        "。)");
    }
    return notes;
}
