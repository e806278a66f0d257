#pragma once

#include "console/console.hpp"
#include "flow/program_state.hpp"

namespace zelvaronic {

// The whole run, from the title bar to one of the three endings. Returns the
// exit status, which is 0 for every ending.
int run(TerminalPort& port);

// Start-up and the main loop over student numbers; leaves only by an ending.
void drive(Console& console, ProgramState& state);

}  // namespace zelvaronic
