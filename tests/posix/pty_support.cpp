/*
 * Opens pseudo-terminal pairs and collects what a child writes to them, and helps tests compare
 * terminal modes and look up a process's state.
 */
#include "pty_support.hpp"

#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zelvaronic::testing {

Pty::Pty() {
    // A failed open leaves both descriptors at -1, which the destructor skips and a test can check
    // for.
    if (::openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) master = slave = -1;
    if (master >= 0) ::fcntl(master, F_SETFL, O_NONBLOCK);
}

Pty::~Pty() {
    if (master >= 0) ::close(master);
    if (slave >= 0) ::close(slave);
}

termios Pty::modes() const {
    termios now{};
    ::tcgetattr(slave, &now);
    return now;
}

std::string Pty::output() const {
    std::string text;
    char buffer[256];
    for (ssize_t got; (got = ::read(master, buffer, sizeof buffer)) > 0;) text.append(buffer, got);
    return text;
}

std::string Pty::output_until_exit(pid_t child, int& status) const {
    std::string text;
    // Reading goes on while the child runs, because a child blocked on a full terminal buffer
    // would never exit.
    while (::waitpid(child, &status, WNOHANG) == 0) {
        pollfd ready{master, POLLIN, 0};
        ::poll(&ready, 1, 10);
        text += output();
    }
    // Picks up what was written between the last read and the exit.
    return text + output();
}

bool same_modes(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag && a.c_lflag == b.c_lflag &&
           std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

char process_state(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    // The process name stands in parentheses and may itself contain ")" or blanks, so the last ")"
    // is the one to count from: in "7 (a) b) S 1" the state is two places after it.
    const auto after_name = line.rfind(')');
    return after_name == std::string::npos || after_name + 2 >= line.size() ? '?' : line[after_name + 2];
}

}  // namespace zelvaronic::testing
