#pragma once

#include <optional>

#include "console/console.hpp"
#include "model/state.hpp"
#include "texts/screen_texts.hpp"

namespace zelvaronic {

// What the student asked for on the pass screen: ENTER types a pass count,
// any other key, with the view rows cleared, asks for a new student number.
enum class AfterPasses { TryCount, NewStudent };

// The pass count p found or typed, its ratio and geometry, below what the view
// rows show, and one key. Nothing when the run ended while it waited for it.
std::optional<AfterPasses> show_passes(Console& console, const ScreenTexts& texts, const PassChoice& p);

// On a cleared view, asks for a pass count larger than the last one, again on
// the next row until it is above 0 (a count of 0 or less has no geometry).
// Nothing when the run ended while it waited for a key.
std::optional<float> ask_pass_count(Console& console, const ScreenTexts& texts, float last_count);

// No pass count fits: says so and waits for a key, so the session goes on
// with a new student number on a cleared view. False when the run ended while
// it waited.
bool report_no_fit(Console& console, const ScreenTexts& texts);

}  // namespace zelvaronic
