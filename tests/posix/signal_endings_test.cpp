// Signals that end the program, from outside at a key wait or from a crash
// inside: the terminal modes and the cursor are put back first, and the
// process ends by that same signal.

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "console/screen.hpp"
#include "posix/posix_terminal.hpp"
#include "pty_support.hpp"

namespace zelvaronic {
namespace {

struct SignalCase {
    const char* name;
    int signal_number;
    bool from_outside;      // sent at a key wait; otherwise raised in the program
    bool overflow = false;  // raised by running out of stack
};

// Deeper and deeper until the stack is gone; the frames cannot be folded
// away, as each one's array is used after the call.
int deeper(int depth) {
    volatile char frame[1024];
    if (depth == 1 << 30) return 0;  // a terabyte down: never reached
    frame[depth % sizeof frame] = static_cast<char>(depth);
    return deeper(depth + 1) + frame[(depth + 1) % sizeof frame];
}

class SignalEnding : public ::testing::TestWithParam<SignalCase> {};

TEST_P(SignalEnding, RestoresTheTerminalAndEndsByTheSignal) {
    const SignalCase& ending = GetParam();
    testing::Pty pty;
    ASSERT_GE(pty.master, 0);
    const termios before = pty.modes();
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(5);
        const rlimit no_core{0, 0};
        ::setrlimit(RLIMIT_CORE, &no_core);
        ::dup2(pty.slave, STDIN_FILENO);
        ::dup2(pty.slave, STDOUT_FILENO);
        PosixTerminal terminal;
        Screen screen;
        screen.put_text("Okul");
        terminal.show(screen);
        terminal.next_key(false);  // written as the program looks for a key
        if (ending.overflow) {
            // The handler needs a stack of its own to restore the terminal.
            const rlimit small_stack{1 << 20, 1 << 20};
            ::setrlimit(RLIMIT_STACK, &small_stack);
            _exit(deeper(0));
        }
        if (!ending.from_outside) {
            if (ending.signal_number == SIGABRT) std::abort();
            ::raise(ending.signal_number);
        }
        [[maybe_unused]] const ssize_t told = ::write(ready[1], "w", 1);
        terminal.next_key(true);
        ::_exit(0);
    }
    if (ending.from_outside) {
        char told = 0;
        ASSERT_EQ(::read(ready[0], &told, 1), 1);
        while (testing::process_state(child) != 'S') ::sched_yield();
        ::kill(child, ending.signal_number);
    }
    int status = 0;
    const std::string shown = pty.output_until_exit(child, status);
    ASSERT_TRUE(WIFSIGNALED(status)) << "ended with status " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), ending.signal_number);
    EXPECT_TRUE(testing::same_modes(pty.modes(), before));
    const auto frame = shown.find("Okul");
    ASSERT_NE(frame, std::string::npos);
    EXPECT_NE(shown.find("\x1b[?25h", frame), std::string::npos) << "cursor shown again";
    ::close(ready[0]);
    ::close(ready[1]);
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalEnding,
                         ::testing::Values(SignalCase{"Term", SIGTERM, true}, SignalCase{"HangUp", SIGHUP, true},
                                           SignalCase{"Quit", SIGQUIT, true},
                                           SignalCase{"Segmentation", SIGSEGV, false},
                                           SignalCase{"Abort", SIGABRT, false},
                                           SignalCase{"StackOverflow", SIGSEGV, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zelvaronic
