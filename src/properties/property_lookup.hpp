#pragma once

#include "flow/program_state.hpp"

namespace zelvaronic {

// Forms both mean temperatures and finds the water properties at each on the
// grid of the property table: a grid point's values, or the straight line
// between the points below and above. A mean outside 0 to 200 °C is not
// settled, and that side keeps the values of the previous lookup.
void lookup_mean_properties(ProgramState& state);

}  // namespace zelvaronic
