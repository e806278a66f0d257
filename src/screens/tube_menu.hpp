#pragma once

#include <optional>

#include "console/console.hpp"
#include "model/tube_choice.hpp"
#include "texts/screen_texts.hpp"

namespace zelvaronic {

// The tube menu on a cleared view and its question; for the "other" row, the
// two diameters of a tube of one's own. Nothing when the run ended while it
// waited for a key.
std::optional<TubeAnswer> choose_tube(Console& console, const ScreenTexts& texts);

// After a tube of one's own with a diameter of 0: the view cleared, the
// refusal with its blinking word and the bell, and the menu asked again below.
std::optional<TubeAnswer> choose_tube_again(Console& console, const ScreenTexts& texts);

}  // namespace zelvaronic
