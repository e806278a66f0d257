#pragma once
// The program under test in a pseudo-terminal of our own, without tmux in
// between: every byte it reads and writes passes here, so a test can send
// floods and split sequences, stop reading its output, or close the window,
// and see how the run ends and how it left the terminal's modes.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <termios.h>
#include <vector>

namespace zelvaronic::e2e {

struct PtyOptions {
    int rows = 25;
    int columns = 80;
    std::vector<std::string> environment;  // added to the clean one
    bool controlling_terminal = true;      // false: a session without one (no SIGHUP from the kernel)
    std::function<void()> in_child;        // run in the child just before the program starts
    // NOFLSH: a Ctrl+C typed once the run has given the terminal back does
    // not make the kernel throw away output the test has not read yet.
    bool keep_output_at_signal_keys = false;
};

class PtySession {
public:
    explicit PtySession(const PtyOptions& options = {});
    ~PtySession();
    PtySession(const PtySession&) = delete;
    PtySession& operator=(const PtySession&) = delete;

    pid_t pid() const { return pid_; }
    int master() const { return master_; }

    // Writes every byte, taking the program's output meanwhile so that
    // neither side waits on the other.
    void send(std::string_view bytes);

    // Takes output until `text` has appeared after byte `from` of it, or the
    // timeout. True if it appeared.
    bool wait_for(std::string_view text, std::chrono::milliseconds timeout = std::chrono::seconds(10),
                  std::size_t from = 0);

    // Takes output until the program has ended; its wait status, or none if
    // it outlived the timeout (it is then killed).
    std::optional<int> wait_end(std::chrono::milliseconds timeout = std::chrono::seconds(10));

    // The window closed: the master side goes, and with it the terminal.
    void close_window();

    const std::string& output() const { return output_; }
    void take_output();  // what has arrived, without waiting

    // The terminal's modes as the program found them, and now.
    const termios& modes_before() const { return before_; }
    termios modes_now() const;

private:
    bool ended();  // notes the wait status once the program has gone

    pid_t pid_ = -1;
    int master_ = -1;
    int slave_ = -1;  // kept open to read the modes after the program has gone
    termios before_{};
    std::string output_;
    std::optional<int> status_;
};

bool same_modes(const termios& a, const termios& b);

}  // namespace zelvaronic::e2e
