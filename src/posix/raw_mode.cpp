#include "posix/raw_mode.hpp"

#include <termios.h>

#include "posix/undo_stack.hpp"

namespace zelvaronic {

namespace {

int g_drawing_step = -1;

}  // namespace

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
    return ::tcsetattr(fd, TCSADRAIN, &modes) == 0;
}

void set_restore_sequence(int draw_fd, std::string_view bytes) {
    if (!replace_bytes_undo(g_drawing_step, bytes)) g_drawing_step = push_bytes_undo(draw_fd, bytes);
}

void restore_terminal() { undo_all(); }

void restore_for_stop() { undo_for_stop(); }

void resume_after_stop() { redo_after_stop(); }

}  // namespace zelvaronic
