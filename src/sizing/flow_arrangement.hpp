#pragma once

#include "console/console.hpp"
#include "flow/program_state.hpp"

namespace zelvaronic {

// The flow menu that opens every design cycle, then the two terminal
// temperature differences and their logarithmic mean.
void choose_flow_arrangement(Console& console, ProgramState& state);

}  // namespace zelvaronic
