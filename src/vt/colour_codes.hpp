#pragma once
// The SGR parameters that show a cell attribute: the 16 PC colours as
// foreground, 8 as background, and the blink bit.

#include <cstdint>
#include <optional>
#include <string>

namespace zelvaronic {

// How many colours the drawing terminal takes.
enum class ColourDepth { Ansi16, TrueColour };

// Appends the escape sequence that changes the terminal's colours from `from`
// to `to`, naming only what differs; nothing when nothing does. With `from`
// unknown it resets first and sets everything.
void append_colour_change(std::string& out, std::optional<std::uint8_t> from, std::uint8_t to, ColourDepth depth);

}  // namespace zelvaronic
