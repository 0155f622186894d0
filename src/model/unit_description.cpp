/*
 * Turns a unit as a user wrote it into the engine's record, or into the first rule it breaks. The
 * checks run from counts to pane, gas and surface values, then position and conditions, then the
 * solar request, each returning an empty optional when nothing is wrong. Writing starts only after
 * all of them pass, and the writers index fixed-size arrays without checks of their own, relying
 * on the limits enforced before. A new rule therefore belongs among the checks, and a larger limit
 * needs larger arrays in the record.
 */
#include "model/unit_description.h"

#include <algorithm>
#include <iterator>

#include "model/pane_optics.h"
#include "model/usable_values.h"
#include "model/window_rules.h"

namespace {

// A blend's total may exceed 100 % by this much where its decimal percentages round.
constexpr double kTotalPercentSlack = 1e-9;
constexpr double kFullPercent = 100.0;

using Refused = std::optional<InputRefusal>;

// Adds the gas code to an ordinary refusal, whose index is already taken by the gas space.
InputRefusal GasRefusal(InputRefusalKind kind, int index, int gas, double value = 0.0) {
    InputRefusal refusal = Refusal(kind, index, value);
    refusal.gas = gas;
    return refusal;
}

// Refusals carry their value and bound as doubles, so counts are converted here.
double Count(std::size_t count) {
    return static_cast<double>(count);
}

// Later checks and the writers rely on these sizes. The pane count is tested first because panes -
// 1 is unsigned and would wrap to a huge number for an empty list. Three panes, for example, need
// two gas spaces and six emissivities.
Refused CountRefusal(const UnitDescription& description) {
    const std::size_t panes = description.panes.size();
    if (panes < 1 || panes > static_cast<std::size_t>(kMaxPanes)) {
        return Refusal(InputRefusalKind::PaneCount, 0, Count(panes), kMaxPanes);
    }
    if (description.gasSpaces.size() != panes - 1) {
        return Refusal(InputRefusalKind::GasSpaceCount, 0, Count(description.gasSpaces.size()),
                       Count(panes - 1));
    }
    if (description.surfaceEmissivity.size() != 2 * panes) {
        return Refusal(InputRefusalKind::EmissivityCount, 0,
                       Count(description.surfaceEmissivity.size()), Count(2 * panes));
    }
    return std::nullopt;
}

// A lone glass ply is plain glass and gets its own refusal kind; a lone interlayer falls through
// to the laminate rules and is refused there, since place 0 must be glass.
Refused PaneRefusal(const PaneDescription& pane, int index) {
    if (pane.plies.size() == 1 && pane.plies[0].interlayer == kGlassPly) {
        const double thickness = pane.plies[0].thicknessMm;
        if (IsUsableGlassThickness(thickness)) return std::nullopt;
        return Refusal(InputRefusalKind::GlassThickness, index, thickness);
    }
    // Glass belongs at even places and interlayers at odd ones. An even number of plies would end
    // on an interlayer, so it is refused on the first pass: glass, PVB, glass passes, while glass,
    // PVB does not.
    for (std::size_t i = 0; i < pane.plies.size(); ++i) {
        const bool glassHere = i % 2 == 0;
        if ((pane.plies[i].interlayer == kGlassPly) != glassHere || pane.plies.size() % 2 == 0) {
            return Refusal(InputRefusalKind::NotALaminate, index);
        }
    }
    // With the alternation proven, an odd count n holds n / 2 + 1 glass plies: 3 plies give 2, and
    // 11 give 6, one more than a Laminate has room for.
    const std::size_t glassPlies = pane.plies.size() / 2 + 1;
    if (glassPlies > static_cast<std::size_t>(kMaxGlassPlies)) {
        return Refusal(InputRefusalKind::TooManyGlassPlies, index, Count(glassPlies),
                       kMaxGlassPlies);
    }
    // Interlayers are held to the same thickness rule as glass, and the first ply that breaks it
    // is the one reported, by its thickness and not its place.
    for (const PlyDescription& ply : pane.plies) {
        if (!IsUsableGlassThickness(ply.thicknessMm)) {
            return Refusal(InputRefusalKind::PlyThickness, index, ply.thicknessMm);
        }
    }
    return std::nullopt;
}

// Gas codes are checked before anything else, so the rules for a single gas and for a blend both
// work on known gases. A space must name at least one gas, even if that is air.
Refused FillingRefusal(const GasSpaceDescription& space, int index) {
    const std::vector<GasShare>& gases = space.gases;
    if (gases.empty()) return Refusal(InputRefusalKind::NoGas, index);
    for (const GasShare& share : gases) {
        if (!IsGasKind(share.gas))
            return GasRefusal(InputRefusalKind::UnknownGas, index, share.gas);
    }
    // One gas not written as a blend may be air and is judged by the single-gas fraction rule. The
    // same gas written as a blend goes on to the stricter rules below, where air is refused and
    // the share must be above 0.
    if (gases.size() == 1 && !space.blend) {
        const double percent = gases[0].percent;
        if (IsUsableGasFraction(percent)) return std::nullopt;
        return GasRefusal(InputRefusalKind::GasFraction, index, gases[0].gas, percent);
    }
    if (gases.size() > static_cast<std::size_t>(kMaxBlendGases)) {
        return Refusal(InputRefusalKind::TooManyBlendGases, index, Count(gases.size()),
                       kMaxBlendGases);
    }
    double total = 0.0;
    for (std::size_t i = 0; i < gases.size(); ++i) {
        const GasShare& share = gases[i];
        if (share.gas == Air) return GasRefusal(InputRefusalKind::AirInBlend, index, Air);
        // Compares with the gases before this one only, so the refusal falls on the second
        // mention.
        for (std::size_t j = 0; j < i; ++j) {
            if (gases[j].gas == share.gas) {
                return GasRefusal(InputRefusalKind::GasNamedTwice, index, share.gas);
            }
        }
        // Written as a negated range so that NaN, which fails every comparison, is refused too. A
        // share of 0 cannot pass, because a blend entry at 0 % counts as unused in the record.
        if (!(share.percent > 0.0 && share.percent <= kFullPercent)) {
            return GasRefusal(InputRefusalKind::BlendPercentage, index, share.gas, share.percent);
        }
        total += share.percent;
    }
    // A total below 100 is fine, the rest being air: 50 and 30 leave 20 % air, while 60, 30 and 20
    // make 110 and are refused.
    if (total > kFullPercent + kTotalPercentSlack) {
        return Refusal(InputRefusalKind::BlendTotal, index, total, kFullPercent);
    }
    return std::nullopt;
}

// Goes through panes, gas spaces and surfaces in that order and stops at the first broken rule, so
// a bad pane hides a bad emissivity until it is corrected. Within a gas space the width comes
// before the gases.
Refused ValueRefusal(const UnitDescription& description) {
    for (std::size_t p = 0; p < description.panes.size(); ++p) {
        if (Refused refused = PaneRefusal(description.panes[p], static_cast<int>(p))) {
            return refused;
        }
    }
    for (std::size_t k = 0; k < description.gasSpaces.size(); ++k) {
        const GasSpaceDescription& space = description.gasSpaces[k];
        const int index = static_cast<int>(k);
        if (!IsUsableGapWidth(space.widthMm)) {
            return Refusal(InputRefusalKind::GapWidth, index, space.widthMm);
        }
        if (Refused refused = FillingRefusal(space, index)) return refused;
    }
    for (std::size_t s = 0; s < description.surfaceEmissivity.size(); ++s) {
        const double emissivity = description.surfaceEmissivity[s];
        if (!IsUsableEmissivity(emissivity)) {
            return Refusal(InputRefusalKind::Emissivity, static_cast<int>(s), emissivity);
        }
    }
    return std::nullopt;
}

Refused ConditionsRefusal(const CustomConditions& conditions) {
    // The order must match ConditionsSide, because the side is both the index here and the place
    // reported.
    const double air[] = {conditions.IndoorTemperature, conditions.OutdoorTemperature};
    for (int side = IndoorSide; side <= OutdoorSide; ++side) {
        if (!IsUsableAirTemperature(air[side])) {
            return Refusal(InputRefusalKind::AirTemperature, side, air[side]);
        }
    }
    // Only exactly equal temperatures are refused; which side is warmer does not matter here.
    if (conditions.IndoorTemperature == conditions.OutdoorTemperature) {
        return Refusal(InputRefusalKind::EqualAirTemperatures, 0, conditions.IndoorTemperature);
    }
    // A computed indoor film does not use the fixed coefficient, so whatever it holds is let
    // through in that case.
    if (conditions.IndoorConvection == IndoorFilm::Standard &&
        !IsUsableConvectiveCoefficient(conditions.IndoorConvectiveCoefficient)) {
        return Refusal(InputRefusalKind::ConvectiveCoefficient, IndoorSide,
                       conditions.IndoorConvectiveCoefficient);
    }
    if (!IsUsableConvectiveCoefficient(conditions.OutdoorConvectiveCoefficient)) {
        return Refusal(InputRefusalKind::ConvectiveCoefficient, OutdoorSide,
                       conditions.OutdoorConvectiveCoefficient);
    }
    if (!IsUsableEmissivity(conditions.RoomEmissivity)) {
        return Refusal(InputRefusalKind::RoomEmissivity, 0, conditions.RoomEmissivity);
    }
    return std::nullopt;
}

// The window and the user's own conditions are optional and are checked only when present; tilt
// and all interlayer conductivities are checked even for a unit without laminates.
Refused PositionRefusal(const PositionAndConditions& position) {
    if (!IsUsableTilt(position.tiltDegrees)) {
        return Refusal(InputRefusalKind::Tilt, 0, position.tiltDegrees);
    }
    for (int kind = 0; kind < kInterlayerKindCount; ++kind) {
        const double conductivity = position.interlayerConductivity[kind];
        if (!IsUsableInterlayerConductivity(conductivity)) {
            return Refusal(InputRefusalKind::InterlayerConductivity, kind, conductivity);
        }
    }
    if (position.conditions) {
        if (Refused refused = ConditionsRefusal(*position.conditions)) return refused;
    }
    return position.window ? WindowRefusal(*position.window) : std::nullopt;
}

// The item tells which value or sum within the pane was refused, as the index already names the
// pane.
InputRefusal ItemRefusal(InputRefusalKind kind, int index, int item, double value) {
    InputRefusal refusal = Refusal(kind, index, value);
    refusal.item = item;
    return refusal;
}

Refused PaneOpticsRefusal(const NumberedPaneOptics& given) {
    const PaneOptics& o = given.optics;
    // kOpticalSums picks its pairs by place in this array, and the place is also reported as the
    // item, so the order must not change.
    const double values[] = {o.solarTransmittance, o.solarReflectance, o.solarReflectanceBack,
                             o.lightTransmittance, o.lightReflectance, o.lightReflectanceBack};
    for (int i = 0; i < 6; ++i) {
        if (!IsUsableOpticalFraction(values[i])) {
            return ItemRefusal(InputRefusalKind::PaneOpticalValue, given.pane, i, values[i]);
        }
    }
    // Each transmittance is paired with the front and then the back reflectance. A τe of 0.6 with
    // a ρ'e of 0.5 gives 1.1 and is refused as item 1.
    for (int i = 0; i < static_cast<int>(std::size(kOpticalSums)); ++i) {
        const double total =
            values[kOpticalSums[i].transmittance] + values[kOpticalSums[i].reflectance];
        if (total > 1.0 + kOpticalSumSlack) {
            return ItemRefusal(InputRefusalKind::PaneOpticalSum, given.pane, i, total);
        }
    }
    return std::nullopt;
}

Refused UnitOpticsRefusal(const std::vector<double>& figures, std::size_t panes) {
    // The first figure is τe, so the absorptances are one fewer; the empty case is split off
    // because size() - 1 would wrap. As there is at least one pane, an empty list is refused
    // below, and figures[0] exists whenever the unit is written.
    const std::size_t absorptances = figures.empty() ? 0 : figures.size() - 1;
    if (absorptances != panes) {
        return Refusal(InputRefusalKind::UnitOpticsCount, 0, Count(absorptances), Count(panes));
    }
    double total = 0.0;
    for (std::size_t i = 0; i < figures.size(); ++i) {
        total += figures[i];
        if (!IsUsableOpticalFraction(figures[i])) {
            return Refusal(InputRefusalKind::UnitOpticalValue, static_cast<int>(i), figures[i]);
        }
    }
    if (total > 1.0 + kOpticalSumSlack) return Refusal(InputRefusalKind::UnitOpticsSum, 0, total);
    return std::nullopt;
}

// Needs a pane count already checked. The order of the tests matters: a pane number is proven to
// be inside the unit before it indexes the list of panes seen, and a repeated pane is refused
// before its values are looked at.
Refused SolarRefusal(const SolarRequest& request, std::size_t panes, bool hasWindow) {
    if (request.paneOpticsListLength && *request.paneOpticsListLength != panes) {
        return Refusal(InputRefusalKind::OpticsListLength, 0, Count(*request.paneOpticsListLength),
                       Count(panes));
    }
    std::vector<bool> given(panes, false);
    for (const NumberedPaneOptics& numbered : request.paneOptics) {
        if (numbered.pane < 0 || static_cast<std::size_t>(numbered.pane) >= panes) {
            return Refusal(InputRefusalKind::OpticsPaneOutside, numbered.pane, 0.0, Count(panes));
        }
        if (given[numbered.pane]) return Refusal(InputRefusalKind::OpticsPaneTwice, numbered.pane);
        given[numbered.pane] = true;
        if (Refused refused = PaneOpticsRefusal(numbered)) return refused;
    }
    if (request.unitOptics) {
        if (Refused refused = UnitOpticsRefusal(*request.unitOptics, panes)) return refused;
    }
    if (request.frameAbsorptance) {
        if (!hasWindow) return Refusal(InputRefusalKind::FrameAbsorptanceWithoutWindow);
        if (!IsUsableOpticalFraction(*request.frameAbsorptance)) {
            return Refusal(InputRefusalKind::FrameAbsorptance, 0, *request.frameAbsorptance);
        }
    }
    return std::nullopt;
}

// Runs after the window has been copied into the unit, since the frame's absorptance is stored in
// it. Giving any solar data switches the figures on, even when they were not asked for by name.
void WriteSolarRequest(const SolarRequest& request, GlazingUnit& unit) {
    for (const NumberedPaneOptics& numbered : request.paneOptics) {
        unit.PaneOpticalData[numbered.pane] = numbered.optics;
    }
    if (request.unitOptics) {
        const std::vector<double>& figures = *request.unitOptics;
        UnitSolarFigures maker;
        maker.solarTransmittance = figures[0];
        // Figure p belongs to pane p - 1, as figure 0 is the unit's τe.
        for (std::size_t p = 1; p < figures.size(); ++p) maker.absorptance[p - 1] = figures[p];
        unit.MakerSolarFigures = maker;
    }
    if (request.frameAbsorptance && unit.Window) {
        unit.Window->frameSolarAbsorptance = request.frameAbsorptance;
    }
    unit.SolarWanted = request.wanted || !request.paneOptics.empty() || request.unitOptics ||
                       request.frameAbsorptance;
}

void WritePane(GlazingUnit& unit, int p, const PaneDescription& pane) {
    if (pane.plies.size() == 1) {
        SetGlassPane(unit, p, pane.plies[0].thicknessMm);
        return;
    }
    Laminate laminate;
    laminate.InterlayerCount = static_cast<std::int32_t>(pane.plies.size() / 2);
    // Halving the place gives the index in either array: plies 0, 1 and 2 become glass ply 0,
    // interlayer 0 and glass ply 1.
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

void WriteUnit(GlazingUnit& unit, const UnitDescription& description) {
    // Must come first, as everything after it overwrites the defaults, and entries beyond the
    // described panes keep them.
    LoadDefaults(unit);
    unit.PaneCount = static_cast<std::int32_t>(description.panes.size());
    for (std::size_t p = 0; p < description.panes.size(); ++p) {
        WritePane(unit, static_cast<int>(p), description.panes[p]);
    }
    for (std::size_t k = 0; k < description.gasSpaces.size(); ++k) {
        unit.GapWidth[k] = description.gasSpaces[k].widthMm;
        std::vector<GasShare> gases = description.gasSpaces[k].gases;
        // Sorts a copy, leaving the description as written, so the same blend is stored alike
        // whatever order it was typed in: xenon, argon becomes argon, xenon. The copy into shares
        // fits because more than kMaxBlendGases gases were refused earlier.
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
    WriteSolarRequest(description.position.solar, unit);
}

}  // namespace

// Each stage runs only while no refusal is set, since later stages depend on what earlier ones
// proved. After a refusal the unit is left as constructed, without even the defaults loaded, so
// callers must look at the refusal before using it.
DescribedUnit UnitFromDescription(const UnitDescription& description) {
    DescribedUnit described;
    described.refusal = CountRefusal(description);
    if (!described.refusal) described.refusal = ValueRefusal(description);
    if (!described.refusal) described.refusal = PositionRefusal(description.position);
    if (!described.refusal) {
        described.refusal = SolarRefusal(description.position.solar, description.panes.size(),
                                         description.position.window.has_value());
    }
    if (!described.refusal) WriteUnit(described.unit, description);
    return described;
}
