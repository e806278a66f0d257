#pragma once
// Turns the bytes a terminal sends into key presses: characters in code page
// 857, PC extended scan codes for the cursor, editing and function keys (in
// the forms of xterm, VTE, the Linux console, tmux/screen and rxvt), and Alt
// combinations. Pure: the caller reads the bytes and keeps the time.
// The work is proportional to the bytes fed, whatever they are, and only the
// start of one sequence (a few dozen bytes at most) is ever held back.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "console/terminal_port.hpp"

namespace zelvaronic {

class KeyDecoder {
public:
    // erase_byte: what the terminal's Backspace key sends (the termios erase
    // character), 0x7F on nearly every terminal, 0x08 on a few.
    explicit KeyDecoder(std::uint8_t erase_byte = 0x7F);

    void feed(std::string_view bytes);

    // The next whole key, if one has arrived.
    std::optional<Key> next();

    // The bytes so far end in the start of a sequence (a lone Esc, say): more
    // may follow at once, or the key is already complete as it stands.
    bool waiting() const { return !pending_.empty(); }

    // Nothing more came within the pause: take what is waiting as it stands
    // (ESC alone is the Esc key).
    void expire();

private:
    void decode(bool complete);

    std::uint8_t erase_byte_;
    std::string pending_;
    bool skipping_ = false;  // inside a sequence too long to be a key
    std::deque<Key> ready_;
};

}  // namespace zelvaronic
