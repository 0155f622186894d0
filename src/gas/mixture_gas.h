#pragma once

#include "model/gas_filling.h"

// Gas properties of the detailed family: pure gases linear in temperature, mixed by the mixing
// rules of ISO 15099 for any number of components, each gas's percentage taken as its mole
// fraction and air filling the rest. Air, argon, krypton and xenon have laws; ISO 15099 gives
// none for sulphur hexafluoride, whose properties here are NaN (HasMixtureLaws). A share above
// 100 counts as 100, and a share of 0 takes no part. Pure functions of their arguments.

struct GasProperties {
    double density;       // kg/m³
    double specificHeat;  // J/(kg·K)
    double viscosity;     // Pa·s
    double conductivity;  // W/(m·K)
};

inline constexpr int kMaxMixtureParts = kMaxBlendGases + 1;

struct LinearLaw {
    double a;
    double b;  // per kelvin
    double At(double temperature) const { return a + b * temperature; }
};

struct PureGas {
    double molarMass_kg_per_kmol;
    LinearLaw specificHeat_J_per_kgK;
    LinearLaw viscosity_Pa_s;
    LinearLaw conductivity_W_per_mK;
};

// A filling made ready for the laws once: the detailed solver asks for its properties at a new
// temperature in every sweep, and only the temperature changes.
struct GasMixture {
    int count = 0;                          // gases taking part: the named ones, then air
    int row[kMaxMixtureParts] = {};         // each one's GasKind
    double percent[kMaxMixtureParts] = {};  // each one's share, air's 100 less the named ones
    double namedPercent = 0.0;              // the named gases' shares added up
    bool airTakesPart = false;              // air is the last of them
    bool hasLaws = true;
    double molarMass = 0.0;      // kg/kmol
    double densityFactor = 0.0;  // p·M/R, kg·K/m³: the density is this over the temperature
    // The one gas with laws that fills the space alone, the case of most gas spaces: its own
    // laws, nothing to mix.
    const PureGas* alone = nullptr;
};

bool HasMixtureLaws(int gas);
GasMixture MixtureOf(const GasFilling& filling);
double MixtureMolarMass(const GasMixture& mixture);  // kg/kmol
// By the mixing rules, for any mixture; at T in K.
GasProperties MixedProperties(const GasMixture& mixture, double temperature);

// At T in K. Inline: the detailed solver asks for a gas space's properties in every sweep.
inline GasProperties MixtureProperties(const GasMixture& mixture, double temperature) {
    if (const PureGas* pure = mixture.alone) {
        return {mixture.densityFactor / temperature, pure->specificHeat_J_per_kgK.At(temperature),
                pure->viscosity_Pa_s.At(temperature), pure->conductivity_W_per_mK.At(temperature)};
    }
    return MixedProperties(mixture, temperature);
}

// One named gas at `fraction` % and the rest air, as the laws above give it.
double MixtureMolarMass(int gas, double fraction, double temperature);     // kg/kmol
double MixtureDensity(int gas, double fraction, double temperature);       // kg/m³
double MixtureSpecificHeat(int gas, double fraction, double temperature);  // J/(kg·K)
double MixtureViscosity(int gas, double fraction, double temperature);     // Pa·s
double MixtureConductivity(int gas, double fraction, double temperature);  // W/(m·K)
