#pragma once
// One program in a real terminal: a detached tmux session, 80 x 25 unless
// asked otherwise, on a private socket. Keys go in with send-keys, the screen
// comes back with capture-pane. The server is killed when the object goes away.

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "captured_screen.hpp"

namespace zelvaronic::e2e {

using namespace std::chrono_literals;

struct PaneSize {
    int columns = kColumns;
    int rows = kRows;
    bool operator==(const PaneSize&) const = default;
};

class TmuxPane {
public:
    // Runs `sh -c shell_command` in the pane.
    explicit TmuxPane(const std::string& shell_command, PaneSize size = {});
    ~TmuxPane();
    TmuxPane(const TmuxPane&) = delete;
    TmuxPane& operator=(const TmuxPane&) = delete;

    void type(std::string_view literal);  // characters exactly as given
    void press(std::string_view key);     // a tmux key name: Enter, Escape, Left, F1, C-c, BSpace...

    CapturedScreen capture() const;

    // Polls the screen until `done` holds or the timeout passes; returns the
    // last screen seen and whether `done` held on it.
    std::pair<CapturedScreen, bool> wait_for(const std::function<bool(const CapturedScreen&)>& done,
                                             std::chrono::milliseconds timeout = 5s) const;

    // Resizes the window and so the pane; the program in it gets SIGWINCH.
    void resize(PaneSize size);
    PaneSize size() const;  // as tmux has it now

    int pane_pid() const;          // the process started in the pane
    std::string tty_path() const;  // the pane's terminal device
    // Writes to the pane's terminal as another program on it would.
    void print(std::string_view bytes) const;
    // Whether the terminal bell has rung since the start.
    bool bell_flag() const;

private:
    std::string tmux(const std::vector<std::string>& arguments) const;
    std::string socket_;
};

}  // namespace zelvaronic::e2e
