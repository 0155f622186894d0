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
               std::to_string(panes);
    }
    if (description.gasSpaces.size() != panes - 1) {
        return std::to_string(panes) + " panes need " + std::to_string(panes - 1) +
               " gas spaces, got " + std::to_string(description.gasSpaces.size());
    }
    if (description.surfaceEmissivity.size() != 2 * panes) {
        return std::to_string(panes) + " panes need " + std::to_string(2 * panes) +
               " emissivities, got " + std::to_string(description.surfaceEmissivity.size());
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
                   "(e.g. 6+1.52PVB+6)";
        }
    }
    const std::size_t glassPlies = pane.plies.size() / 2 + 1;
    if (glassPlies > static_cast<std::size_t>(kMaxGlassPlies)) {
        return name + ": a laminate has at most " + std::to_string(kMaxGlassPlies) +
               " glass plies, " + text + " has " + std::to_string(glassPlies);
    }
    for (const PlyDescription& ply : pane.plies) {
        if (!IsUsableGlassThickness(ply.thicknessMm)) {
            return name + ": every ply of " + text + " must be above 0 mm, got " +
                   Quantity(ply.thicknessMm, " mm");
        }
    }
    return {};
}

std::string FillingError(const GasSpaceDescription& space, const std::string& name,
                         std::size_t index) {
    const std::vector<GasShare>& gases = space.gases;
    if (gases.empty()) return name + ": no gas named";
    for (const GasShare& share : gases) {
        if (!IsGasKind(share.gas)) return name + ": unknown gas code " + std::to_string(share.gas);
    }
    if (gases.size() == 1 && !space.blend) {
        const double percent = gases[0].percent;
        if (IsUsableGasFraction(percent)) return {};
        return OutOfRangeText({UnitField::GasFraction, static_cast<int>(index)}, percent,
                              kDescriptionSeparator);
    }
    if (gases.size() > static_cast<std::size_t>(kMaxBlendGases)) {
        return name + ": a blend has at most " + std::to_string(kMaxBlendGases) + " gases, got " +
               std::to_string(gases.size());
    }
    double total = 0.0;
    for (std::size_t i = 0; i < gases.size(); ++i) {
        const GasShare& share = gases[i];
        const std::string gas(GasName(share.gas));
        if (share.gas == Air) {
            return name + ": air is the rest of a blend and is not named in it";
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (gases[j].gas == share.gas) return name + ": " + gas + " is named twice";
        }
        if (!(share.percent > 0.0 && share.percent <= kFullPercent)) {
            return name + ": " + gas + " must be above 0 and at most 100 %, got " +
                   Quantity(share.percent, " %");
        }
        total += share.percent;
    }
    if (total > kFullPercent + kTotalPercentSlack) {
        return name + ": the gases of a blend add up to at most 100 %, got " +
               Quantity(total, " %");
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

std::string ConditionsError(const CustomConditions& conditions) {
    const std::string where = "conditions: ";
    const auto temperature = [&where](const char* name, double celsius) {
        if (IsUsableAirTemperature(celsius)) return std::string();
        return where + name + " air must be -100 to 100 °C, got " + Quantity(celsius, " °C");
    };
    const auto coefficient = [&where](const char* name, double value) {
        if (IsUsableConvectiveCoefficient(value)) return std::string();
        return where + name +
               " convective coefficient must be above 0 and at most 1000 W/(m²·K), got " +
               ShortestNumberText(value);
    };
    std::string error = temperature("indoor", conditions.IndoorTemperature);
    if (error.empty()) error = temperature("outdoor", conditions.OutdoorTemperature);
    if (error.empty() && conditions.IndoorTemperature == conditions.OutdoorTemperature) {
        error = where + "indoor and outdoor air must differ, both are " +
                Quantity(conditions.IndoorTemperature, " °C");
    }
    if (error.empty() && conditions.IndoorConvection == IndoorFilm::Standard) {
        error = coefficient("indoor", conditions.IndoorConvectiveCoefficient);
    }
    if (error.empty()) error = coefficient("outdoor", conditions.OutdoorConvectiveCoefficient);
    if (error.empty() && !IsUsableEmissivity(conditions.RoomEmissivity)) {
        error = where + "room emissivity must be above 0 and at most 1, got " +
                ShortestNumberText(conditions.RoomEmissivity);
    }
    return error;
}

std::string PositionError(const PositionAndConditions& position) {
    if (!IsUsableTilt(position.tiltDegrees)) {
        return "tilt must be 0 to 180 degrees from horizontal, got " +
               ShortestNumberText(position.tiltDegrees);
    }
    for (int kind = 0; kind < kInterlayerKindCount; ++kind) {
        const double conductivity = position.interlayerConductivity[kind];
        if (!IsUsableInterlayerConductivity(conductivity)) {
            return std::string("interlayer ") + kInterlayerNames[kind] +
                   ": conductivity must be above 0 W/(m·K), got " +
                   ShortestNumberText(conductivity);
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
