#pragma once

#include "console/console.hpp"
#include "model/state.hpp"

namespace zelvaronic {

// Shows the single-pass design and reads one key into state.key.
// Returns false when the run ended while it waited for the key.
bool show_result(Console& console, ProgramState& state);

// Whether the key that left the result screen asks for another design cycle.
bool wants_redesign(const ProgramState& state);

}  // namespace zelvaronic
