#pragma once

#include <optional>

#include "console/console.hpp"
#include "model/state.hpp"
#include "texts/screen_texts.hpp"

namespace zelvaronic {

// What the student asked for on the result screen: ENTER designs again,
// any other key goes on to the pass search.
enum class AfterResult { DesignAgain, SearchPasses };

// Shows the single-pass design and reads one key. Nothing when the run ended
// while it waited for the key.
std::optional<AfterResult> show_result(Console& console, const ScreenTexts& texts, const ProgramState& state);

}  // namespace zelvaronic
