#include "tmux_pane.hpp"

#include <unistd.h>

#include <atomic>
#include <sstream>
#include <thread>

#include "process.hpp"

#ifndef TMUX_EXECUTABLE
#define TMUX_EXECUTABLE "tmux"
#endif

namespace zelvaronic::e2e {

namespace {

constexpr auto kPollInterval = 20ms;

std::string unique_socket() {
    static std::atomic<int> counter{0};
    return "zelvaronic-e2e-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

}  // namespace

TmuxPane::TmuxPane(const std::string& shell_command) : socket_(unique_socket()) {
    // No status line, so the pane is the whole 80 x 25 window.
    tmux({"start-server", ";", "set-option", "-g", "status", "off", ";", "new-session", "-d", "-x", "80", "-y", "25",
          "sh", "-c", shell_command});
}

TmuxPane::~TmuxPane() { tmux({"kill-server"}); }

std::string TmuxPane::tmux(const std::vector<std::string>& arguments) const {
    std::vector<std::string> command{TMUX_EXECUTABLE, "-u", "-L", socket_, "-f", "/dev/null"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return run_process(command).output;
}

void TmuxPane::type(std::string_view literal) { tmux({"send-keys", "-l", std::string(literal)}); }

void TmuxPane::press(std::string_view key) { tmux({"send-keys", std::string(key)}); }

CapturedScreen TmuxPane::capture() const {
    // One tmux call for the cells and the cursor, so both describe the same moment.
    const std::string output =
        tmux({"capture-pane", "-p", "-e", "-N", ";", "display-message", "-p", "#{cursor_y} #{cursor_x} #{cursor_flag}"});
    const auto last_line = output.find_last_of('\n', output.size() >= 2 ? output.size() - 2 : 0);
    CapturedScreen screen = parse_capture(std::string_view(output).substr(0, last_line + 1));
    std::istringstream cursor(output.substr(last_line + 1));
    int row = 0, col = 0, shown = 0;
    if (cursor >> row >> col >> shown) {
        screen.cursor_row = row + 1;
        screen.cursor_col = col + 1;
        screen.cursor_shown = shown != 0;
    }
    return screen;
}

std::pair<CapturedScreen, bool> TmuxPane::wait_for(const std::function<bool(const CapturedScreen&)>& done,
                                                   std::chrono::milliseconds timeout) const {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        CapturedScreen screen = capture();
        if (done(screen)) return {screen, true};
        if (std::chrono::steady_clock::now() >= deadline) return {screen, false};
        std::this_thread::sleep_for(kPollInterval);
    }
}

int TmuxPane::pane_pid() const { return std::stoi("0" + tmux({"display-message", "-p", "#{pane_pid}"})); }

bool TmuxPane::bell_flag() const { return tmux({"display-message", "-p", "#{window_bell_flag}"}) == "1\n"; }

}  // namespace zelvaronic::e2e
