#pragma once

// Where the indoor glass surface stands between the indoor and the outdoor air: 0 at the
// outdoor, 1 at the indoor air temperature.
double TemperatureFactor(double surface_C, double indoor_C, double outdoor_C);

// Saturation pressure of water vapour over water (from 0 °C) or over ice (below), in the form
// used in building physics.
double SaturationPressure_Pa(double temperature_C);

// The highest indoor relative humidity, in %, at which air of indoor_C does not condense on a
// surface of surface_C: 100 when the surface is no colder than the air.
double CondensationFreeRelativeHumidity(double surface_C, double indoor_C);

// The temperature at which air of air_C and the given relative humidity (above 0, at most 100 %)
// reaches saturation: the inverse of SaturationPressure_Pa, over ice below 0 °C.
double DewPoint_C(double air_C, double relativeHumidity_percent);
