#pragma once

#include "console/console.hpp"
#include "model/state.hpp"

namespace zelvaronic {

// The whole run, from the title bar to one of the three endings. Returns the
// exit status, which is 0 for every ending.
int run(TerminalPort& port);

// Start-up and the main loop over student numbers, up to the ending. A fault
// inside a formula leaves it as a RunTimeFault.
Ending drive(Console& console, ProgramState& state);

}  // namespace zelvaronic
