// A window too small for the screen: the notice in its place, the keys held
// back, and the screen whole again once the window has grown.

#include <gtest/gtest.h>

#include <csignal>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "console/screen.hpp"
#include "posix/posix_terminal.hpp"
#include "pty_support.hpp"
#include "vt/size_notice.hpp"
#include "support/vt_emulator.hpp"

namespace zelvaronic {
namespace {

void set_size(int fd, int rows, int columns) {
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(columns);
    ::ioctl(fd, TIOCSWINSZ, &size);
}

// Blocks until the other process writes, so it doubles as the wait in the handshake. End of file
// or an error gives '?', which matches none of the expected letters.
char read_byte(int fd) {
    char byte = 0;
    return ::read(fd, &byte, 1) == 1 ? byte : '?';
}

// Two pipes keep the processes in step: the child writes 'n' after its first look for a key, the
// parent types 7 and answers 't', and the child reports 'h' for held or 'k' for a key that came
// through.
TEST(SmallWindow, NoticeHoldsTheTypedKeyUntilTheWindowHasGrown) {
    testing::Pty pty;
    ASSERT_GE(pty.master, 0);
    const termios before = pty.modes();
    set_size(pty.master, 20, 60);
    int to_child[2];
    int from_child[2];
    ASSERT_EQ(::pipe(to_child), 0);
    ASSERT_EQ(::pipe(from_child), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(5);
        ::dup2(pty.slave, STDIN_FILENO);
        ::dup2(pty.slave, STDOUT_FILENO);
        // Stays 1 unless the awaited key is the typed 7. The inner block ends the terminal's life
        // before _exit, which runs no destructors; the modes are compared afterwards.
        int status = 1;
        {
            PosixTerminal terminal;
            Screen screen;
            screen.move_cursor(5, 3);
            screen.put_text("Merhaba");
            terminal.show(screen);
            terminal.next_key(false);                                        // written as the program looks for a key
            [[maybe_unused]] ssize_t told = ::write(from_child[1], "n", 1);  // the notice is out
            read_byte(to_child[0]);                                          // a key has been typed
            // This call does not wait, so an empty result means the 7 already typed was withheld.
            const bool held = !terminal.next_key(false).has_value();
            told = ::write(from_child[1], held ? "h" : "k", 1);
            if (terminal.next_key(true) == Key::character('7')) status = 0;
        }
        ::_exit(status);
    }
    ASSERT_EQ(read_byte(from_child[0]), 'n');
    const std::string notice = pty.output();
    // The notice gives columns before rows, the reverse of set_size: 20 rows and 60 columns read
    // 60x20.
    const auto turkish = notice.find("\x1b[HPencere çok küçük: 80x25 gerekir, şu an 60x20.");
    ASSERT_NE(turkish, std::string::npos) << notice;
    EXPECT_NE(notice.find("\nWindow too small: needs 80x25, has 60x20.", turkish), std::string::npos);
    EXPECT_EQ(notice.find("Merhaba"), std::string::npos) << "no screen behind the notice";

    ASSERT_EQ(::write(pty.master, "7", 1), 1);
    ::usleep(20'000);  // for the key to reach the program's side
    ASSERT_EQ(::write(to_child[1], "t", 1), 1);
    EXPECT_EQ(read_byte(from_child[0]), 'h') << "the key came through while the notice was up";

    // The size changes before the signal goes out, so a look at it on SIGWINCH finds 25 rows and
    // 80 columns.
    set_size(pty.master, 25, 80);
    ::kill(child, SIGWINCH);
    int status = -1;
    const std::string after = pty.output_until_exit(child, status);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the held key came once the window had grown";
    // The emulator gets only the output after the notice, so the text must have been drawn anew to
    // appear.
    testing::VtEmulator shown(25, 80);
    shown.feed(after);
    EXPECT_EQ(shown.errors, std::vector<std::string>{});
    std::string row5;
    // Text put at column 3 gives two blanks, seven letters in columns 3 to 9 and three blanks up
    // to 12.
    for (int col = 1; col <= 12; ++col) row5 += shown.cell(5, col).glyph;
    EXPECT_EQ(row5, "  Merhaba   ") << "the screen drawn again";
    EXPECT_TRUE(testing::same_modes(pty.modes(), before));
}

}  // namespace
}  // namespace zelvaronic
