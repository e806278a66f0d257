#pragma once

#include <optional>

#include "console/console.hpp"
#include "texts/screen_texts.hpp"

namespace zelvaronic {

// The flow menu that opens every design cycle. Returns kCounterFlow for 2 and
// kParallelFlow for anything else; nothing when the run ended while it waited
// for a key.
std::optional<float> choose_flow_arrangement(Console& console, const ScreenTexts& texts);

}  // namespace zelvaronic
