// The program on a real terminal. The terminal is put back as it was on every
// way out: the destructor here, atexit, and the signal handlers.
#include "flow/driver.hpp"
#include "terminal/posix_terminal.hpp"

int main() {
    zelvaronic::PosixTerminal terminal;
    return zelvaronic::run(terminal);
}
