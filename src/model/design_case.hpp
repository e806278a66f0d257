#pragma once

#include "model/state.hpp"

namespace zelvaronic {

// The design case a student number N proposes: cold water from 20 °C to N °C,
// hot water from 1.5 N °C down by 20 degrees, N × 500 kg/h of cold water.
void set_defaults(DesignCase& design, float N);

}  // namespace zelvaronic
