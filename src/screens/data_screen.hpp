#pragma once

#include <optional>

#include "console/console.hpp"
#include "model/state.hpp"
#include "texts/screen_texts.hpp"

namespace zelvaronic {

// Shows the design case on rows 4 to 13 and lets the student retype any of
// the five values at column 70. Returns the design case as the student left
// it, with the cursor on row 12, column 1, where the property screen goes on;
// nothing when the run ended while it waited for a key.
std::optional<DesignCase> enter_assignment(Console& console, const ScreenTexts& texts, DesignCase design);

}  // namespace zelvaronic
