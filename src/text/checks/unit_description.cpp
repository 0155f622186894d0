/*
 * Turns a described unit into a unit for the engine or a message in English and Chinese. BuildUnit
 * has UnitFromDescription check and convert the description, and passes a refusal on to
 * InputRefusalText. That routes it by kind to a helper for counts, panes, gas fillings or
 * conditions, or to the texts for field ranges, whole windows and solar input. A refusal has the
 * same few fields for every kind, and the kind decides how they are read.
 */
#include "text/checks/unit_description.h"

#include "model/vocabulary.h"
#include "text/checks/field_refusal.h"
#include "text/checks/quoted_text.h"
#include "text/checks/solar_request.h"
#include "text/checks/whole_window_check.h"
#include "text/notation/pane_notation.h"
#include "text/numbers/shortest_number.h"

namespace {

// The command line reads its numbers with a full stop.
constexpr std::string_view kDescriptionSeparator = ".";

// `unit` brings its own leading space: 12.5 with " mm" gives "12.5 mm".
std::string Quantity(double value, const char* unit) {
    return ShortestNumberText(value) + unit;
}

std::string Whole(double count) {
    return std::to_string(static_cast<long long>(count));
}

// Takes an index from 0 and names it from 1, so Numbered("pane", 0) is "pane 1".
std::string Numbered(const char* what, int index) {
    return std::string(what) + " " + std::to_string(index + 1);
}

// `bound` is the count needed, or the largest allowed for PaneCount, and `value` the count given.
// With 3 panes, a bound of 2 and a value of 1, GasSpaceCount reads "3 panes need 2 gas spaces, got
// 1". `panes` plays no part in the PaneCount text.
std::string CountText(const InputRefusal& refusal, std::size_t panes) {
    const std::string need = Whole(refusal.bound);
    const std::string got = Whole(refusal.value);
    const std::string paneCount = std::to_string(panes);
    switch (refusal.kind) {
        case InputRefusalKind::PaneCount:
            return "a unit has 1 to " + need + " panes, got " + got + " (中空玻璃有 1 到 " + need +
                   " 片玻璃，输入为 " + got + " 片)";
        case InputRefusalKind::GasSpaceCount:
            return paneCount + " panes need " + need + " gas spaces, got " + got + " (" +
                   paneCount + " 片玻璃需要 " + need + " 个气体间隔层，输入为 " + got + " 个)";
        // InputRefusalText sends three kinds here, so this is EmissivityCount; another kind routed
        // here would be worded as emissivities.
        default:
            return paneCount + " panes need " + need + " emissivities, got " + got + " (" +
                   paneCount + " 片玻璃需要 " + need + " 个校正辐射率，输入为 " + got + " 个)";
    }
}

std::string PaneRefusalText(const InputRefusal& refusal, const PaneDescription& pane) {
    const std::string name = Numbered("pane", refusal.index);
    const std::string chineseName = "第 " + std::to_string(refusal.index + 1) + " 片玻璃";
    // A laminate can have many plies and its text appears in both languages, so QuotedText
    // shortens it beyond 40 characters to keep the line readable.
    const std::string text = QuotedText(PaneText(pane));
    switch (refusal.kind) {
        case InputRefusalKind::NotALaminate:
            return name + ": " + text +
                   " is not a laminate: glass and interlayers alternate, glass first and last "
                   "(e.g. 6+1.52PVB+6) (" +
                   chineseName + "：" + text +
                   " 不是夹层玻璃：玻璃与胶片交替，首尾均为玻璃，例如 6+1.52PVB+6)";
        case InputRefusalKind::TooManyGlassPlies:
            return name + ": a laminate has at most " + Whole(refusal.bound) + " glass plies, " +
                   text + " has " + Whole(refusal.value) + " (" + chineseName + "：夹层玻璃最多 " +
                   Whole(refusal.bound) + " 层玻璃，" + text + " 有 " + Whole(refusal.value) +
                   " 层)";
        // This is PlyThickness: the whole make-up is quoted and `value` gives the thickness that
        // was refused, since the refusal's index names the pane and not the ply.
        default:
            return name + ": every ply of " + text + " must be above 0 mm, got " +
                   Quantity(refusal.value, " mm") + " (" + chineseName + "：" + text +
                   " 的每层厚度必须大于 0 mm，输入为 " + Quantity(refusal.value, " mm") + ")";
    }
}

std::string FillingRefusalText(const InputRefusal& refusal) {
    const std::string name = Numbered("gas space", refusal.index);
    const std::string chineseName = "第 " + std::to_string(refusal.index + 1) + " 个气体间隔层";
    // GasName answers "air" for a code that is no gas kind. The name is therefore used only in the
    // cases about a known gas, and UnknownGas prints the number instead.
    const std::string gas(GasName(refusal.gas));
    switch (refusal.kind) {
        case InputRefusalKind::NoGas:
            return name + ": no gas named (" + chineseName + "：未给出气体)";
        case InputRefusalKind::UnknownGas: {
            const std::string code = std::to_string(refusal.gas);
            return name + ": unknown gas code " + code + " (" + chineseName + "：未知的气体代码 " +
                   code + ")";
        }
        case InputRefusalKind::TooManyBlendGases:
            return name + ": a blend has at most " + Whole(refusal.bound) + " gases, got " +
                   Whole(refusal.value) + " (" + chineseName + "：混合气体最多 " +
                   Whole(refusal.bound) + " 种，输入为 " + Whole(refusal.value) + " 种)";
        case InputRefusalKind::AirInBlend:
            return name + ": air is the rest of a blend and is not named in it (" + chineseName +
                   "：空气是混合气体的其余部分，不在其中列出)";
        case InputRefusalKind::GasNamedTwice:
            return name + ": " + gas + " is named twice (" + chineseName + "：" + gas +
                   " 列出了两次)";
        // Here `value` is the share of the one gas named; in the last case it is the sum over the
        // blend, so that text names no gas.
        case InputRefusalKind::BlendPercentage:
            return name + ": " + gas + " must be above 0 and at most 100 %, got " +
                   Quantity(refusal.value, " %") + " (" + chineseName + "：" + gas +
                   " 的比例必须大于 0 且不大于 100 %，输入为 " + Quantity(refusal.value, " %") +
                   ")";
        default:
            return name + ": the gases of a blend add up to at most 100 %, got " +
                   Quantity(refusal.value, " %") + " (" + chineseName +
                   "：混合气体的比例合计不能超过 100 %，输入合计为 " +
                   Quantity(refusal.value, " %") + ")";
    }
}

// The own conditions' refusals, in English and then in Chinese within parentheses.
std::string ConditionsRefusalText(const InputRefusal& refusal) {
    // Adds the prefix that says the fault lies in the user's own conditions, once per language, so
    // the cases below supply only the rule and the value.
    const auto refuse = [](const std::string& english, const std::string& chinese) {
        return "conditions: " + english + " (自定义条件：" + chinese + ")";
    };
    // For conditions the index is a side, not a position, and whatever is not IndoorSide reads as
    // outdoor. Only the air temperature and convective coefficient texts use it.
    const bool indoor = refusal.index == IndoorSide;
    const std::string side = indoor ? "indoor" : "outdoor";
    const std::string chineseSide = indoor ? "室内" : "室外";
    // The limits in these texts, such as -100 to 100 °C and 1000 W/(m²·K), are written out and not
    // taken from `bound`. Changing a limit where conditions are checked means changing both
    // languages here.
    switch (refusal.kind) {
        case InputRefusalKind::AirTemperature:
            return refuse(
                side + " air must be -100 to 100 °C, got " + Quantity(refusal.value, " °C"),
                chineseSide + "气温必须在 -100 到 100 °C 之间，输入为 " +
                    Quantity(refusal.value, " °C"));
        // The two temperatures are the same, so the refusal's single value speaks for both sides.
        case InputRefusalKind::EqualAirTemperatures:
            return refuse(
                "indoor and outdoor air must differ, both are " + Quantity(refusal.value, " °C"),
                "室内外气温不能相同，均为 " + Quantity(refusal.value, " °C"));
        case InputRefusalKind::ConvectiveCoefficient:
            return refuse(
                side + " convective coefficient must be above 0 and at most 1000 W/(m²·K), got " +
                    ShortestNumberText(refusal.value),
                chineseSide + "对流换热系数必须大于 0 且不大于 1000 W/(m²·K)，输入为 " +
                    ShortestNumberText(refusal.value));
        default:
            return refuse(
                "room emissivity must be above 0 and at most 1, got " +
                    ShortestNumberText(refusal.value),
                "室内环境发射率必须大于 0 且不大于 1，输入为 " + ShortestNumberText(refusal.value));
    }
}

}  // namespace

// Several kinds are worded from the refusal alone, but the counts and the laminate faults also
// look into `description`. Passing a description other than the refused one would state the wrong
// pane count or quote the wrong pane.
std::string InputRefusalText(const InputRefusal& refusal, const UnitDescription& description) {
    switch (refusal.kind) {
        case InputRefusalKind::PaneCount:
        case InputRefusalKind::GasSpaceCount:
        case InputRefusalKind::EmissivityCount:
            return CountText(refusal, description.panes.size());
        case InputRefusalKind::GlassThickness:
            return OutOfRangeText({UnitField::GlassThickness, refusal.index}, refusal.value,
                                  kDescriptionSeparator);
        case InputRefusalKind::NotALaminate:
        case InputRefusalKind::TooManyGlassPlies:
        case InputRefusalKind::PlyThickness:
            // The index is used as it comes, so for these kinds it must name an existing pane of
            // `description`.
            return PaneRefusalText(refusal, description.panes[refusal.index]);
        case InputRefusalKind::GapWidth:
            return OutOfRangeText({UnitField::GapWidth, refusal.index}, refusal.value,
                                  kDescriptionSeparator);
        case InputRefusalKind::GasFraction:
            // A gas fraction needs the gas as well as the gas space to say which value is meant;
            // the other fields passed to OutOfRangeText are found by index alone.
            return OutOfRangeText({UnitField::GasFraction, refusal.index, refusal.gas},
                                  refusal.value, kDescriptionSeparator);
        case InputRefusalKind::NoGas:
        case InputRefusalKind::UnknownGas:
        case InputRefusalKind::TooManyBlendGases:
        case InputRefusalKind::AirInBlend:
        case InputRefusalKind::GasNamedTwice:
        case InputRefusalKind::BlendPercentage:
        case InputRefusalKind::BlendTotal:
            return FillingRefusalText(refusal);
        case InputRefusalKind::Emissivity:
            return OutOfRangeText({UnitField::Emissivity, refusal.index}, refusal.value,
                                  kDescriptionSeparator);
        case InputRefusalKind::Tilt:
            return "tilt must be 0 to 180 degrees from horizontal, got " +
                   ShortestNumberText(refusal.value) + " (倾角必须在 0 到 180 度之间，输入为 " +
                   ShortestNumberText(refusal.value) + ")";
        case InputRefusalKind::InterlayerConductivity:
            // The index selects the interlayer kind, as the conductivity belongs to a kind and not
            // to one pane.
            return std::string("interlayer ") + kInterlayerNames[refusal.index] +
                   ": conductivity must be above 0 W/(m·K), got " +
                   ShortestNumberText(refusal.value) + " (胶片 " + kInterlayerNames[refusal.index] +
                   "：导热系数必须大于 0 W/(m·K)，输入为 " + ShortestNumberText(refusal.value) +
                   ")";
        case InputRefusalKind::AirTemperature:
        case InputRefusalKind::EqualAirTemperatures:
        case InputRefusalKind::ConvectiveCoefficient:
        case InputRefusalKind::RoomEmissivity:
            return ConditionsRefusalText(refusal);
        case InputRefusalKind::WindowSize:
        case InputRefusalKind::BarCount:
        case InputRefusalKind::BarWidth:
        case InputRefusalKind::GlassFieldWidth:
        case InputRefusalKind::GlassFieldHeight:
        case InputRefusalKind::FrameU:
        case InputRefusalKind::EdgePsi:
            return WholeWindowRefusalText(refusal);
        case InputRefusalKind::OpticsListLength:
        case InputRefusalKind::OpticsPaneOutside:
        case InputRefusalKind::OpticsPaneTwice:
        case InputRefusalKind::PaneOpticalValue:
        case InputRefusalKind::PaneOpticalSum:
        case InputRefusalKind::UnitOpticsCount:
        case InputRefusalKind::UnitOpticalValue:
        case InputRefusalKind::UnitOpticsSum:
        case InputRefusalKind::FrameAbsorptanceWithoutWindow:
        case InputRefusalKind::FrameAbsorptance:
            break;
    }
    // The solar kinds leave the switch to arrive here. They are listed instead of caught by a
    // default label, so a compiler that warns about unhandled enumerators can point out a new
    // kind; without a case it would be worded as a solar refusal.
    return SolarRefusalText(refusal);
}

UnitReading BuildUnit(const UnitDescription& description) {
    DescribedUnit described = UnitFromDescription(description);
    UnitReading reading;
    // The unit is handed over even when there is a refusal, so callers must look at ok() before
    // using it.
    reading.unit = described.unit;
    if (described.refusal) reading.error = InputRefusalText(*described.refusal, description);
    return reading;
}

// Lets a reader that finds the duplicate itself use the same wording, by filling a refusal with
// just the fields FillingRefusalText reads for this kind. Index 0 with argon's code gives "gas
// space 1: argon is named twice", followed by the Chinese.
std::string GasNamedTwiceText(std::size_t index, int gas) {
    InputRefusal refusal;
    refusal.kind = InputRefusalKind::GasNamedTwice;
    refusal.index = static_cast<int>(index);
    refusal.gas = gas;
    return FillingRefusalText(refusal);
}
