/*
 * Words the refusals of solar input, each in English with the Chinese in parentheses.
 * SolarRefusalText picks by kind: faults in one pane's data go to PaneOpticsText, faults in the
 * whole unit's data to UnitOpticsText, and the rest are worded in place. What `index`, `item`,
 * `value` and `bound` mean depends on the kind, so each text must read them as its own kind fills
 * them.
 */
#include "text/checks/solar_request.h"

#include <cmath>

#include "model/solar_request.h"
#include "model/vocabulary.h"
#include "text/numbers/shortest_number.h"

namespace {

// Sums of decimal fractions are named to nine decimals.
constexpr double kSumDecimals = 1e9;

// Rounding hides binary residue: 0.1 + 0.2 is stored as 0.30000000000000004 and would be printed
// so, but reads "0.3" after it.
std::string SumText(double total) {
    return ShortestNumberText(std::round(total * kSumDecimals) / kSumDecimals);
}

std::string Bilingual(const std::string& english, const std::string& chinese) {
    return english + " (" + chinese + ")";
}

std::string Number(double value) {
    return ShortestNumberText(value);
}

// The refusal keeps counts as doubles; the cast makes 3.0 print as "3", where std::to_string of a
// double gives "3.000000".
std::string Whole(double count) {
    return std::to_string(static_cast<long long>(count));
}

std::string PaneOpticsText(const InputRefusal& refusal) {
    const std::string pane = std::to_string(refusal.index + 1);
    const std::string english = "pane " + pane + "'s optical data: ";
    const std::string chinese = "第 " + pane + " 片玻璃的光学数据：";
    // `item` indexes kPaneOpticsKeys for a single value, but kOpticalSums for a sum, so the kind
    // must be settled before it is used.
    if (refusal.kind == InputRefusalKind::PaneOpticalValue) {
        const std::string key(kPaneOpticsKeys[refusal.item]);
        return Bilingual(english + key + " must be 0 to 1, got " + Number(refusal.value),
                         chinese + key + " 应在 0 到 1 之间，实为 " + Number(refusal.value));
    }
    // The entry holds two positions in kPaneOpticsKeys, whose keys are joined with " + " to show
    // which pair adds up to too much.
    const OpticalSum& sum = kOpticalSums[refusal.item];
    const std::string what = std::string(kPaneOpticsKeys[sum.transmittance]) + " + " +
                             std::string(kPaneOpticsKeys[sum.reflectance]);
    return Bilingual(english + what + " must be at most 1, got " + SumText(refusal.value),
                     chinese + what + " 不应大于 1，实为 " + SumText(refusal.value));
}

std::string UnitOpticsText(const InputRefusal& refusal) {
    if (refusal.kind == InputRefusalKind::UnitOpticsCount) {
        // For this kind `bound` is the number of panes and `value` the number of absorptances
        // given, with tau_e not counted in the text.
        const std::string panes = Whole(refusal.bound);
        const std::string absorptances = Whole(refusal.value);
        return Bilingual("unit optics: give tau_e and one absorptance per pane (" + panes +
                             "), got " + absorptances + " absorptances",
                         "中空玻璃光学数据：应给出 tau_e 和每片玻璃一个吸收率（共 " + panes +
                             " 个），实为 " + absorptances + " 个");
    }
    if (refusal.kind == InputRefusalKind::UnitOpticalValue) {
        // Index 0 stands for tau_e and index 1 for the first pane's absorptance, so the index is
        // already the pane's number and gets no + 1, unlike in PaneOpticsText.
        const int i = refusal.index;
        const std::string english =
            i == 0 ? std::string("tau_e") : "the absorptance of pane " + std::to_string(i);
        const std::string chinese =
            i == 0 ? std::string("tau_e") : "第 " + std::to_string(i) + " 片玻璃的吸收率";
        return Bilingual(
            "unit optics: " + english + " must be 0 to 1, got " + Number(refusal.value),
            "中空玻璃光学数据：" + chinese + " 应在 0 到 1 之间，实为 " + Number(refusal.value));
    }
    return Bilingual(
        "unit optics: tau_e and the absorptances must add up to at most 1, got " +
            SumText(refusal.value),
        "中空玻璃光学数据：tau_e 与吸收率之和不应大于 1，实为 " + SumText(refusal.value));
}

}  // namespace

std::string SolarRefusalText(const InputRefusal& refusal) {
    // Only the first three cases use these two texts; for the other kinds `bound` and `index` may
    // mean something else.
    const std::string panes = Whole(refusal.bound);
    const std::string pane = std::to_string(refusal.index + 1);
    switch (refusal.kind) {
        case InputRefusalKind::OpticsListLength: {
            const std::string count = Whole(refusal.value);
            return Bilingual("optics must have one entry per pane (" + panes +
                                 "), null for the built-in data, got " + count,
                             "optics 应为每片玻璃给出一项（共 " + panes +
                                 " 项，null 表示内置数据），实为 " + count + " 项");
        }
        case InputRefusalKind::OpticsPaneOutside:
            return Bilingual(
                "optical data for pane " + pane + ", but the unit has " + panes + " panes",
                "给出了第 " + pane + " 片玻璃的光学数据，但中空玻璃只有 " + panes + " 片");
        case InputRefusalKind::OpticsPaneTwice:
            return Bilingual("pane " + pane + "'s optical data are given twice",
                             "第 " + pane + " 片玻璃的光学数据给出了两次");
        case InputRefusalKind::PaneOpticalValue:
        case InputRefusalKind::PaneOpticalSum:
            return PaneOpticsText(refusal);
        case InputRefusalKind::UnitOpticsCount:
        case InputRefusalKind::UnitOpticalValue:
        case InputRefusalKind::UnitOpticsSum:
            return UnitOpticsText(refusal);
        case InputRefusalKind::FrameAbsorptanceWithoutWindow:
            return Bilingual("the frame's solar absorptance needs a window",
                             "窗框的太阳能吸收率需要给出整窗");
        default:
            break;
    }
    // Any kind without a case above ends in this wording, so a new solar kind needs its own case.
    return Bilingual("the frame's solar absorptance must be 0 to 1, got " + Number(refusal.value),
                     "窗框的太阳能吸收率应在 0 到 1 之间，实为 " + Number(refusal.value));
}
