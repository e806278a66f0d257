#pragma once

#include "console/console.hpp"
#include "model/state.hpp"

namespace zelvaronic {

// The tube menu: a catalogue pipe, or the diameters of a tube of one's own.
// A fractional menu number settles nothing and keeps the previous tube.
// Returns false when the run ended while it waited for a key.
bool choose_tube(Console& console, ProgramState& state);

}  // namespace zelvaronic
