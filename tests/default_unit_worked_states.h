#pragma once

#include <array>
#include <string>
#include <vector>

#include "case_name.h"
#include "model/standard_id.h"
#include "worked_figures.h"

namespace worked_states {

using case_listing::operator<<;

// The default unit's converged state under each detailed standard, solved from zero
// radiosities: the values the solver and a result's make-up must both show.
struct ConvergedState {
    std::string name;
    StandardId standard;
    double u;
    int sweeps;
    std::array<double, 4> temperatures_K;  // Tf[0], Tb[0], Tf[1], Tb[1]: from the outdoor face
    double outdoorFilm;
    double indoorFilm;
    double rayleigh;
    double nusselt;
    double gasConductance;
    double radiativeConductance;
    double indoorAir_C;  // the standard's winter air temperatures
    double outdoorAir_C;
};

inline std::vector<ConvergedState> DefaultUnitConvergedStates() {
    return worked_figures::Table<ConvergedState>("default_unit_states", [](const auto& row) {
        return ConvergedState{row.at("name").template get<std::string>(),
                              worked_figures::StandardNamed(row.at("standard")),
                              row.at("u").template get<double>(),
                              row.at("sweeps").template get<int>(),
                              row.at("temperatures_K").template get<std::array<double, 4>>(),
                              row.at("outdoor_film").template get<double>(),
                              row.at("indoor_film").template get<double>(),
                              row.at("rayleigh").template get<double>(),
                              row.at("nusselt").template get<double>(),
                              row.at("gas_conductance").template get<double>(),
                              row.at("radiative_conductance").template get<double>(),
                              row.at("indoor_air_C").template get<double>(),
                              row.at("outdoor_air_C").template get<double>()};
    });
}

}  // namespace worked_states
