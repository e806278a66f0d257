#pragma once

#include "console/console.hpp"
#include "model/state.hpp"

namespace zelvaronic {

// The flow menu that opens every design cycle, then the two terminal
// temperature differences and their logarithmic mean.
// Returns false when the run ended while it waited for a key.
bool choose_flow_arrangement(Console& console, ProgramState& state);

}  // namespace zelvaronic
