#include "posix/raw_mode.hpp"

#include <termios.h>

#include "posix/undo_stack.hpp"

namespace zelvaronic {

bool enter_raw_mode(int fd) {
    termios modes;
    if (::tcgetattr(fd, &modes) != 0) return false;
    const termios saved = modes;
    modes.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF);
    modes.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    modes.c_cflag &= ~(CSIZE | PARENB);
    modes.c_cflag |= CS8;
    // Output processing stays as it was: the drawing sends no bare line feeds.
    modes.c_cc[VMIN] = 1;
    modes.c_cc[VTIME] = 0;
    push_modes_undo(fd, saved, modes);
    // Not TCSAFLUSH: what was typed before is kept.
    return ::tcsetattr(fd, TCSANOW, &modes) == 0;
}

}  // namespace zelvaronic
