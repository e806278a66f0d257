/*
 * Reads one velocity and puts the default in place of 0, so that pressing ENTER alone is a valid
 * answer.
 */
#include "screens/velocity_prompt.hpp"

#include "model/single_pass.hpp"

namespace zelvaronic {

std::optional<float> ask_velocity(Console& console, const ScreenTexts& texts) {
    console.screen.put_text("", Separator::EndOfLine);
    const std::optional<float> velocity = console.read_number(texts.velocity.prompt);
    if (!velocity) return std::nullopt;
    return *velocity == 0.0f ? kDefaultVelocity : *velocity;
}

}  // namespace zelvaronic
