#pragma once

#include "model/position_and_conditions.h"
#include "model/solar_ratings.h"

// Winter conditions of the detailed-family standards. The two temperatures are loaded in
// degrees Celsius and turned into kelvin in place by the solver, so every solve needs its own
// load first.
struct BoundaryConditions {
    double IndoorTemperature = 0.0;             // °C after loading, K once the solver converted it
    double OutdoorTemperature = 0.0;            // °C after loading, K once the solver converted it
    double IndoorConvectiveCoefficient = 0.0;   // W/(m²·K)
    double OutdoorConvectiveCoefficient = 0.0;  // W/(m²·K)
    double SolarIrradiance = 0.0;               // W/m²
    double IndoorEnvironmentEmissivity = 0.0;   // room surfaces seen by the indoor glass
    double OutdoorEmissivePower = 0.0;  // W/m², σT⁴ of the converted outdoor temperature
    double IndoorEmissivePower = 0.0;   // W/m², σT⁴ of the converted indoor temperature
    // Computed: the solver works out the indoor convective part in every sweep instead.
    IndoorFilm IndoorConvection = IndoorFilm::Standard;
};

// Writes the six loaded fields for JgjT151, Iso15099 and Nfrc100; any other code writes nothing.
void LoadBoundaryConditions(BoundaryConditions& conditions, int standard);

// Writes the six loaded fields and the indoor film's source from the user's own conditions.
void LoadCustomConditions(BoundaryConditions& conditions, const CustomConditions& custom);

// Writes the six loaded fields and the indoor film's source under the summer conditions of a
// detailed solar rating (`indoorFilm` for the two whose film the unit chooses; NFRC 200's is
// always computed); any other rating writes nothing. The solar irradiance is the standard's,
// whatever share of it each pane absorbs.
void LoadSolarConditions(BoundaryConditions& conditions, int rating, IndoorFilm indoorFilm);
