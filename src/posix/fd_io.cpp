/*
 * Both loops retry a call that a signal interrupted, so callers never see EINTR, and the write
 * loop also waits out a full non-blocking descriptor.
 */
#include "posix/fd_io.hpp"

#include <cerrno>
#include <poll.h>
#include <unistd.h>

namespace zelvaronic {

bool write_all(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written > 0) {
            done += static_cast<std::size_t>(written);
        } else if (written < 0 && errno == EINTR) {
            continue;
        } else if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // Sleeps with no time limit until fd is ready; poll's result is ignored because the
            // next write reports any error.
            pollfd ready{fd, POLLOUT, 0};
            ::poll(&ready, 1, -1);
        } else {
            // A write that returns 0 ends here too, so the loop cannot spin.
            return false;
        }
    }
    return true;
}

ssize_t read_some(int fd, char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t got = ::read(fd, buffer, size);
        if (got >= 0 || errno != EINTR) return got;
    }
}

}  // namespace zelvaronic
