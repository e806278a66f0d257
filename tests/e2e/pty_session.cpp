/*
 * Starts the program on the slave side of a pseudo-terminal and plays the user on the master side.
 * The master is non-blocking, and send, wait_for and wait_end keep draining it into output_,
 * because a program whose output nobody takes blocks once the terminal's buffer is full. The wait
 * status is collected once and kept in status_, which also tells the destructor whether a child is
 * left to kill.
 */
#include "pty_session.hpp"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "process.hpp"

namespace zelvaronic::e2e {

PtySession::PtySession(const PtyOptions& options) {
    winsize size{};
    size.ws_row = static_cast<unsigned short>(options.rows);
    size.ws_col = static_cast<unsigned short>(options.columns);
    if (::openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) {
        master_ = slave_ = -1;
        return;
    }
    if (options.keep_output_at_signal_keys) {
        termios modes{};
        ::tcgetattr(slave_, &modes);
        // Set before before_ is read, so the flag belongs to the modes the program is said to have
        // found.
        modes.c_lflag |= NOFLSH;
        ::tcsetattr(slave_, TCSANOW, &modes);
    }
    ::tcgetattr(slave_, &before_);
    std::vector<std::string> environment = clean_environment();
    environment.push_back("TERM=xterm");
    for (const std::string& entry : options.environment) environment.push_back(entry);
    // These pointers lead into the strings of `environment`, which must not change from here until
    // execve.
    std::vector<char*> env;
    for (std::string& entry : environment) env.push_back(entry.data());
    env.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) {
        ::setsid();
        // Works because setsid has just made the child a session leader without a terminal.
        if (options.controlling_terminal) ::ioctl(slave_, TIOCSCTTY, 0);
        // The copies stay open when slave_ is closed below. The child's master must go too, or
        // close_window would not hang up the terminal.
        for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) ::dup2(slave_, fd);
        ::close(master_);
        ::close(slave_);
        // As a shell starts a program; the test runner may ignore SIGPIPE.
        ::signal(SIGPIPE, SIG_DFL);
        if (options.in_child) options.in_child();
        char* arguments[] = {const_cast<char*>(ZELVARONIC_BINARY), nullptr};
        ::execve(ZELVARONIC_BINARY, arguments, env.data());
        ::_exit(127);
    }
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
}

PtySession::~PtySession() {
    // A child already waited for is left alone: its number may belong to another process by now.
    if (pid_ > 0 && !status_) {
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
    if (master_ >= 0) ::close(master_);
    if (slave_ >= 0) ::close(slave_);
}

void PtySession::take_output() {
    if (master_ < 0) return;
    char buffer[65536];
    for (ssize_t got; (got = ::read(master_, buffer, sizeof buffer)) > 0;)
        output_.append(buffer, static_cast<std::size_t>(got));
}

void PtySession::send(std::string_view bytes) {
    while (!bytes.empty() && master_ >= 0) {
        const ssize_t written = ::write(master_, bytes.data(), bytes.size());
        if (written > 0) {
            // A write may take only a part: if 4 of 10 bytes go, the next round sends the other 6.
            bytes.remove_prefix(static_cast<std::size_t>(written));
            continue;
        }
        if (written < 0 && errno != EAGAIN && errno != EINTR) return;
        if (ended()) return;  // nobody reads any more
        // Wakes for room to write or for output to take; the 100 ms limit lets ended() be asked
        // again.
        pollfd ready{master_, POLLIN | POLLOUT, 0};
        ::poll(&ready, 1, 100);
        take_output();
    }
}

bool PtySession::wait_for(std::string_view text, std::chrono::milliseconds timeout, std::size_t from) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        take_output();
        // Searches from `from` again each round, so text split between two reads is still found.
        if (output_.size() > from && output_.find(text, from) != std::string::npos) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        pollfd ready{master_, POLLIN, 0};
        ::poll(&ready, 1, 10);
    }
}

bool PtySession::ended() {
    int status = 0;
    // waitpid hands out the status only once, so later calls answer from status_.
    if (!status_ && ::waitpid(pid_, &status, WNOHANG) == pid_) status_ = status;
    return status_.has_value();
}

std::optional<int> PtySession::wait_end(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!ended()) {
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        take_output();
        if (master_ >= 0) {
            pollfd ready{master_, POLLIN, 0};
            ::poll(&ready, 1, 5);
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    // Takes what the program wrote between the last round and its end.
    take_output();
    return status_;
}

void PtySession::close_window() {
    // Closing the master discards unread output, so it is taken first.
    take_output();
    ::close(master_);
    // Marks the descriptor as gone, so the other methods and the destructor do not use a number
    // that may be reused.
    master_ = -1;
}

termios PtySession::modes_now() const {
    termios now{};
    ::tcgetattr(slave_, &now);
    return now;
}

bool same_modes(const termios& a, const termios& b) {
    // Compared by member, since the structure may also hold padding, whose bytes can differ
    // between equal modes.
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag && a.c_lflag == b.c_lflag &&
           std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

}  // namespace zelvaronic::e2e
