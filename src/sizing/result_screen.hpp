#pragma once

#include "console/console.hpp"
#include "flow/program_state.hpp"

namespace zelvaronic {

// Shows the single-pass design and reads one key: true when it was ENTER,
// which asks for another design cycle.
bool show_result(Console& console, ProgramState& state);

}  // namespace zelvaronic
