#pragma once

#include "console/console.hpp"
#include "model/state.hpp"

namespace zelvaronic {

// Finds the smallest pass count whose length-to-shell-diameter ratio lies
// strictly between 3 and 6, shows it and lets the student try others by hand.
// Returns, with the view rows cleared, when a new student number is wanted.
// Returns false when the run ended while it waited for a key.
bool pass_search(Console& console, ProgramState& state);

}  // namespace zelvaronic
