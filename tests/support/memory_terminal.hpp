#pragma once
// A terminal in memory: keys come from a script, the screen the program last
// showed is kept for the test to read, bells and standard output are counted
// and recorded.

#include <deque>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "console/screen.hpp"
#include "console/terminal_port.hpp"

namespace zelvaronic::testing {

class MemoryTerminal : public TerminalPort {
public:
    // Queues keys: every byte of text as a character key (so "\r" is Enter).
    MemoryTerminal& type(std::string_view text);
    MemoryTerminal& type_utf8(std::string_view text);  // converted to code page 857
    MemoryTerminal& press(Key key);
    MemoryTerminal& press_extended(std::uint8_t scan) { return press(Key::extended(scan)); }
    // Keys pressed only once the exit prompt's pause is over (keys queued before
    // it are dropped by the prompt).
    MemoryTerminal& press_after_pause(Key key);

    // Standard input redirected: the script is the whole input, then its end.
    bool redirected_input = false;
    bool redirected_output = false;

    void show(const Screen& screen) override;
    void bell() override { ++bells; }
    std::optional<Key> next_key(bool wait) override;
    bool input_is_console() const override { return !redirected_input; }
    bool output_is_console() const override { return !redirected_output; }
    void write_output(std::string_view cp857) override { output += cp857; }
    void pause_briefly() override;

    // The screen as last shown (present() copies it here).
    const Screen& screen() const { return shown_; }
    std::size_t keys_left() const { return keys_.size(); }

    int bells = 0;
    int pauses = 0;
    int frames = 0;
    std::string output;  // everything written to standard output

private:
    std::deque<Key> keys_;
    std::deque<Key> after_pause_;
    Screen shown_;
    int idle_polls_ = 0;
};

// A row of the screen as UTF-8, trailing blanks removed.
std::string row_utf8(const Screen& screen, int row);

// The row_utf8 form of a row holding these UTF-8 texts at these columns.
std::string row_of(std::initializer_list<std::pair<int, std::string_view>> pieces);

}  // namespace zelvaronic::testing
