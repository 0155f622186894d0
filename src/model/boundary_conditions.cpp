#include "model/boundary_conditions.h"

#include "model/standard_id.h"

namespace {

struct ConditionsRow {
    double indoorCelsius;
    double outdoorCelsius;
    double indoorConvective_W_per_m2K;
    double outdoorConvective_W_per_m2K;
    double solarIrradiance_W_per_m2;
    double indoorEnvironmentEmissivity;
};

// Indexed by StandardId − JgjT151. NFRC 100's indoor convective part is a fixed 2.5 here even
// though its reference table names a correlation for that cell.
constexpr ConditionsRow kWinterConditions[] = {
    {20.0, -20.0, 3.6, 16.0, 0.0, 0.9},  // JGJ/T 151
    {20.0, 0.0, 3.6, 20.0, 0.0, 0.9},    // ISO 15099
    {21.0, -18.0, 2.5, 26.0, 0.0, 1.0},  // NFRC 100
};

// Indexed by SolarRating − GJgjT151: the summer rows of JGJ/T 151 and ISO 15099 and NFRC 200's.
// NFRC 200's indoor convective part is computed from the glass in every sweep; its 2.5 here is
// never read.
constexpr ConditionsRow kSolarConditions[] = {
    {25.0, 30.0, 2.5, 16.0, 500.0, 0.9},  // JGJ/T 151
    {25.0, 30.0, 2.5, 8.0, 500.0, 0.9},   // ISO 15099
    {24.0, 32.0, 2.5, 15.0, 783.0, 1.0},  // NFRC 200
};

void LoadRow(BoundaryConditions& conditions, const ConditionsRow& row) {
    conditions.IndoorTemperature = row.indoorCelsius;
    conditions.OutdoorTemperature = row.outdoorCelsius;
    conditions.IndoorConvectiveCoefficient = row.indoorConvective_W_per_m2K;
    conditions.OutdoorConvectiveCoefficient = row.outdoorConvective_W_per_m2K;
    conditions.SolarIrradiance = row.solarIrradiance_W_per_m2;
    conditions.IndoorEnvironmentEmissivity = row.indoorEnvironmentEmissivity;
}

}  // namespace

void LoadBoundaryConditions(BoundaryConditions& conditions, int standard) {
    if (!IsDetailedStandard(standard)) return;
    LoadRow(conditions, kWinterConditions[standard - JgjT151]);
}

void LoadSolarConditions(BoundaryConditions& conditions, int rating, IndoorFilm indoorFilm) {
    if (!IsDetailedSolarRating(rating)) return;
    LoadRow(conditions, kSolarConditions[rating - GJgjT151]);
    conditions.IndoorConvection = rating == ShgcNfrc200 ? IndoorFilm::Computed : indoorFilm;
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
