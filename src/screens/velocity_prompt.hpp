#pragma once

#include "console/console.hpp"
#include "model/state.hpp"

namespace zelvaronic {

// Asks for the cold-water velocity, then sizes the exchanger for one pass:
// cold water in the tubes, hot water in the shell.
// Returns false when the run ended while it waited for a key.
bool size_single_pass(Console& console, ProgramState& state);

}  // namespace zelvaronic
