// The program on a real terminal. The terminal is put back as it was on every
// way out: the destructor here, atexit, and the signal handlers.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

#include "app/driver.hpp"
#include "posix/posix_terminal.hpp"

int main() {
    try {
        int status = 0;
        int output_error = 0;
        {
            zelvaronic::PosixTerminal terminal;
            status = zelvaronic::run(terminal);
            output_error = terminal.output_error();
        }
        // A redirected standard output that could not take the report (a full
        // disk, say) is said once the terminal is back as it was. A pipe whose
        // reader has gone ends the run by SIGPIPE before this; with SIGPIPE
        // ignored it ends it quietly, as the pipe's other tools do.
        if (output_error == EPIPE) return EXIT_FAILURE;
        if (output_error != 0) {
            std::fprintf(stderr, "zelvaronic: standard output: %s\n", std::strerror(output_error));
            return EXIT_FAILURE;
        }
        return status;
    } catch (const std::exception& failure) {
        // No ending of the run (out of memory, say). Said only once the
        // terminal is back as it was, so that the message stays readable.
        std::fprintf(stderr, "\nzelvaronic: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}
