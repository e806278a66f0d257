#pragma once
// The keys that terminals send as escape sequences, and the PC extended scan
// codes they stand for with and without Shift, Ctrl and Alt.

#include <cstdint>
#include <optional>

namespace zelvaronic {

// clang-format off
enum class NamedKey : std::uint8_t {
    Up, Down, Left, Right, Home, End, PageUp, PageDown, Insert, Delete,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};
// clang-format on

struct Modifiers {
    bool shift = false;
    bool alt = false;
    bool ctrl = false;
};

// The xterm modifier parameter: 1 + (1 Shift, 2 Alt, 4 Ctrl, 8 Meta as Alt).
Modifiers modifiers_of_parameter(int parameter);

// The PC scan code of a key; Ctrl wins over Alt, Alt over Shift, as the PC
// keyboard has one code per key and state.
std::uint8_t scan_code_of(NamedKey key, Modifiers modifiers);

// The final letter of CSI / SS3 forms: A-D arrows, H Home, F End, P-S F1-F4.
std::optional<NamedKey> key_of_final_letter(char letter);

// The number of the CSI n ~ forms (1/7 Home, 4/8 End, 11-24 function keys).
std::optional<NamedKey> key_of_tilde_number(int number);

// The PC Alt scan code of a byte sent after ESC (Alt+A is 30), if it has one.
std::optional<std::uint8_t> alt_scan_code_of(std::uint8_t byte);

}  // namespace zelvaronic
