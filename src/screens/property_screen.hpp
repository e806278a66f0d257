#pragma once

#include "console/console.hpp"
#include "model/state.hpp"
#include "texts/screen_texts.hpp"

namespace zelvaronic {

// Rows 12 to 23: the mean temperatures, the film temperature and the cold and
// hot water properties side by side; then waits for any key.
// Returns false when the run ended while it waited for a key.
bool show_properties(Console& console, const ScreenTexts& texts, const ProgramState& state, float film);

}  // namespace zelvaronic
