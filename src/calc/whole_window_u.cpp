/*
 * Combines a window's outer size, bars and frame values with the glazing's own results into
 * whole-window figures, weighted by area. The geometry comes first: the U step works it out and
 * hands it back with its results, and the solar step takes it as an argument. A glazing value that
 * is not known arrives as NaN; the U step lets it pass through the arithmetic, while the solar
 * step tests for it and gives a reason.
 */
#include "calc/whole_window_u.h"

#include <cmath>
#include <limits>

#include "model/boundary_conditions.h"

namespace {

constexpr double kSquareMmPerSquareMetre = 1e6;
constexpr double kMmPerMetre = 1e3;
constexpr const char* kNoFrameAbsorptanceReason =
    "the frame's solar absorptance is not given; 未给出窗框的太阳能吸收率";

// EN ISO 10077-1, equation (1): Uw = (Ag·Ug + Af·Uf + lg·ψg) / (Ag + Af).
double AreaWeightedU(const WindowGeometry& geometry, const WholeWindow& window, double glazingU) {
    // A NaN glazingU makes the sum NaN, so it needs no test. With Ag 1.2, Af 0.3, lg 4.4, Ug 1.0,
    // Uf 1.5 and ψg 0.06 the result is (1.2 + 0.45 + 0.264) / 1.5 = 1.276.
    return (geometry.glassArea_m2 * glazingU + geometry.frameArea_m2 * window.frameU_W_m2K +
            geometry.glassPerimeter_m * window.edgePsi_W_mK) /
           (geometry.glassArea_m2 + geometry.frameArea_m2);
}

}  // namespace

WindowGeometry GeometryOf(const WholeWindow& window) {
    WindowGeometry geometry;
    geometry.fieldWidthMm = GlassFieldWidthMm(window);
    geometry.fieldHeightMm = GlassFieldHeightMm(window);
    // Each bar adds one field in its direction: one mullion and two transoms give 2 · 3 = 6
    // fields.
    const double fields = (window.mullions + 1.0) * (window.transoms + 1.0);
    const double outer_mm2 = window.widthMm * window.heightMm;
    // Bars a hair wide can round the glass a hair beyond the outer size; the frame is never less
    // than none.
    const double glass_mm2 =
        std::fmin(outer_mm2, fields * geometry.fieldWidthMm * geometry.fieldHeightMm);
    geometry.glassArea_m2 = glass_mm2 / kSquareMmPerSquareMetre;
    geometry.frameArea_m2 = (outer_mm2 - glass_mm2) / kSquareMmPerSquareMetre;
    // Every field counts its full perimeter, so a bar adds edge on both its sides: two fields of
    // 500 by 1000 mm give 2 · 2 · 1500 / 1000 = 6 m.
    geometry.glassPerimeter_m =
        fields * 2.0 * (geometry.fieldWidthMm + geometry.fieldHeightMm) / kMmPerMetre;
    geometry.frameFraction = (outer_mm2 - glass_mm2) / outer_mm2;
    return geometry;
}

WholeWindowResults EvaluateWholeWindow(const WholeWindow& window,
                                       const std::array<double, kStandardCount>& glazingU) {
    WholeWindowResults results;
    results.geometry = GeometryOf(window);
    for (std::size_t i = 0; i < kWholeWindowMethods.size(); ++i) {
        results.u[i] =
            AreaWeightedU(results.geometry, window, glazingU[kWholeWindowMethods[i].glazing]);
    }
    return results;
}

WholeWindowSolar EvaluateWholeWindowSolar(const WholeWindow& window, const WindowGeometry& geometry,
                                          double glazingLightTransmittance,
                                          const std::string& lightReason, double glazingSolarFactor,
                                          const std::string& solarFactorReason) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double ag = geometry.glassArea_m2;
    const double af = geometry.frameArea_m2;
    WholeWindowSolar solar;
    // Both start as NaN, as the struct's default of 0 would read as a real result; a branch
    // without a value then only sets its reason.
    solar.lightTransmittance = nan;
    solar.solarFactor = nan;
    if (std::isfinite(glazingLightTransmittance)) {
        solar.lightTransmittance = ag * glazingLightTransmittance / (ag + af);
    } else {
        solar.lightReason = lightReason;
    }
    if (!std::isfinite(glazingSolarFactor)) {
        // The glazing's reason comes first, so the frame's is given only when the glazing's g is
        // known.
        solar.solarFactorReason = solarFactorReason;
    } else if (!window.frameSolarAbsorptance) {
        solar.solarFactorReason = kNoFrameAbsorptanceReason;
    } else {
        // JGJ/T 151: the frame's g = αf·Uf / hc,out, weighted by area with the glazing's.
        BoundaryConditions summer;
        // Only the outdoor convective coefficient is read from these conditions.
        LoadSolarConditions(summer, GJgjT151, IndoorFilm::Standard);
        const double frameSolarFactor = *window.frameSolarAbsorptance * window.frameU_W_m2K /
                                        summer.OutdoorConvectiveCoefficient;
        // With Ag 1.2, Af 0.3, a glazing g of 0.5 and a frame g of 0.05 this gives (0.6 + 0.015) /
        // 1.5 = 0.41.
        solar.solarFactor = (ag * glazingSolarFactor + af * frameSolarFactor) / (ag + af);
    }
    return solar;
}
