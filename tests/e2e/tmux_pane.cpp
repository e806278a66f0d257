/*
 * Drives a private tmux server by running one tmux command per operation and parsing the text it
 * prints. The constructor starts the server and its detached session on a socket of its own, and
 * the destructor kills that server. Queries and key presses all go through one helper that adds
 * the socket name, so objects do not disturb each other. Waiting is repeated capturing, while
 * printing bypasses tmux and writes straight to the pane's terminal device.
 */
#include "tmux_pane.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <stdexcept>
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
    // The process id separates test programs running at once, and the atomic counter separates
    // panes within one program, even when made from several threads.
    static std::atomic<int> counter{0};
    return "zelvaronic-e2e-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

}  // namespace

TmuxPane::TmuxPane(const std::string& shell_command, PaneSize size) : socket_(unique_socket()) {
    // No status line, so the pane is the whole window.
    tmux({"start-server", ";", "set-option", "-g", "status", "off", ";", "new-session", "-d", "-x",
          std::to_string(size.columns), "-y", std::to_string(size.rows), "sh", "-c", shell_command});
}

TmuxPane::~TmuxPane() { tmux({"kill-server"}); }

std::string TmuxPane::tmux(const std::vector<std::string>& arguments) const {
    // The empty configuration file keeps a user's own tmux settings out of the tests, and -u makes
    // tmux use UTF-8.
    std::vector<std::string> command{TMUX_EXECUTABLE, "-u", "-L", socket_, "-f", "/dev/null"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return run_process(command).output;
}

// With -l the text is not looked up as a key name: "Enter" arrives as five letters.
void TmuxPane::type(std::string_view literal) { tmux({"send-keys", "-l", std::string(literal)}); }

void TmuxPane::press(std::string_view key) { tmux({"send-keys", std::string(key)}); }

CapturedScreen TmuxPane::capture() const {
    // One tmux call for the cells and the cursor, so both describe the same moment.
    const std::string output = tmux(
        {"capture-pane", "-p", "-e", "-N", ";", "display-message", "-p", "#{cursor_y} #{cursor_x} #{cursor_flag}"});
    // The cursor line comes last and ends in a newline, so the search starts before that one. For
    // "ab\n3 5 1\n" it finds index 2: "ab\n" is the screen and "3 5 1" the cursor, which becomes
    // row 4, column 6 because tmux counts from 0.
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
        // Tested before the deadline, so even a zero timeout captures and checks the screen once.
        if (done(screen)) return {screen, true};
        if (std::chrono::steady_clock::now() >= deadline) return {screen, false};
        std::this_thread::sleep_for(kPollInterval);
    }
}

// With no client attached, resize-window also sets the window's size to
// manual, so the new size stays.
void TmuxPane::resize(PaneSize size) {
    tmux({"resize-window", "-x", std::to_string(size.columns), "-y", std::to_string(size.rows)});
}

PaneSize TmuxPane::size() const {
    std::istringstream reported(tmux({"display-message", "-p", "#{pane_width} #{pane_height}"}));
    // Stays 0 x 0 if tmux prints no numbers.
    PaneSize size{0, 0};
    reported >> size.columns >> size.rows;
    return size;
}

std::string TmuxPane::tty_path() const {
    std::string path = tmux({"display-message", "-p", "#{pane_tty}"});
    while (!path.empty() && path.back() == '\n') path.pop_back();
    return path;
}

void TmuxPane::print(std::string_view bytes) const {
    // O_NOCTTY: the test must never take the pane's terminal as its own.
    const int fd = ::open(tty_path().c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) throw std::runtime_error("cannot open the pane's terminal");
    while (!bytes.empty()) {
        // A write may take only part of the bytes; the loop goes on with the rest.
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written <= 0) break;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    ::close(fd);
}

// The leading 0 turns an empty reply into 0 instead of an exception from stoi, and leaves a real
// number unchanged, since stoi reads decimal here.
int TmuxPane::pane_pid() const { return std::stoi("0" + tmux({"display-message", "-p", "#{pane_pid}"})); }

bool TmuxPane::bell_flag() const { return tmux({"display-message", "-p", "#{window_bell_flag}"}) == "1\n"; }

}  // namespace zelvaronic::e2e
