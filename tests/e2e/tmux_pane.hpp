#pragma once
// One program in a real terminal: a detached tmux session of 80 x 25 on a
// private socket. Keys go in with send-keys, the screen comes back with
// capture-pane. The server is killed when the object goes away.

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "captured_screen.hpp"

namespace zelvaronic::e2e {

using namespace std::chrono_literals;

class TmuxPane {
public:
    // Runs `sh -c shell_command` in the pane.
    explicit TmuxPane(const std::string& shell_command);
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

    int pane_pid() const;  // the process started in the pane
    // Whether the terminal bell has rung since the start.
    bool bell_flag() const;

private:
    std::string tmux(const std::vector<std::string>& arguments) const;
    std::string socket_;
};

}  // namespace zelvaronic::e2e
