#pragma once
// The console's door to a real POSIX terminal. Keys come from standard input:
// decoded key sequences when it is a terminal, plain bytes when it is a file
// or a pipe. The screen is drawn on standard output when that is a terminal,
// else on the controlling terminal, else nowhere. A terminal too small for the
// screen shows a notice instead, and the keys wait until it is large enough
// again. Whatever was changed on the terminal is put back by
// restore_terminal(), which the destructor, atexit and the signal handling
// all call.

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "console/terminal_port.hpp"
#include "vt/key_decoder.hpp"
#include "vt/renderer.hpp"

namespace zelvaronic {

class PosixTerminal : public TerminalPort {
public:
    PosixTerminal();
    ~PosixTerminal() override;
    PosixTerminal(const PosixTerminal&) = delete;
    PosixTerminal& operator=(const PosixTerminal&) = delete;

    void show(const Screen& screen) override;
    void bell() override;
    std::optional<Key> next_key(bool wait) override;
    bool input_is_console() const override { return input_is_console_; }
    bool output_is_console() const override { return output_is_console_; }
    void write_output(std::string_view cp857) override;
    void pause_briefly() override;

private:
    void draw(std::string_view bytes);
    void flush();
    void write_pending();
    void take_signals();
    void look_at_size();
    void read_input();
    RenderOptions render_options() const;

    bool input_is_console_ = false;
    bool output_is_console_ = false;
    int draw_fd_ = -1;          // where the screen goes; -1 draws nothing
    bool own_draw_fd_ = false;  // opened here (the controlling terminal)
    int signal_fd_ = -1;
    bool input_ended_ = false;
    bool too_small_ = false;     // the notice is shown instead of the screen
    KeyDecoder decoder_;
    Renderer renderer_;
    std::deque<Key> keys_;
    std::string pending_;  // drawn, not yet written
};

}  // namespace zelvaronic
