#pragma once

#include "model/gas_filling.h"

// Gas properties of the simplified family: EN 673's table at 263, 273, 283 and 293 K
// interpolated linearly in temperature (extrapolated outside) and mixed linearly by the
// percentage of each named gas, air filling the rest. Pure functions of their arguments.

double TabulatedDensity(const GasFilling& filling, double temperature);       // kg/m³
double TabulatedViscosity(const GasFilling& filling, double temperature);     // kg/(m·s)
double TabulatedConductivity(const GasFilling& filling, double temperature);  // W/(m·K)
double TabulatedSpecificHeat(const GasFilling& filling, double temperature);  // J/(kg·K)

// One named gas at `fraction` %, the rest air.
double TabulatedDensity(int kind, double fraction, double temperature);       // kg/m³
double TabulatedViscosity(int kind, double fraction, double temperature);     // kg/(m·s)
double TabulatedConductivity(int kind, double fraction, double temperature);  // W/(m·K)
double TabulatedSpecificHeat(int kind, double fraction, double temperature);  // J/(kg·K)
