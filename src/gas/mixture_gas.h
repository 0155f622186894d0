#pragma once

// Gas properties of the detailed family: pure gases linear in temperature, mixed with air by
// the mixing rules of ISO 15099, the percentage of the named gas taken as its mole fraction.
// A fraction above 100 counts as 100; a fraction of exactly 0 is pure air. Sulphur
// hexafluoride uses xenon's row. Pure functions of their arguments.

double MolarMass(int gas);                                                 // kg/kmol
double MixtureMolarMass(int gas, double fraction, double temperature);     // kg/kmol
double MixtureDensity(int gas, double fraction, double temperature);       // kg/m³
double MixtureSpecificHeat(int gas, double fraction, double temperature);  // J/(kg·K)
double MixtureViscosity(int gas, double fraction, double temperature);     // Pa·s
double MixtureConductivity(int gas, double fraction, double temperature);  // W/(m·K)
