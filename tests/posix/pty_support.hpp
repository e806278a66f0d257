#pragma once
// Pseudo-terminals and process states for the terminal layer's tests.

#include <string>
#include <sys/types.h>
#include <termios.h>

namespace zelvaronic::testing {

// A pseudo-terminal in its default (cooked) modes; the master side does not
// block, so output() takes what has been written so far.
struct Pty {
    Pty();
    ~Pty();
    Pty(const Pty&) = delete;
    Pty& operator=(const Pty&) = delete;

    termios modes() const;
    std::string output() const;
    // Everything written until the child has ended; its wait status in `status`.
    std::string output_until_exit(pid_t child, int& status) const;

    int master = -1;
    int slave = -1;
};

bool same_modes(const termios& a, const termios& b);

// The state letter of a process (R running, S sleeping, ...), '?' if unknown.
char process_state(pid_t pid);

}  // namespace zelvaronic::testing
