#pragma once
// The console's door to a real POSIX terminal. Keys come from standard input:
// decoded key sequences when it is a terminal, plain bytes when it is a file
// or a pipe. The screen is drawn on standard output when that is a terminal,
// else on the controlling terminal, else nowhere. A terminal too small for the
// screen shows a notice instead, and the keys wait until it is large enough
// again. Whatever was changed on the terminal is put back by the undo steps
// (undo_stack.hpp), which the destructor, atexit and the signal handlers run.

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "console/terminal_port.hpp"
#include "vt/bell_burst.hpp"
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

    // The error of the first failed write to a redirected standard output
    // (a full disk, say), 0 for none: the run still ends as it would have,
    // and the caller reports it.
    int output_error() const { return output_error_; }

private:
    void ask_to_grow(int rows, int columns);
    void make_restore();
    void arm_restore(std::string_view bytes);
    void flush();
    void take_key(Key key);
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
    bool too_small_ = false;  // the notice is shown instead of the screen
    int escape_pause_ = 0;    // milliseconds
    int cursor_col_ = 1;      // of the last screen shown
    int output_error_ = 0;
    int drawing_undo_ = -1;  // the undo step of the drawing's modes
    bool bell_due_ = false;  // rung since the last frame
    BellBurst bells_;
    KeyDecoder decoder_;
    Renderer renderer_;
    std::deque<Key> keys_;
    std::string pending_;  // drawn, not yet written
    std::string restore_;  // the cancel, then the drawing's restore
};

}  // namespace zelvaronic
