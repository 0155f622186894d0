#pragma once

#include <array>

#include "case_name.h"
#include "model/standard_id.h"

namespace worked_states {

using case_listing::operator<<;

// The default unit's converged state under each detailed standard, solved from zero
// radiosities, as worked out independently: the values the solver and a result's make-up must
// both show.
struct ConvergedState {
    const char* name;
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

inline constexpr std::array<ConvergedState, 3> kDefaultUnitConvergedStates = {{
    {"JgjT151",
     JgjT151,
     1.6543,
     102,
     {256.65, 257.05, 284.60, 285.00},
     19.144,
     7.796,
     7206,
     1.1295,
     2.2485,
     0.1788,
     20,
     -20},
    {"Iso15099",
     Iso15099,
     1.6260,
     84,
     {274.53, 274.72, 289.00, 289.20},
     23.898,
     7.888,
     3100,
     1.0186,
     2.1006,
     0.2016,
     20,
     0},
    {"Nfrc100",
     Nfrc100,
     1.6632,
     110,
     {257.37, 257.76, 284.66, 285.04},
     29.195,
     7.112,
     6987,
     1.1206,
     2.2337,
     0.1796,
     21,
     -18},
}};

}  // namespace worked_states
