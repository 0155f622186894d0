/*
 * Turns a unit's description into a GlazingUnit, or into a message about the first thing wrong
 * with it. BuildUnit runs the checks from the outside in: first the counts, then the value of each
 * pane, gas space and surface, then the position with its optional conditions and window. Each
 * check returns an empty string when it finds nothing, and the next one runs only then. The unit
 * is filled only after all of them have passed.
 */
#include "text/unit_description.h"

#include "model/usable_values.h"
#include "text/field_refusal.h"
#include "text/shortest_number.h"
#include "text/whole_window_check.h"

namespace {

std::string Quantity(double value, const char* unit) {
    return ShortestNumberText(value) + unit;
}

// Empty when the pane counts of the description fit together.
std::string CountError(const UnitDescription& description) {
    const std::size_t panes = description.paneThicknessMm.size();
    // Comes first because the count is unsigned: with no panes, panes - 1 below would wrap round
    // to a huge number.
    if (panes < 1 || panes > static_cast<std::size_t>(kMaxPanes)) {
        return "a unit has 1 to " + std::to_string(kMaxPanes) + " panes, got " +
               std::to_string(panes);
    }
    // Gas spaces lie between panes and each pane has two surfaces, so 3 panes need 2 gas spaces
    // and 6 emissivities.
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

// Stops at the first unusable value, going through panes, then gas spaces, then surfaces. Within a
// gas space the width is checked before the gas code and the fraction.
std::string ValueError(const UnitDescription& description) {
    for (std::size_t p = 0; p < description.paneThicknessMm.size(); ++p) {
        const double thickness = description.paneThicknessMm[p];
        if (!IsUsableGlassThickness(thickness)) {
            // The field is passed with its index counted from 0.
            return OutOfRangeText({UnitField::GlassThickness, static_cast<int>(p)}, thickness,
                                  kDescriptionSeparator);
        }
    }
    for (std::size_t k = 0; k < description.gasSpaces.size(); ++k) {
        const GasSpaceDescription& space = description.gasSpaces[k];
        const int index = static_cast<int>(k);
        if (!IsUsableGapWidth(space.widthMm)) {
            return OutOfRangeText({UnitField::GapWidth, index}, space.widthMm,
                                  kDescriptionSeparator);
        }
        if (!IsGasKind(space.gas)) {
            // Written here with the space counted from 1: a bad code at index 1 is reported for
            // gas space 2.
            return "gas space " + std::to_string(k + 1) + ": unknown gas code " +
                   std::to_string(space.gas);
        }
        if (!IsUsableGasFraction(space.fractionPercent)) {
            return OutOfRangeText({UnitField::GasFraction, index}, space.fractionPercent,
                                  kDescriptionSeparator);
        }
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

// Checks one quantity after another and keeps the first message, since each later step runs only
// while error is still empty. The two lambdas return an empty string for a usable value.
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
    // Compared exactly, and only once both temperatures are known to be in range: 20 and 20 are
    // refused, 20 and 20.5 pass.
    if (error.empty() && conditions.IndoorTemperature == conditions.OutdoorTemperature) {
        error = where + "indoor and outdoor air must differ, both are " +
                Quantity(conditions.IndoorTemperature, " °C");
    }
    // The indoor coefficient is checked only in the Standard mode; in any other mode its value
    // passes unexamined. The outdoor one below is checked in every mode.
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

// Tilt is always checked; custom conditions and the window are optional and are checked only when
// given, the window last.
std::string PositionError(const PositionAndConditions& position) {
    if (!IsUsableTilt(position.tiltDegrees)) {
        return "tilt must be 0 to 180 degrees from horizontal, got " +
               ShortestNumberText(position.tiltDegrees);
    }
    if (position.conditions) {
        std::string error = ConditionsError(*position.conditions);
        if (!error.empty()) return error;
    }
    return position.window ? WholeWindowError(*position.window) : std::string();
}

}  // namespace

// Callers must look at ok() before using the unit: after an error it is returned without the
// defaults or any described value.
UnitReading BuildUnit(const UnitDescription& description) {
    UnitReading reading;
    reading.error = CountError(description);
    if (reading.error.empty()) reading.error = ValueError(description);
    if (reading.error.empty()) reading.error = PositionError(description.position);
    if (!reading.ok()) return reading;

    GlazingUnit& unit = reading.unit;
    // Must come before the assignments below, which it could otherwise overwrite. Array entries
    // past the described panes, gas spaces and surfaces keep what it leaves there.
    LoadDefaults(unit);
    // CountError has limited the count to 1 to kMaxPanes, so the narrowing cast loses nothing, and
    // the loops below stay within the matching numbers of gas spaces and surfaces.
    unit.PaneCount = static_cast<std::int32_t>(description.paneThicknessMm.size());
    for (std::size_t p = 0; p < description.paneThicknessMm.size(); ++p) {
        unit.GlassThickness[p] = description.paneThicknessMm[p];
    }
    for (std::size_t k = 0; k < description.gasSpaces.size(); ++k) {
        unit.GapWidth[k] = description.gasSpaces[k].widthMm;
        unit.GasType[k] = description.gasSpaces[k].gas;
        unit.GasFraction[k] = description.gasSpaces[k].fractionPercent;
    }
    for (std::size_t s = 0; s < description.surfaceEmissivity.size(); ++s) {
        unit.SurfaceEmissivity[s] = description.surfaceEmissivity[s];
    }
    unit.Tilt = description.position.tiltDegrees;
    unit.IndoorFilmMode = description.position.indoorFilm;
    // Assigned even when the description gives none, so that unset conditions or an unset window
    // replace whatever the defaults held.
    unit.Custom = description.position.conditions;
    unit.Window = description.position.window;
    return reading;
}
