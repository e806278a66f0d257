#pragma once
// A terminal whose whole input is one byte stream and whose output goes
// through the real renderer onto the VT model.
//
// As a terminal, the bytes go through the real key decoder in reads of random
// size, the Esc pause passing between reads at random, now and then an
// interrupt signal from outside (the break key), and then the terminal hangs
// up (end of input). As redirected standard input, every byte is a
// character key (0 as 254), then the input ends.
//
// Every frame is checked as it is sent: the bytes hold no control byte but the
// renderer's own escape sequences, CR, LF and BEL; and the model terminal then
// shows the program's screen cell for cell, colours, cursor and its shape
// included. The first thing that went wrong is kept for the test.

#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "console/screen.hpp"
#include "console/terminal_port.hpp"
#include "vt/key_decoder.hpp"
#include "vt/renderer.hpp"
#include "support/vt_emulator.hpp"

namespace zelvaronic::testing {

class ByteStreamTerminal : public TerminalPort {
public:
    enum class Input { Terminal, Redirected };

    // seed: the sizes of the reads, the pauses and the interrupts.
    ByteStreamTerminal(std::string bytes, Input input, unsigned seed);

    void show(const Screen& screen) override;
    void bell() override;
    // Throws std::runtime_error when asked again and again after the end of
    // input: the program would spin for ever on a real terminal.
    std::optional<Key> next_key(bool wait) override;
    bool input_is_console() const override { return input_ == Input::Terminal; }
    bool output_is_console() const override { return true; }
    void write_output(std::string_view cp857) override;
    void pause_briefly() override {}

    // The first frame that was wrong, or the first stray byte; empty if none.
    const std::string& problem() const { return problem_; }
    const Screen& screen() const { return shown_; }        // as last shown
    const std::string& output() const { return output_; }  // standard output, code page 857
    bool input_ended() const { return ended_; }
    bool break_key_given() const { return break_given_; }
    bool reached_result_screen() const { return reached_result_; }
    bool reached_pass_screen() const { return reached_pass_; }

private:
    void read_some();
    void take_decoded();
    void send(std::string_view bytes);
    void check_matches(const Screen& screen);
    void note_depth(const Screen& screen);
    void fail(std::string what);
    unsigned below(unsigned n) { return static_cast<unsigned>(dice_() % n); }

    std::string bytes_;
    std::size_t at_ = 0;
    Input input_;
    std::mt19937 dice_;
    KeyDecoder decoder_;
    std::deque<Key> keys_;
    unsigned quiet_polls_ = 0;  // polls answered "nothing yet" before the next read
    bool ended_ = false;
    int asks_after_end_ = 0;
    bool break_given_ = false;

    Renderer renderer_;
    VtEmulator vt_;
    Screen shown_;
    long frames_ = 0;
    std::string output_;
    std::string problem_;
    bool reached_result_ = false;
    bool reached_pass_ = false;
};

// What in bytes sent to a terminal is not the renderer's own: a control byte
// other than CR, LF, BEL or the ESC of a whole CSI sequence, or malformed or
// C1-control UTF-8. Empty when nothing is.
std::string stray_byte_in(std::string_view bytes);

}  // namespace zelvaronic::testing
