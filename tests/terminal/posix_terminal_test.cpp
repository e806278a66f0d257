#include "terminal/posix_terminal.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace zelvaronic {
namespace {

// Runs `body` in a child without a controlling terminal and with standard
// output to /dev/null, so that nothing is drawn; its return value is the
// child's exit status. A child that hangs is ended by the alarm.
int in_child(const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::setsid();
        const int null_fd = ::open("/dev/null", O_WRONLY);
        ::dup2(null_fd, STDOUT_FILENO);
        ::alarm(5);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return WEXITSTATUS(status);
}

// A program started with standard input closed has no input at all: it must
// see the end of it, not wait for ever on whatever descriptor took its place.
TEST(PosixTerminal, ClosedStandardInputIsTheEndOfInput) {
    const int status = in_child([] {
        ::close(STDIN_FILENO);
        PosixTerminal terminal;
        if (terminal.input_is_console()) return 2;
        const std::optional<Key> key = terminal.next_key(true);
        return key == Key::end_of_input() ? 0 : 1;
    });
    EXPECT_EQ(status, 0) << "1: a key came, 2: taken as the console, 142: it waited";
}

}  // namespace
}  // namespace zelvaronic
