#pragma once

// Gas properties of the simplified family: a table at 263, 273, 283 and 293 K interpolated
// linearly in temperature (extrapolated outside) and mixed linearly with air by the percentage
// of the named gas. Xenon has no rows and takes krypton's. Pure functions of their arguments.

double TabulatedDensity(int kind, double fraction, double temperature);       // kg/m³
double TabulatedViscosity(int kind, double fraction, double temperature);     // kg/(m·s)
double TabulatedConductivity(int kind, double fraction, double temperature);  // W/(m·K)
double TabulatedSpecificHeat(int kind, double fraction, double temperature);  // J/(kg·K)
