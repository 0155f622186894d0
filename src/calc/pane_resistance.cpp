/*
 * Adds up the conductive resistances of a pane's plies in series, from thicknesses in mm, so that
 * 4 mm of glass gives 0.004 m²·K/W.
 */
#include "calc/pane_resistance.h"

namespace {

constexpr double kGlassConductivity_W_per_mK = 1.0;

double PlyResistance(double mm, double conductivity_W_per_mK) {
    return mm * 0.001 / conductivity_W_per_mK;
}

}  // namespace

double PaneResistance(const GlazingUnit& unit, int pane) {
    if (!IsLaminated(unit, pane)) {
        return PlyResistance(unit.GlassThickness[pane], kGlassConductivity_W_per_mK);
    }
    const Laminate& laminate = unit.PaneLaminate[pane];
    double resistance = PlyResistance(laminate.GlassPlyThickness[0], kGlassConductivity_W_per_mK);
    for (int i = 0; i < laminate.InterlayerCount; ++i) {
        const int kind = laminate.InterlayerType[i];
        // The kind is checked before it indexes the conductivities; an unknown one counts as zero,
        // which makes the resistance of a positive thickness infinite.
        resistance +=
            PlyResistance(laminate.InterlayerThickness[i],
                          IsInterlayerKind(kind) ? unit.InterlayerConductivity[kind] : 0.0);
        // Glass closes every interlayer, so n interlayers need n + 1 glass plies.
        resistance += PlyResistance(laminate.GlassPlyThickness[i + 1], kGlassConductivity_W_per_mK);
    }
    return resistance;
}
