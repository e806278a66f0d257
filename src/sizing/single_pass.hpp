#pragma once

#include "console/console.hpp"
#include "flow/program_state.hpp"

namespace zelvaronic {

// Asks for the cold-water velocity, then sizes the exchanger for one pass:
// cold water in the tubes, hot water in the shell.
void size_single_pass(Console& console, ProgramState& state);

}  // namespace zelvaronic
