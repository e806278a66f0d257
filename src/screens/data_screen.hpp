#pragma once

#include "console/console.hpp"
#include "model/state.hpp"

namespace zelvaronic {

// Turns the student number into the design case, shows it on rows 4 to 13 and
// lets the student retype any of the five values at column 70. Leaves the
// cursor on row 12, column 1, where the property screen goes on.
// Returns false when the run ended while it waited for a key.
bool enter_assignment(Console& console, ProgramState& state);

}  // namespace zelvaronic
