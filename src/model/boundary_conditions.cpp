/*
 * Fills a BoundaryConditions from a fixed row of winter values picked by standard, or from the
 * user's own values. Both loaders write temperatures in Celsius and leave the emissive powers
 * alone. The custom loader also sets IndoorConvection, which the standard loader leaves as it
 * finds it.
 */
#include "model/boundary_conditions.h"

#include "model/standard_id.h"

namespace {

struct WinterConditions {
    double indoorCelsius;
    double outdoorCelsius;
    double indoorConvective_W_per_m2K;
    double outdoorConvective_W_per_m2K;
    double solarIrradiance_W_per_m2;
    double indoorEnvironmentEmissivity;
};

// Indexed by StandardId − JgjT151. NFRC 100's indoor convective part is a fixed 2.5 here even
// though its reference table names a correlation for that cell.
constexpr WinterConditions kWinterConditions[] = {
    {20.0, -20.0, 3.6, 16.0, 0.0, 0.9},  // JGJ/T 151
    {20.0, 0.0, 3.6, 20.0, 0.0, 0.9},    // ISO 15099
    {21.0, -18.0, 2.5, 26.0, 0.0, 1.0},  // NFRC 100
};

}  // namespace

void LoadBoundaryConditions(BoundaryConditions& conditions, int standard) {
    if (!IsDetailedStandard(standard)) return;
    // The subtraction needs the detailed standards to have consecutive codes in the order of the
    // rows, and the check above keeps other codes from indexing the table.
    const WinterConditions& row = kWinterConditions[standard - JgjT151];
    conditions.IndoorTemperature = row.indoorCelsius;
    conditions.OutdoorTemperature = row.outdoorCelsius;
    conditions.IndoorConvectiveCoefficient = row.indoorConvective_W_per_m2K;
    conditions.OutdoorConvectiveCoefficient = row.outdoorConvective_W_per_m2K;
    conditions.SolarIrradiance = row.solarIrradiance_W_per_m2;
    conditions.IndoorEnvironmentEmissivity = row.indoorEnvironmentEmissivity;
}

void LoadCustomConditions(BoundaryConditions& conditions, const CustomConditions& custom) {
    conditions.IndoorTemperature = custom.IndoorTemperature;
    conditions.OutdoorTemperature = custom.OutdoorTemperature;
    conditions.IndoorConvectiveCoefficient = custom.IndoorConvectiveCoefficient;
    conditions.OutdoorConvectiveCoefficient = custom.OutdoorConvectiveCoefficient;
    // Written although it is zero, so that a struct loaded earlier keeps no old irradiance.
    conditions.SolarIrradiance = 0.0;
    conditions.IndoorEnvironmentEmissivity = custom.RoomEmissivity;
    conditions.IndoorConvection = custom.IndoorConvection;
}
