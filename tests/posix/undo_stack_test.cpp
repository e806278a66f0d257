#include "posix/undo_stack.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "pty_support.hpp"

namespace zelvaronic {
namespace {

using testing::Pty;
using testing::same_modes;

termios raw_of(termios modes) {
    cfmakeraw(&modes);
    return modes;
}

// Set up in the order raw mode, window, drawing: undone drawing, window, raw
// mode, once.
TEST(UndoStack, UndoesLastPushedFirstAndOnlyOnce) {
    Pty pty;
    ASSERT_GE(pty.slave, 0) << "no pseudo-terminal";
    const termios before = pty.modes();
    const termios raw = raw_of(before);
    push_modes_undo(pty.slave, before, raw);
    ::tcsetattr(pty.slave, TCSANOW, &raw);
    push_bytes_undo(pty.slave, "window;");
    const int drawing = push_bytes_undo(pty.slave, "old drawing;");
    EXPECT_TRUE(replace_bytes_undo(drawing, "drawing;"));
    undo_all();
    EXPECT_EQ(pty.output(), "drawing;window;");
    EXPECT_TRUE(same_modes(pty.modes(), before));
    undo_all();
    EXPECT_EQ(pty.output(), "") << "a second way out undoes nothing";
    EXPECT_FALSE(replace_bytes_undo(drawing, "late")) << "the stack is empty";
}

// A frozen terminal: its buffer full and nobody reading. The way out still
// comes back, with the modes put back, instead of waiting for ever.
TEST(UndoStack, AStuckTerminalDoesNotHoldTheWayOut) {
    Pty pty;
    ASSERT_GE(pty.slave, 0) << "no pseudo-terminal";
    const termios before = pty.modes();
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(5);
        const termios raw = raw_of(before);
        push_modes_undo(pty.slave, before, raw);
        ::tcsetattr(pty.slave, TCSANOW, &raw);
        push_bytes_undo(pty.slave, "\x1b[?25h");
        ::fcntl(pty.slave, F_SETFL, O_NONBLOCK);
        const std::string filler(4096, 'f');
        for (int full = 0; full < 3;) {
            if (::write(pty.slave, filler.data(), filler.size()) > 0) {
                full = 0;
            } else {
                ++full;
                ::usleep(2000);
            }
        }
        ::fcntl(pty.slave, F_SETFL, 0);  // blocking again, as the program's terminal is
        undo_all();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status)) << "held until the alarm";
    EXPECT_TRUE(same_modes(pty.modes(), before));
    EXPECT_EQ(::fcntl(pty.slave, F_GETFL) & O_NONBLOCK, 0) << "left non-blocking";
}

}  // namespace
}  // namespace zelvaronic
