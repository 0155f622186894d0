/*
 * Copies the state an engine's solve left behind into a self-contained description of the result.
 * MakeUpOfLastResult fills what both families share, then hands over to ReadDetailed or
 * ReadSimplified, since the two methods leave their figures in different places. The temperature
 * factor and the humidity limit are derived here from the copied temperatures.
 */
#include "calc/result_make_up.h"

#include "calc/condensation.h"
#include "calc/pane_resistance.h"
#include "calc/uvalue_engine.h"

namespace {

constexpr double kKelvinAtZeroCelsius = 273.15;

// Takes the last pass's figures. The surface fields are left at zero, because this method works
// without surface temperatures.
void ReadSimplified(const UValueEngine& engine, ResultMakeUp& makeUp) {
    const IterationRecord& iteration = engine.LastIteration;
    makeUp.iterations = iteration.Passes;
    for (int k = 0; k < makeUp.gasSpaceCount; ++k) {
        GasSpaceMakeUp& space = makeUp.gasSpaces[k];
        space.nusselt = iteration.Nusselt[k];
        space.convective_W_per_m2K = iteration.GasConductance[k];
        space.radiative_W_per_m2K = iteration.RadiativeConductance[k];
        space.resistance_m2K_per_W = engine.Unit.GapResistance[k];
    }
}

void ReadDetailed(const UValueEngine& engine, ResultMakeUp& makeUp) {
    const LayerSystem& layers = engine.Layers;
    const IterationRecord& iteration = engine.LastIteration;
    makeUp.iterations = iteration.Sweeps;
    for (int k = 0; k < makeUp.gasSpaceCount; ++k) {
        GasSpaceMakeUp& space = makeUp.gasSpaces[k];
        space.rayleigh = iteration.Rayleigh[k];
        space.nusselt = iteration.Nusselt[k];
        // Layer 0 is the outdoor film, so gas space k is layer k + 1, while the resistances are
        // indexed by gas space.
        space.convective_W_per_m2K = layers.ConvectiveConductance[k + 1];
        space.radiative_W_per_m2K = layers.RadiativeConductance[k + 1];
        space.resistance_m2K_per_W = layers.GasSpaceResistance[k];
    }
    // Must be set before IndoorGlass_C() is called below, as that picks the last surface by this
    // count.
    makeUp.surfaceCount = 2 * layers.PaneCount;
    for (int j = 0; j < layers.PaneCount; ++j) {
        makeUp.surfaceTemperature_C[OutdoorSurface(j)] =
            layers.FrontTemperature[j] - kKelvinAtZeroCelsius;
        makeUp.surfaceTemperature_C[IndoorSurface(j)] =
            layers.BackTemperature[j] - kKelvinAtZeroCelsius;
    }
    makeUp.outdoorFilm_W_per_m2K = layers.OutdoorFilmCoefficient;
    makeUp.indoorFilm_W_per_m2K = layers.IndoorFilmCoefficient;
    makeUp.indoorFilm = iteration.IndoorConvection;

    // As loaded: the solver turned its copy of the air temperatures into kelvin, and converting
    // them back would not give the conditions' own figures exactly.
    makeUp.indoorAir_C = iteration.IndoorAir_C;
    makeUp.outdoorAir_C = iteration.OutdoorAir_C;
    // With glass at 13 °C, room air at 20 °C and outdoor air at 0 °C the factor is 13 / 20 = 0.65,
    // and the humidity limit below comes to about 64 %.
    makeUp.temperatureFactor =
        TemperatureFactor(makeUp.IndoorGlass_C(), makeUp.indoorAir_C, makeUp.outdoorAir_C);
    makeUp.condensationFreeUpToRh_percent =
        CondensationFreeRelativeHumidity(makeUp.IndoorGlass_C(), makeUp.indoorAir_C);
}

}  // namespace

ResultMakeUp MakeUpOfLastResult(const UValueEngine& engine) {
    ResultMakeUp makeUp;
    makeUp.standard = static_cast<StandardId>(engine.Unit.Standard);
    makeUp.custom = engine.LastIteration.Custom;
    makeUp.tilt_deg = engine.Unit.Tilt;
    makeUp.paneCount = engine.Unit.PaneCount;
    for (int p = 0; p < makeUp.paneCount; ++p) {
        // Worked out again by the function both solvers use, so it agrees with the result as long
        // as the unit is unchanged since the solve.
        makeUp.panes[p] = {engine.Unit.GlassThickness[p], engine.Unit.PaneLaminate[p],
                           PaneResistance(engine.Unit, p)};
    }
    // Zero for a single pane, so the gas space loops do nothing. The count must stand before
    // either reader runs.
    makeUp.gasSpaceCount = engine.Unit.PaneCount - 1;
    for (int k = 0; k < makeUp.gasSpaceCount; ++k) {
        makeUp.gasSpaces[k].filling = FillingOf(engine.Unit, k);
    }
    // Detailed() looks at both the custom flag and the standard, so both are set first.
    if (makeUp.Detailed()) {
        ReadDetailed(engine, makeUp);
    } else {
        ReadSimplified(engine, makeUp);
    }
    return makeUp;
}
