#pragma once
// The console: the text screen plus keyboard input and the three endings of a
// run. Everything the stages show or ask goes through it; it reaches the
// outside world only through a TerminalPort.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "console/screen.hpp"
#include "console/terminal_port.hpp"
#include "numeric/fault.hpp"

namespace zelvaronic {

// The three ways a run ends. Every one gives exit status 0.
enum class Ending { Normal, Fault, Break };

class Console {
public:
    explicit Console(TerminalPort& port);
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    Screen screen;

    // The key waits below return nothing once the run has ended while they
    // waited; ending() then tells how, and every output of that ending,
    // "*Break*" or the fault report and the exit prompt, has been written.

    // Writes the prompt, lets the student type and edit one line and returns
    // its value; refuses what is not a number with "Redo from start". The
    // break key ends the run with the break end, redirected input that runs
    // out with the fault end.
    std::optional<float> read_number(std::string_view prompt);

    // One key as a one-character text; extended keys and Ctrl+Break are
    // skipped. Redirected input that runs out ends the run normally.
    std::optional<std::string> wait_key();

    // The next key: one character, or character 0 and a scan code; Ctrl+Break
    // is skipped.
    std::optional<std::string> read_key();

    Ending ending() const { return ending_; }

    // The fault end: writes the fault report and runs the exit prompt.
    Ending end_with_fault(const RunTimeFault& fault);

    // The fault report alone, for a fault the run goes on after.
    void write_fault_report(const RunTimeFault& fault);

    // The last step of every ending: the terminal cursor shown again and the
    // terminal brought up to date with the screen.
    void finish();

    // Brings the terminal up to date with the screen.
    void present();

    // Told of the screen whenever the run starts to wait for a key or a line,
    // and once more at its end: the report keeps what the student saw.
    void set_wait_watcher(std::function<void(const Screen&)> watcher) { wait_watcher_ = std::move(watcher); }

private:
    std::optional<std::string> edit_line();
    std::optional<std::string> next_key_text(bool with_extended);
    void break_program();
    Key wait_for_entry_key(bool insert_mode);
    void write_plain(std::string_view bytes);
    void discard_typed_keys();
    void exit_prompt();
    void tell_wait();

    TerminalPort& port_;
    std::function<void(const Screen&)> wait_watcher_;
    Ending ending_ = Ending::Normal;
};

}  // namespace zelvaronic
