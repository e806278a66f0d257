#pragma once
// The console: the text screen plus keyboard input and the three endings of a
// run. Everything the stages show or ask goes through it; it reaches the
// outside world only through a TerminalPort.

#include <string>
#include <string_view>

#include "console/arithmetic.hpp"
#include "console/screen.hpp"
#include "console/terminal_port.hpp"

namespace zelvaronic {

// Thrown by the endings once their output is done; run() catches it. Every
// ending gives exit status 0.
struct RunEnded {};

class Console {
public:
    explicit Console(TerminalPort& port);
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    Screen screen;

    // Writes the prompt, lets the student type and edit one line and returns
    // its value; refuses what is not a number with "Redo from start".
    float read_number(std::string_view prompt);

    // One key as a one-character text; extended keys and Ctrl+Break are skipped.
    std::string wait_key();

    // The next key: one character, or character 0 and a scan code; Ctrl+Break
    // is skipped.
    std::string read_key();

    // Brings the terminal up to date with the screen.
    void present();

    [[noreturn]] void end_program();
    [[noreturn]] void break_program();
    // Writes the fault report, runs the exit prompt and ends normally.
    [[noreturn]] void end_with_fault(const RunTimeFault& fault);


private:
    std::string edit_line();
    std::string next_key_text(bool with_extended);
    Key wait_for_entry_key(bool insert_mode);
    void write_plain(std::string_view bytes);
    void discard_typed_keys();
    void exit_prompt();

    TerminalPort& port_;
};

}  // namespace zelvaronic
