// The program on a real terminal. The terminal is put back as it was on every
// way out: the destructor here, atexit, and the signal handlers.
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "app/driver.hpp"
#include "posix/posix_terminal.hpp"

int main() {
    try {
        zelvaronic::PosixTerminal terminal;
        return zelvaronic::run(terminal);
    } catch (const std::exception& failure) {
        // No ending of the run (out of memory, say). Said only once the
        // terminal is back as it was, so that the message stays readable.
        std::fprintf(stderr, "\nzelvaronic: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}
