// The reference session run in memory: the keys of the first argument go to
// zelvaronic::run() one at a time, and every frame the program shows is
// compared with the one before it. Prints the lower bound of what a terminal
// must be sent (the UTF-8 bytes of every cell that changed, the first frame
// compared with a blank screen), the number of waits for a key and the number
// of frames that changed anything. With a second argument, writes there the
// screen at every wait, as text, for the check against the pseudo-terminal run.

#include <cstdio>
#include <deque>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "console/cp857.hpp"
#include "console/screen.hpp"
#include "console/terminal_port.hpp"
#include "app/driver.hpp"

namespace {

using zelvaronic::Key;
using zelvaronic::Screen;

// A row as UTF-8 without its trailing blanks, the way tmux prints a pane.
std::string row_text(const Screen& screen, int row) {
    std::string text = zelvaronic::cp857_to_utf8(screen.row_text(row));
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

class RecordingPort : public zelvaronic::TerminalPort {
public:
    RecordingPort(std::string_view keys, std::ostream* screens) : screens_(screens) {
        for (const char byte : keys) keys_.push_back(Key::character(static_cast<std::uint8_t>(byte)));
    }

    void show(const Screen& screen) override {
        bool changed = screen.row() != shown_.row() || screen.col() != shown_.col() ||
                       screen.cursor_style() != shown_.cursor_style();
        const long bound_before = bound_bytes;
        for (int row = 1; row <= zelvaronic::kScreenRows; ++row)
            for (int col = 1; col <= zelvaronic::kScreenColumns; ++col) {
                const zelvaronic::Cell& cell = screen.cell(row, col);
                if (cell == shown_.cell(row, col)) continue;
                bound_bytes += zelvaronic::utf8_of(zelvaronic::kCp857Glyphs[cell.character]).size();
                ++changed_cells;
                changed = true;
            }
        if (changed) ++frames;
        if (changed && screens_ != nullptr) *screens_ << "frame " << frames << " bound " << bound_bytes - bound_before << "\n";
        shown_ = screen;
    }

    void bell() override { ++bells; }

    std::optional<Key> next_key(bool wait) override {
        if (wait) {
            ++waits;
            if (screens_ != nullptr) {
                *screens_ << "wait " << waits << "\n";
                for (int row = 1; row <= zelvaronic::kScreenRows; ++row) *screens_ << row_text(shown_, row) << "\n";
            }
        }
        if (keys_.empty()) return Key::end_of_input();
        const Key key = keys_.front();
        keys_.pop_front();
        return key;
    }

    bool input_is_console() const override { return true; }
    bool output_is_console() const override { return true; }
    void write_output(std::string_view cp857) override { plain_bytes += zelvaronic::cp857_to_utf8(cp857).size(); }
    void pause_briefly() override {}

    std::size_t keys_left() const { return keys_.size(); }
    const Screen& shown() const { return shown_; }

    long bound_bytes = 0;
    long changed_cells = 0;
    long plain_bytes = 0;
    int frames = 0;
    int waits = 0;
    int bells = 0;

private:
    std::deque<Key> keys_;
    Screen shown_;  // blank: spaces in the initial attribute
    std::ostream* screens_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: zelvaronic_session_figures KEYS [SCREENS-FILE]\n";
        return 2;
    }
    std::ofstream screens;
    if (argc > 2) screens.open(argv[2]);
    RecordingPort port(argv[1], argc > 2 ? &screens : nullptr);
    const int status = zelvaronic::run(port);
    if (argc > 2) {
        screens << "end\n";
        for (int row = 1; row <= zelvaronic::kScreenRows; ++row) screens << row_text(port.shown(), row) << "\n";
    }
    std::cout << "bound_bytes " << port.bound_bytes + port.plain_bytes << "\n"
              << "changed_cells " << port.changed_cells << "\n"
              << "frames " << port.frames << "\n"
              << "key_waits " << port.waits << "\n"
              << "bells " << port.bells << "\n"
              << "keys_left " << port.keys_left() << "\n"
              << "status " << status << "\n";
    return 0;
}
