#pragma once
// The one door between the console and the outside world. The terminal layer
// implements it for a real terminal; the tests implement it in memory.

#include <cstdint>
#include <optional>
#include <string_view>

namespace zelvaronic {

class Screen;

// One key press: a character code 1-255, a PC extended scan code for keys
// without one, the Ctrl+Break key, or the end of redirected standard input.
struct Key {
    enum class Kind : std::uint8_t { Character, Extended, Break, EndOfInput };
    Kind kind = Kind::Character;
    std::uint8_t code = 0;

    static constexpr Key character(std::uint8_t code) { return {Kind::Character, code}; }
    static constexpr Key extended(std::uint8_t scan) { return {Kind::Extended, scan}; }
    static constexpr Key ctrl_break() { return {Kind::Break, 0}; }
    static constexpr Key end_of_input() { return {Kind::EndOfInput, 0}; }
    bool operator==(const Key&) const = default;
};

// PC extended scan codes of the keys the program knows.
namespace scan {
inline constexpr std::uint8_t F1 = 59;  // F1-F10 are 59-68
inline constexpr std::uint8_t F10 = 68;
inline constexpr std::uint8_t Home = 71;
inline constexpr std::uint8_t Up = 72;
inline constexpr std::uint8_t PageUp = 73;
inline constexpr std::uint8_t Left = 75;
inline constexpr std::uint8_t Right = 77;
inline constexpr std::uint8_t End = 79;
inline constexpr std::uint8_t Down = 80;
inline constexpr std::uint8_t PageDown = 81;
inline constexpr std::uint8_t Insert = 82;
inline constexpr std::uint8_t Delete = 83;
inline constexpr std::uint8_t CtrlLeft = 115;
inline constexpr std::uint8_t CtrlRight = 116;
inline constexpr std::uint8_t CtrlEnd = 117;
inline constexpr std::uint8_t F11 = 133;
inline constexpr std::uint8_t F12 = 134;
}  // namespace scan

class TerminalPort {
public:
    virtual ~TerminalPort() = default;

    // Brings the terminal up to date with the screen: cells, cursor position
    // and cursor style. Called whenever the program waits, rings or ends.
    virtual void show(const Screen& screen) = 0;
    virtual void bell() = 0;

    // The next key. With wait, blocks until there is one; without, returns
    // nothing at once when no key is waiting. Redirected standard input yields
    // its bytes as characters (a byte 0 as 254) and then end_of_input.
    virtual std::optional<Key> next_key(bool wait) = 0;

    virtual bool input_is_console() const = 0;
    virtual bool output_is_console() const = 0;

    // The plain code page 857 text of standard output (the fault report,
    // "*Break*", the exit prompt). When standard output is the console, the
    // text is already in the screen the last show() was given.
    virtual void write_output(std::string_view cp857) = 0;

    // The short pause of the exit prompt before typed-ahead keys are dropped.
    virtual void pause_briefly() = 0;
};

}  // namespace zelvaronic
