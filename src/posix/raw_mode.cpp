#include "posix/raw_mode.hpp"

#include <atomic>
#include <csignal>
#include <termios.h>

#include "posix/fd_io.hpp"

namespace zelvaronic {

namespace {

constexpr std::size_t kRestoreCapacity = 256;

// Two buffers: the restore sequence is rewritten after every frame, and a
// signal arriving in the middle must still find a whole one.
struct RestoreText {
    char bytes[kRestoreCapacity];
    std::size_t size;
};

RestoreText g_texts[2];
std::atomic<int> g_current_text{-1};
std::atomic<int> g_draw_fd{-1};

int g_raw_fd = -1;
termios g_saved_modes;
termios g_raw_modes;

// Something to undo: raw mode or drawn screen. Cleared by the restore.
std::atomic<bool> g_dirty{false};

}  // namespace

bool enter_raw_mode(int fd) {
    termios modes;
    if (::tcgetattr(fd, &modes) != 0) return false;
    g_saved_modes = modes;
    modes.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF);
    modes.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    modes.c_cflag &= ~(CSIZE | PARENB);
    modes.c_cflag |= CS8;
    // Output processing stays as it was: the drawing sends no bare line feeds.
    modes.c_cc[VMIN] = 1;
    modes.c_cc[VTIME] = 0;
    g_raw_modes = modes;
    g_raw_fd = fd;
    g_dirty = true;
    return ::tcsetattr(fd, TCSADRAIN, &modes) == 0;
}

void set_restore_sequence(int draw_fd, std::string_view bytes) {
    const int next = g_current_text.load() == 0 ? 1 : 0;
    const std::size_t size = bytes.size() < kRestoreCapacity ? bytes.size() : kRestoreCapacity;
    bytes.copy(g_texts[next].bytes, size);  // no copy at all for an empty one
    g_texts[next].size = size;
    g_draw_fd = draw_fd;
    g_current_text = next;
    g_dirty = true;
}

void restore_terminal() {
    // A signal arriving halfway would find nothing left to undo and end the
    // run with the terminal raw; it waits until the restore is done.
    sigset_t all;
    sigset_t before;
    sigfillset(&all);
    ::pthread_sigmask(SIG_BLOCK, &all, &before);
    if (g_dirty.exchange(false)) {
        const int text = g_current_text.load();
        const int draw_fd = g_draw_fd.load();
        if (text >= 0 && draw_fd >= 0) write_all(draw_fd, std::string_view(g_texts[text].bytes, g_texts[text].size));
        if (g_raw_fd >= 0) ::tcsetattr(g_raw_fd, TCSADRAIN, &g_saved_modes);
    }
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

void resume_after_stop() {
    if (g_raw_fd >= 0) ::tcsetattr(g_raw_fd, TCSADRAIN, &g_raw_modes);
    if (g_raw_fd >= 0 || g_current_text.load() >= 0) g_dirty = true;
}

}  // namespace zelvaronic
