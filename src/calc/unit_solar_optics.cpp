/*
 * Collects optical data pane by pane, combines them into the unit's solar and light figures, then
 * lets the maker's unit figures replace the solar ones. UnitOpticsOf asks PaneOpticsOf for each
 * pane from outdoors and hands the two bands to CombinePanes. A single pane without data leaves
 * every pane-derived figure empty. The maker's figures come last and need no pane data, so a unit
 * can have solar figures while missingPaneData is set.
 */
#include "calc/unit_solar_optics.h"

#include <vector>

#include "calc/unit_optics.h"
#include "model/clear_float_optics.h"

namespace {

// Why pane p (from 0) has no data of its own to take, in English and then Chinese on one line, as
// every reason for no value is worded.
std::string MissingDataReason(int pane, const char* english, const char* chinese) {
    const std::string number = std::to_string(pane + 1);
    return "pane " + number + english + ": give its optical data from the maker's data sheet; 第 " +
           number + " 片玻璃" + chinese + "：请按厂家数据表给出其光学数据";
}

}  // namespace

std::optional<PaneOptics> PaneOpticsOf(const GlazingUnit& unit, int pane, std::string& reason) {
    // The unit's own data win before any other test, so a coated or laminated pane that has them
    // is accepted.
    if (unit.PaneOpticalData[pane]) return unit.PaneOpticalData[pane];
    if (IsCoated(unit, OutdoorSurface(pane)) || IsCoated(unit, IndoorSurface(pane))) {
        reason = MissingDataReason(pane, " is coated", "有镀膜");
    } else if (IsLaminated(unit, pane)) {
        reason = MissingDataReason(pane, " is laminated", "为夹层玻璃");
    } else if (std::optional<PaneOptics> clear = ClearFloatOptics(unit.GlassThickness[pane])) {
        return clear;
    } else {
        reason = MissingDataReason(pane, " is clear glass outside the built-in 2 to 25 mm",
                                   "为透明玻璃，厚度超出内置数据的 2 至 25 mm");
    }
    return std::nullopt;
}

UnitOpticsFigures UnitOpticsOf(const GlazingUnit& unit) {
    UnitOpticsFigures figures;
    const int n = unit.PaneCount;
    figures.paneCount = n;
    std::vector<BandOptics> solar;
    std::vector<BandOptics> light;
    for (int p = 0; p < n; ++p) {
        std::string reason;
        const std::optional<PaneOptics> optics = PaneOpticsOf(unit, p, reason);
        // The loop goes on after a pane without data so that builtInClearFloat is still set for
        // the later ones; the first reason is kept.
        if (!optics) {
            if (figures.missingPaneData.empty()) figures.missingPaneData = reason;
            continue;
        }
        figures.builtInClearFloat[p] = !unit.PaneOpticalData[p];
        solar.push_back(
            {optics->solarTransmittance, optics->solarReflectance, optics->solarReflectanceBack});
        light.push_back(
            {optics->lightTransmittance, optics->lightReflectance, optics->lightReflectanceBack});
    }
    // No pane was skipped here, so positions in both vectors, and in the absorptances, are pane
    // indices.
    if (figures.missingPaneData.empty()) {
        const StackOptics lightStack = CombinePanes(light);
        figures.lightTransmittance = lightStack.transmittance;
        figures.lightReflectance = lightStack.reflectance;
        figures.lightReflectanceIndoor = lightStack.reflectanceBack;
        const StackOptics solarStack = CombinePanes(solar);
        figures.solarTransmittance = solarStack.transmittance;
        figures.solarReflectance = solarStack.reflectance;
        figures.solarReflectanceIndoor = solarStack.reflectanceBack;
        figures.absorptance = solarStack.absorptance;
    }
    // Light figures stay as the panes gave them.
    if (unit.MakerSolarFigures) {
        // The maker's figures balance on their own: what is neither transmitted nor absorbed is
        // reflected. From indoors they say nothing.
        const UnitSolarFigures& maker = *unit.MakerSolarFigures;
        figures.makerFigures = true;
        figures.solarTransmittance = maker.solarTransmittance;
        std::array<double, kMaxPanes> absorptance{};
        // With τe 0.50 and absorptances 0.20 and 0.05, 0.25 is left as reflected.
        double reflected = 1.0 - maker.solarTransmittance;
        for (int p = 0; p < n; ++p) {
            absorptance[p] = maker.absorptance[p];
            reflected -= maker.absorptance[p];
        }
        figures.absorptance = absorptance;
        figures.solarReflectance = reflected;
        // A value combined from the panes above would not belong to the maker's figures.
        figures.solarReflectanceIndoor.reset();
    }
    return figures;
}
