#include "posix/posix_terminal.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <poll.h>
#include <pty.h>
#include <string>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include "console/screen.hpp"
#include "pty_support.hpp"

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

// A signal may end the run while a frame is still on its way to a slow
// terminal; the frame has already hidden the cursor and switched autowrap off,
// so the restore must undo that too.
TEST(PosixTerminal, ASignalDuringTheFirstFrameStillRestoresTheTerminal) {
    int master = -1;
    int slave = -1;
    ASSERT_EQ(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    termios before{};
    ::tcgetattr(slave, &before);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(master);
        ::close(ready[0]);
        ::dup2(slave, STDIN_FILENO);
        ::dup2(slave, STDOUT_FILENO);
        // A colour change in every cell, in true colour: a frame far larger
        // than the terminal's buffer, so that writing it has to wait.
        ::setenv("COLORTERM", "truecolor", 1);
        PosixTerminal terminal;
        Screen screen;
        for (int cell = 0; cell < kScreenRows * kScreenColumns - 1; ++cell) {
            screen.set_colours(cell % 16, cell % 8);
            screen.put_char(0xB3);
        }
        [[maybe_unused]] const ssize_t told = ::write(ready[1], "r", 1);
        terminal.show(screen);
        terminal.next_key(true);  // the frame is written when the program waits
        ::_exit(0);
    }
    ::close(ready[1]);
    char told = 0;
    ASSERT_EQ(::read(ready[0], &told, 1), 1);
    char state;
    while ((state = testing::process_state(child)) == 'R') ::sched_yield();
    EXPECT_EQ(state, 'S') << "waiting to write the frame";
    ::kill(child, SIGTERM);
    // Take everything the child writes until it has ended.
    ::fcntl(master, F_SETFL, O_NONBLOCK);
    std::string shown;
    char buffer[4096];
    for (bool ended = false;;) {
        ssize_t got;
        while ((got = ::read(master, buffer, sizeof buffer)) > 0) shown.append(buffer, static_cast<std::size_t>(got));
        if (ended) break;
        ended = ::waitpid(child, nullptr, WNOHANG) == child;
        pollfd output{master, POLLIN, 0};
        if (!ended) ::poll(&output, 1, 10);
    }
    const auto frame = shown.find("\x1b[?25l");
    ASSERT_NE(frame, std::string::npos) << "the frame had begun";
    EXPECT_NE(shown.find("\x1b[?25h", frame), std::string::npos) << "cursor shown again";
    EXPECT_NE(shown.find("\x1b[?7h", frame), std::string::npos) << "autowrap on again";
    termios after{};
    ::tcgetattr(slave, &after);
    EXPECT_EQ(after.c_lflag, before.c_lflag);
    ::close(master);
    ::close(slave);
    ::close(ready[0]);
}

}  // namespace
}  // namespace zelvaronic
