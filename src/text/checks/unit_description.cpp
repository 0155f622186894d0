#include "text/checks/unit_description.h"

#include <algorithm>
#include <cmath>

#include "model/usable_values.h"
#include "model/vocabulary.h"
#include "text/checks/field_refusal.h"
#include "text/checks/quoted_text.h"
#include "text/checks/whole_window_check.h"
#include "text/notation/pane_notation.h"
#include "text/numbers/shortest_number.h"

namespace {

// A blend's total may exceed 100 % by this much where its decimal percentages round.
constexpr double kTotalPercentSlack = 1e-9;
constexpr double kFullPercent = 100.0;

std::string Quantity(double value, const char* unit) {
    return ShortestNumberText(value) + unit;
}

// Empty when the pane counts of the description fit together.
std::string CountError(const UnitDescription& description) {
    const std::size_t panes = description.panes.size();
    if (panes < 1 || panes > static_cast<std::size_t>(kMaxPanes)) {
        return "a unit has 1 to " + std::to_string(kMaxPanes) + " panes, got " +
               std::to_string(panes) + " (中空玻璃有 1 到 " + std::to_string(kMaxPanes) +
               " 片玻璃，输入为 " + std::to_string(panes) + " 片)";
    }
    if (description.gasSpaces.size() != panes - 1) {
        return std::to_string(panes) + " panes need " + std::to_string(panes - 1) +
               " gas spaces, got " + std::to_string(description.gasSpaces.size()) + " (" +
               std::to_string(panes) + " 片玻璃需要 " + std::to_string(panes - 1) +
               " 个气体间隔层，输入为 " + std::to_string(description.gasSpaces.size()) + " 个)";
    }
    if (description.surfaceEmissivity.size() != 2 * panes) {
        return std::to_string(panes) + " panes need " + std::to_string(2 * panes) +
               " emissivities, got " + std::to_string(description.surfaceEmissivity.size()) + " (" +
               std::to_string(panes) + " 片玻璃需要 " + std::to_string(2 * panes) +
               " 个校正辐射率，输入为 " + std::to_string(description.surfaceEmissivity.size()) +
               " 个)";
    }
    return {};
}

// The command line reads its numbers with a full stop.
constexpr std::string_view kDescriptionSeparator = ".";

std::string PaneError(const PaneDescription& pane, std::size_t index) {
    const std::string name = "pane " + std::to_string(index + 1);
    if (pane.plies.size() == 1 && pane.plies[0].interlayer == kGlassPly) {
        const double thickness = pane.plies[0].thicknessMm;
        if (IsUsableGlassThickness(thickness)) return {};
        return OutOfRangeText({UnitField::GlassThickness, static_cast<int>(index)}, thickness,
                              kDescriptionSeparator);
    }
    const std::string text = QuotedText(PaneText(pane));
    for (std::size_t i = 0; i < pane.plies.size(); ++i) {
        const bool glassHere = i % 2 == 0;
        if ((pane.plies[i].interlayer == kGlassPly) != glassHere || pane.plies.size() % 2 == 0) {
            return name + ": " + text +
                   " is not a laminate: glass and interlayers alternate, glass first and last "
                   "(e.g. 6+1.52PVB+6) (第 " +
                   std::to_string(index + 1) + " 片玻璃：" + text +
                   " 不是夹层玻璃：玻璃与胶片交替，首尾均为玻璃，例如 6+1.52PVB+6)";
        }
    }
    const std::size_t glassPlies = pane.plies.size() / 2 + 1;
    if (glassPlies > static_cast<std::size_t>(kMaxGlassPlies)) {
        return name + ": a laminate has at most " + std::to_string(kMaxGlassPlies) +
               " glass plies, " + text + " has " + std::to_string(glassPlies) + " (第 " +
               std::to_string(index + 1) + " 片玻璃：夹层玻璃最多 " +
               std::to_string(kMaxGlassPlies) + " 层玻璃，" + text + " 有 " +
               std::to_string(glassPlies) + " 层)";
    }
    for (const PlyDescription& ply : pane.plies) {
        if (!IsUsableGlassThickness(ply.thicknessMm)) {
            return name + ": every ply of " + text + " must be above 0 mm, got " +
                   Quantity(ply.thicknessMm, " mm") + " (第 " + std::to_string(index + 1) +
                   " 片玻璃：" + text + " 的每层厚度必须大于 0 mm，输入为 " +
                   Quantity(ply.thicknessMm, " mm") + ")";
        }
    }
    return {};
}

}  // namespace

std::string GasNamedTwiceText(std::size_t index, int gas) {
    const std::string number = std::to_string(index + 1);
    const std::string name(GasName(gas));
    return "gas space " + number + ": " + name + " is named twice (第 " + number +
           " 个气体间隔层：" + name + " 列出了两次)";
}

namespace {

std::string FillingError(const GasSpaceDescription& space, const std::string& name,
                         std::size_t index) {
    const std::vector<GasShare>& gases = space.gases;
    const std::string chineseName = "第 " + std::to_string(index + 1) + " 个气体间隔层";
    if (gases.empty()) return name + ": no gas named (" + chineseName + "：未给出气体)";
    for (const GasShare& share : gases) {
        if (!IsGasKind(share.gas)) {
            return name + ": unknown gas code " + std::to_string(share.gas) + " (" + chineseName +
                   "：未知的气体代码 " + std::to_string(share.gas) + ")";
        }
    }
    if (gases.size() == 1 && !space.blend) {
        const double percent = gases[0].percent;
        if (IsUsableGasFraction(percent)) return {};
        return OutOfRangeText({UnitField::GasFraction, static_cast<int>(index)}, percent,
                              kDescriptionSeparator);
    }
    if (gases.size() > static_cast<std::size_t>(kMaxBlendGases)) {
        return name + ": a blend has at most " + std::to_string(kMaxBlendGases) + " gases, got " +
               std::to_string(gases.size()) + " (" + chineseName + "：混合气体最多 " +
               std::to_string(kMaxBlendGases) + " 种，输入为 " + std::to_string(gases.size()) +
               " 种)";
    }
    double total = 0.0;
    for (std::size_t i = 0; i < gases.size(); ++i) {
        const GasShare& share = gases[i];
        const std::string gas(GasName(share.gas));
        if (share.gas == Air) {
            return name + ": air is the rest of a blend and is not named in it (" + chineseName +
                   "：空气是混合气体的其余部分，不在其中列出)";
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (gases[j].gas == share.gas) return GasNamedTwiceText(index, share.gas);
        }
        if (!(share.percent > 0.0 && share.percent <= kFullPercent)) {
            return name + ": " + gas + " must be above 0 and at most 100 %, got " +
                   Quantity(share.percent, " %") + " (" + chineseName + "：" + gas +
                   " 的比例必须大于 0 且不大于 100 %，输入为 " + Quantity(share.percent, " %") +
                   ")";
        }
        total += share.percent;
    }
    if (total > kFullPercent + kTotalPercentSlack) {
        return name + ": the gases of a blend add up to at most 100 %, got " +
               Quantity(total, " %") + " (" + chineseName +
               "：混合气体的比例合计不能超过 100 %，输入合计为 " + Quantity(total, " %") + ")";
    }
    return {};
}

std::string ValueError(const UnitDescription& description) {
    for (std::size_t p = 0; p < description.panes.size(); ++p) {
        std::string error = PaneError(description.panes[p], p);
        if (!error.empty()) return error;
    }
    for (std::size_t k = 0; k < description.gasSpaces.size(); ++k) {
        const GasSpaceDescription& space = description.gasSpaces[k];
        const int index = static_cast<int>(k);
        if (!IsUsableGapWidth(space.widthMm)) {
            return OutOfRangeText({UnitField::GapWidth, index}, space.widthMm,
                                  kDescriptionSeparator);
        }
        const std::string name = "gas space " + std::to_string(k + 1);
        std::string error = FillingError(space, name, k);
        if (!error.empty()) return error;
    }
    for (std::size_t s = 0; s < description.surfaceEmissivity.size(); ++s) {
        const double emissivity = description.surfaceEmissivity[s];
        if (!IsUsableEmissivity(emissivity)) {
            return OutOfRangeText({UnitField::Emissivity, static_cast<int>(s)}, emissivity,
                                  kDescriptionSeparator);
        }
    }
    return {};
}

// The own conditions' refusals, in English and then in Chinese within parentheses.
std::string ConditionsError(const CustomConditions& conditions) {
    const auto refuse = [](const std::string& english, const std::string& chinese) {
        return "conditions: " + english + " (自定义条件：" + chinese + ")";
    };
    const auto temperature = [&refuse](bool indoor, double celsius) {
        if (IsUsableAirTemperature(celsius)) return std::string();
        return refuse(std::string(indoor ? "indoor" : "outdoor") +
                          " air must be -100 to 100 °C, got " + Quantity(celsius, " °C"),
                      std::string(indoor ? "室内" : "室外") +
                          "气温必须在 -100 到 100 °C 之间，输入为 " + Quantity(celsius, " °C"));
    };
    const auto coefficient = [&refuse](bool indoor, double value) {
        if (IsUsableConvectiveCoefficient(value)) return std::string();
        return refuse(
            std::string(indoor ? "indoor" : "outdoor") +
                " convective coefficient must be above 0 and at most 1000 W/(m²·K), got " +
                ShortestNumberText(value),
            std::string(indoor ? "室内" : "室外") +
                "对流换热系数必须大于 0 且不大于 1000 W/(m²·K)，输入为 " +
                ShortestNumberText(value));
    };
    std::string error = temperature(true, conditions.IndoorTemperature);
    if (error.empty()) error = temperature(false, conditions.OutdoorTemperature);
    if (error.empty() && conditions.IndoorTemperature == conditions.OutdoorTemperature) {
        error = refuse("indoor and outdoor air must differ, both are " +
                           Quantity(conditions.IndoorTemperature, " °C"),
                       "室内外气温不能相同，均为 " + Quantity(conditions.IndoorTemperature, " °C"));
    }
    if (error.empty() && conditions.IndoorConvection == IndoorFilm::Standard) {
        error = coefficient(true, conditions.IndoorConvectiveCoefficient);
    }
    if (error.empty()) error = coefficient(false, conditions.OutdoorConvectiveCoefficient);
    if (error.empty() && !IsUsableEmissivity(conditions.RoomEmissivity)) {
        error = refuse("room emissivity must be above 0 and at most 1, got " +
                           ShortestNumberText(conditions.RoomEmissivity),
                       "室内环境发射率必须大于 0 且不大于 1，输入为 " +
                           ShortestNumberText(conditions.RoomEmissivity));
    }
    return error;
}

std::string PositionError(const PositionAndConditions& position) {
    if (!IsUsableTilt(position.tiltDegrees)) {
        return "tilt must be 0 to 180 degrees from horizontal, got " +
               ShortestNumberText(position.tiltDegrees) + " (倾角必须在 0 到 180 度之间，输入为 " +
               ShortestNumberText(position.tiltDegrees) + ")";
    }
    for (int kind = 0; kind < kInterlayerKindCount; ++kind) {
        const double conductivity = position.interlayerConductivity[kind];
        if (!IsUsableInterlayerConductivity(conductivity)) {
            return std::string("interlayer ") + kInterlayerNames[kind] +
                   ": conductivity must be above 0 W/(m·K), got " +
                   ShortestNumberText(conductivity) + " (胶片 " + kInterlayerNames[kind] +
                   "：导热系数必须大于 0 W/(m·K)，输入为 " + ShortestNumberText(conductivity) + ")";
        }
    }
    if (position.conditions) {
        std::string error = ConditionsError(*position.conditions);
        if (!error.empty()) return error;
    }
    return position.window ? WholeWindowError(*position.window) : std::string();
}

void WritePane(GlazingUnit& unit, int p, const PaneDescription& pane) {
    if (pane.plies.size() == 1) {
        SetGlassPane(unit, p, pane.plies[0].thicknessMm);
        return;
    }
    Laminate laminate;
    laminate.InterlayerCount = static_cast<std::int32_t>(pane.plies.size() / 2);
    for (std::size_t i = 0; i < pane.plies.size(); ++i) {
        if (i % 2 == 0) {
            laminate.GlassPlyThickness[i / 2] = pane.plies[i].thicknessMm;
        } else {
            laminate.InterlayerType[i / 2] = pane.plies[i].interlayer;
            laminate.InterlayerThickness[i / 2] = pane.plies[i].thicknessMm;
        }
    }
    SetLaminatedPane(unit, p, laminate);
}

}  // namespace

UnitReading BuildUnit(const UnitDescription& description) {
    UnitReading reading;
    reading.error = CountError(description);
    if (reading.error.empty()) reading.error = ValueError(description);
    if (reading.error.empty()) reading.error = PositionError(description.position);
    if (reading.error.empty()) {
        reading.error = SolarRequestError(description.position.solar, description.panes.size(),
                                          description.position.window.has_value());
    }
    if (!reading.ok()) return reading;

    GlazingUnit& unit = reading.unit;
    LoadDefaults(unit);
    unit.PaneCount = static_cast<std::int32_t>(description.panes.size());
    for (std::size_t p = 0; p < description.panes.size(); ++p) {
        WritePane(unit, static_cast<int>(p), description.panes[p]);
    }
    for (std::size_t k = 0; k < description.gasSpaces.size(); ++k) {
        unit.GapWidth[k] = description.gasSpaces[k].widthMm;
        std::vector<GasShare> gases = description.gasSpaces[k].gases;
        std::sort(gases.begin(), gases.end(),
                  [](const GasShare& a, const GasShare& b) { return a.gas < b.gas; });
        GasFilling filling;
        filling.count = static_cast<int>(gases.size());
        std::copy(gases.begin(), gases.end(), filling.shares.begin());
        SetFilling(unit, static_cast<int>(k), filling);
    }
    for (std::size_t s = 0; s < description.surfaceEmissivity.size(); ++s) {
        unit.SurfaceEmissivity[s] = description.surfaceEmissivity[s];
    }
    unit.Tilt = description.position.tiltDegrees;
    unit.IndoorFilmMode = description.position.indoorFilm;
    unit.Custom = description.position.conditions;
    for (int kind = 0; kind < kInterlayerKindCount; ++kind) {
        unit.InterlayerConductivity[kind] = description.position.interlayerConductivity[kind];
    }
    unit.Window = description.position.window;
    ApplySolarRequest(description.position.solar, unit);
    return reading;
}
