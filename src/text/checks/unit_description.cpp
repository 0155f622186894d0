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

std::string Quantity(double value, const char* unit) {
    return ShortestNumberText(value) + unit;
}

std::string Whole(double count) {
    return std::to_string(static_cast<long long>(count));
}

std::string Numbered(const char* what, int index) {
    return std::string(what) + " " + std::to_string(index + 1);
}

std::string CountText(const InputRefusal& refusal, std::size_t panes) {
    switch (refusal.kind) {
        case InputRefusalKind::PaneCount:
            return "a unit has 1 to " + Whole(refusal.bound) + " panes, got " +
                   Whole(refusal.value);
        case InputRefusalKind::GasSpaceCount:
            return std::to_string(panes) + " panes need " + Whole(refusal.bound) +
                   " gas spaces, got " + Whole(refusal.value);
        default:
            return std::to_string(panes) + " panes need " + Whole(refusal.bound) +
                   " emissivities, got " + Whole(refusal.value);
    }
}

std::string PaneRefusalText(const InputRefusal& refusal, const PaneDescription& pane) {
    const std::string name = Numbered("pane", refusal.index);
    const std::string text = QuotedText(PaneText(pane));
    switch (refusal.kind) {
        case InputRefusalKind::NotALaminate:
            return name + ": " + text +
                   " is not a laminate: glass and interlayers alternate, glass first and last "
                   "(e.g. 6+1.52PVB+6)";
        case InputRefusalKind::TooManyGlassPlies:
            return name + ": a laminate has at most " + Whole(refusal.bound) + " glass plies, " +
                   text + " has " + Whole(refusal.value);
        default:
            return name + ": every ply of " + text + " must be above 0 mm, got " +
                   Quantity(refusal.value, " mm");
    }
}

std::string FillingRefusalText(const InputRefusal& refusal) {
    const std::string name = Numbered("gas space", refusal.index);
    const std::string gas(GasName(refusal.gas));
    switch (refusal.kind) {
        case InputRefusalKind::NoGas:
            return name + ": no gas named";
        case InputRefusalKind::UnknownGas:
            return name + ": unknown gas code " + std::to_string(refusal.gas);
        case InputRefusalKind::TooManyBlendGases:
            return name + ": a blend has at most " + Whole(refusal.bound) + " gases, got " +
                   Whole(refusal.value);
        case InputRefusalKind::AirInBlend:
            return name + ": air is the rest of a blend and is not named in it";
        case InputRefusalKind::GasNamedTwice:
            return name + ": " + gas + " is named twice";
        case InputRefusalKind::BlendPercentage:
            return name + ": " + gas + " must be above 0 and at most 100 %, got " +
                   Quantity(refusal.value, " %");
        default:
            return name + ": the gases of a blend add up to at most 100 %, got " +
                   Quantity(refusal.value, " %");
    }
}

std::string ConditionsRefusalText(const InputRefusal& refusal) {
    const std::string where = "conditions: ";
    const char* side = refusal.index == IndoorSide ? "indoor" : "outdoor";
    switch (refusal.kind) {
        case InputRefusalKind::AirTemperature:
            return where + side + " air must be -100 to 100 °C, got " +
                   Quantity(refusal.value, " °C");
        case InputRefusalKind::EqualAirTemperatures:
            return where + "indoor and outdoor air must differ, both are " +
                   Quantity(refusal.value, " °C");
        case InputRefusalKind::ConvectiveCoefficient:
            return where + side +
                   " convective coefficient must be above 0 and at most 1000 W/(m²·K), got " +
                   ShortestNumberText(refusal.value);
        default:
            return where + "room emissivity must be above 0 and at most 1, got " +
                   ShortestNumberText(refusal.value);
    }
}

}  // namespace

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
            return PaneRefusalText(refusal, description.panes[refusal.index]);
        case InputRefusalKind::GapWidth:
            return OutOfRangeText({UnitField::GapWidth, refusal.index}, refusal.value,
                                  kDescriptionSeparator);
        case InputRefusalKind::GasFraction:
            return OutOfRangeText({UnitField::GasFraction, refusal.index}, refusal.value,
                                  kDescriptionSeparator);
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
                   ShortestNumberText(refusal.value);
        case InputRefusalKind::InterlayerConductivity:
            return std::string("interlayer ") + kInterlayerNames[refusal.index] +
                   ": conductivity must be above 0 W/(m·K), got " +
                   ShortestNumberText(refusal.value);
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
    return SolarRefusalText(refusal);
}

UnitReading BuildUnit(const UnitDescription& description) {
    DescribedUnit described = UnitFromDescription(description);
    UnitReading reading;
    reading.unit = described.unit;
    if (described.refusal) reading.error = InputRefusalText(*described.refusal, description);
    return reading;
}
