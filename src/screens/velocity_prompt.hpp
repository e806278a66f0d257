#pragma once

#include <optional>

#include "console/console.hpp"
#include "texts/screen_texts.hpp"

namespace zelvaronic {

// Asks for the cold-water velocity below a blank row. Returns it, the default
// for 0 or an empty line; nothing when the run ended while it waited for a key.
std::optional<float> ask_velocity(Console& console, const ScreenTexts& texts);

}  // namespace zelvaronic
