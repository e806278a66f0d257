#pragma once

#include "model/state.hpp"

namespace zelvaronic {

// Forms both mean temperatures and finds the water properties at each on the
// grid of the property table: a grid point's values, or the straight line
// between the points below and above. A mean outside 0 to 200 °C is not
// settled, and that side keeps the values of the previous lookup.
void lookup_mean_properties(ProgramState& state);

// The film temperature: the mean of the two stream temperatures.
float film_temperature(const ProgramState& state);

}  // namespace zelvaronic
