#pragma once

#include "console/console.hpp"
#include "flow/program_state.hpp"

namespace zelvaronic {

// The tube menu: a catalogue pipe, or the diameters of a tube of one's own.
// A fractional menu number settles nothing and keeps the previous tube.
void choose_tube(Console& console, ProgramState& state);

}  // namespace zelvaronic
