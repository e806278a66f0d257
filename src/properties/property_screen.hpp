#pragma once

#include "console/console.hpp"
#include "flow/program_state.hpp"

namespace zelvaronic {

// Rows 12 to 23: the mean temperatures, the film temperature and the cold and
// hot water properties side by side; then waits for any key.
void show_properties(Console& console, ProgramState& state);

}  // namespace zelvaronic
