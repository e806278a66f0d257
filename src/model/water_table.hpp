#pragma once

#include <array>
#include <string_view>

#include "model/state.hpp"

namespace zelvaronic {

// The properties of liquid water, one row per grid temperature (10 to 100 by
// 10, then 120 to 200 by 20): rho, cp, k, mu, Pr. The temperature follows
// from the row's position.
// clang-format off
inline constexpr std::array<std::string_view, 15> kPropertyRows = {
    " 997.7,1.0013,0.497,1.307E-3,9.47",
    " 998.2,0.9988,0.514,1.002E-3,7.01",
    " 995.7,0.9980,0.528,0.797E-3,5.43",
    " 992.2,0.9980,0.540,0.653E-3,4.35",
    " 988.0,0.9985,0.551,0.548E-3,3.57",
    " 983.2,0.9994,0.560,0.467E-3,3.00",
    " 977.8,1.0007,0.568,0.440E-3,2.56",
    " 971.8,1.0023,0.575,0.355E-3,2.23",
    " 965.3,1.0044,0.581,0.315E-3,1.96",
    " 958.4,1.0070,0.586,0.282E-3,1.75",
    " 943.1,1.0140,0.589,0.235E-3,1.45",
    " 926.1,1.0240,0.588,0.199E-3,1.25",
    " 907.4,1.0370,0.586,0.172E-3,1.09",
    " 886.9,1.0530,0.581,0.151E-3,0.98",
    " 864.7,1.0740,0.572,0.136E-3,0.92",
};
// clang-format on

// Reads the rows with the number entry syntax into the arrays, each at its
// temperature index; every other index stays 0. The build runs this once
// (make_water_table.cpp) and compiles its result into the program.
PropertyTable read_property_table();

// Fills the state's table with what read_property_table gave at build time.
void load_property_table(ProgramState& state);

}  // namespace zelvaronic
