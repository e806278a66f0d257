#include "posix/raw_mode.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <string>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include "posix/signals.hpp"
#include "posix/undo_stack.hpp"
#include "pty_support.hpp"

namespace zelvaronic {
namespace {

using testing::process_state;
using testing::Pty;
using testing::same_modes;

TEST(RawMode, KeysArriveUntranslatedAndTheRestoreIsIdempotent) {
    Pty pty;
    ASSERT_GE(pty.slave, 0) << "no pseudo-terminal";
    const termios before = pty.modes();

    ASSERT_TRUE(enter_raw_mode(pty.slave));
    const termios raw = pty.modes();
    EXPECT_EQ(raw.c_lflag & (ECHO | ICANON | ISIG | IEXTEN), 0u);
    EXPECT_EQ(raw.c_iflag & (IXON | IXOFF | ICRNL | INLCR | IGNCR), 0u);
    // Ctrl+C, Ctrl+S, Ctrl+Z and Enter reach the program as bytes.
    ASSERT_EQ(::write(pty.master, "\x03\x13\x1a\r", 4), 4);
    char typed[8] = {};
    EXPECT_EQ(::read(pty.slave, typed, sizeof typed), 4);
    EXPECT_EQ(std::string(typed, 4), "\x03\x13\x1a\r");

    push_bytes_undo(pty.slave, "\x1b[?25h");
    undo_all();
    EXPECT_TRUE(same_modes(pty.modes(), before));
    EXPECT_EQ(pty.output(), "\x1b[?25h");

    undo_all();  // from atexit after the normal end, say
    EXPECT_TRUE(same_modes(pty.modes(), before));
    EXPECT_EQ(pty.output(), "") << "the second restore writes nothing";
}

TEST(RawMode, RestoreAfterAStopPutsRawModeBackFirst) {
    Pty pty;
    ASSERT_GE(pty.slave, 0) << "no pseudo-terminal";
    const termios before = pty.modes();
    ASSERT_TRUE(enter_raw_mode(pty.slave));
    push_bytes_undo(pty.slave, "R");
    undo_for_stop();    // before stopping
    redo_after_stop();  // continued
    EXPECT_EQ(pty.modes().c_lflag & ICANON, 0u);
    undo_all();  // the ending
    EXPECT_TRUE(same_modes(pty.modes(), before));
    EXPECT_EQ(pty.output(), "RR");
}

// The ending's restore may have to wait for a slow terminal; a SIGTERM then
// must not end the run half restored, with the terminal still raw.
TEST(RawMode, ASignalDuringTheRestoreLetsItFinish) {
    Pty pty;
    ASSERT_GE(pty.slave, 0) << "no pseudo-terminal";
    const termios before = pty.modes();
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        install_signal_handlers();
        enter_raw_mode(pty.slave);
        push_bytes_undo(pty.slave, "\x1b[?25h");
        // Fill the terminal's buffer, so that the restore has to wait.
        ::fcntl(pty.slave, F_SETFL, O_NONBLOCK);
        // The kernel moves written bytes on in the background: full means
        // no room three times in a row, a little apart.
        const std::string filler(4096, 'f');
        for (int full = 0; full < 3;) {
            if (::write(pty.slave, filler.data(), filler.size()) > 0) {
                full = 0;
            } else {
                ++full;
                ::usleep(2000);
            }
        }
        ::fcntl(pty.slave, F_SETFL, 0);
        [[maybe_unused]] const ssize_t told = ::write(ready[1], "r", 1);
        undo_all();
        ::_exit(0);
    }
    char told = 0;
    ASSERT_EQ(::read(ready[0], &told, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);
    char state;
    while ((state = process_state(child)) == 'R') ::sched_yield();
    EXPECT_EQ(state, 'S') << "waiting to write the restore";
    ::kill(child, SIGTERM);
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) != child) {
        pty.output();
        pollfd output{pty.master, POLLIN, 0};
        ::poll(&output, 1, 10);
    }
    EXPECT_TRUE(same_modes(pty.modes(), before));
}

TEST(RawMode, NotATerminalIsRefused) {
    int pipe_fds[2];
    ASSERT_EQ(::pipe(pipe_fds), 0);
    EXPECT_FALSE(enter_raw_mode(pipe_fds[0]));
    ::close(pipe_fds[0]);
    ::close(pipe_fds[1]);
}

}  // namespace
}  // namespace zelvaronic
