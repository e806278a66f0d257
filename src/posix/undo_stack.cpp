#include "posix/undo_stack.hpp"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include "posix/kernel_signals.hpp"

namespace zelvaronic {

namespace {

constexpr int kMostSteps = 8;
constexpr std::size_t kTextCapacity = 256;
// The whole undo writes for this long at most: a terminal that does not read
// must not keep the program from ending.
constexpr long kWriteBudgetNanoseconds = 300'000'000;

struct Text {
    char bytes[kTextCapacity];
    std::size_t size;
};

struct Step {
    enum class Kind { Modes, Bytes } kind;
    int fd;
    bool undo_at_stop;
    termios saved;
    termios set;
    // Two texts: a signal arriving while one is rewritten finds the other whole.
    Text texts[2];
    std::atomic<int> current;
};

Step g_steps[kMostSteps];
std::atomic<int> g_count{0};
std::atomic<bool> g_armed{false};

long nanoseconds_now() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000L + now.tv_nsec;
}

// Writes without blocking, waiting for room until the deadline.
void write_before(int fd, const Text& text, long deadline) {
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0) return;
    if ((flags & O_NONBLOCK) == 0) ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    std::size_t done = 0;
    while (done < text.size) {
        const ssize_t written = ::write(fd, text.bytes + done, text.size - done);
        if (written > 0) {
            done += static_cast<std::size_t>(written);
            continue;
        }
        if (written < 0 && errno == EINTR) continue;
        if (written == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) break;
        const long left = deadline - nanoseconds_now();
        if (left <= 0) break;
        pollfd room{fd, POLLOUT, 0};
        ::poll(&room, 1, static_cast<int>(left / 1'000'000) + 1);
    }
    if ((flags & O_NONBLOCK) == 0) ::fcntl(fd, F_SETFL, flags);
}

void copy_text(Text& text, std::string_view bytes) {
    const std::size_t size = bytes.size() < kTextCapacity ? bytes.size() : kTextCapacity;
    if (size > 0) std::memcpy(text.bytes, bytes.data(), size);
    text.size = size;
}

// The undos, last pushed first, with every signal held off: one arriving
// halfway would find the stack disarmed and end the run half restored.
void run_undos(bool stopping) {
    sigset_t before;
    block_every_signal(before);
    const int saved_errno = errno;
    if (g_armed.exchange(false)) {
        const long deadline = nanoseconds_now() + kWriteBudgetNanoseconds;
        for (int i = g_count.load() - 1; i >= 0; --i) {
            const Step& step = g_steps[i];
            if (stopping && !step.undo_at_stop) continue;
            if (step.kind == Step::Kind::Bytes)
                write_before(step.fd, step.texts[step.current.load()], deadline);
            else
                // At once, not after the output has drained: it may never drain.
                ::tcsetattr(step.fd, TCSANOW, &step.saved);
        }
    }
    if (!stopping) g_count = 0;
    errno = saved_errno;
    set_signal_mask(before);
}

// The new step is whole before the count shows it to a signal handler.
Step* new_step(Step::Kind kind, int fd, bool undo_at_stop) {
    const int id = g_count.load();
    if (id >= kMostSteps) return nullptr;
    Step& step = g_steps[id];
    step.kind = kind;
    step.fd = fd;
    step.undo_at_stop = undo_at_stop;
    return &step;
}

void publish_step() {
    g_count = g_count.load() + 1;
    g_armed = true;
}

}  // namespace

void push_modes_undo(int fd, const termios& saved, const termios& set) {
    Step* step = new_step(Step::Kind::Modes, fd, true);
    if (step == nullptr) return;
    step->saved = saved;
    step->set = set;
    publish_step();
}

int push_bytes_undo(int fd, std::string_view bytes, AtStop at_stop) {
    Step* step = new_step(Step::Kind::Bytes, fd, at_stop == AtStop::Undo);
    if (step == nullptr) return -1;
    copy_text(step->texts[0], bytes);
    step->current = 0;
    publish_step();
    return g_count.load() - 1;
}

bool replace_bytes_undo(int id, std::string_view bytes) {
    if (id < 0 || id >= g_count.load() || g_steps[id].kind != Step::Kind::Bytes) return false;
    Step& step = g_steps[id];
    const int next = step.current.load() == 0 ? 1 : 0;
    copy_text(step.texts[next], bytes);
    step.current = next;
    g_armed = true;
    return true;
}

void undo_all() { run_undos(false); }

void undo_for_stop() { run_undos(true); }

void redo_after_stop() {
    for (int i = 0; i < g_count.load(); ++i)
        if (g_steps[i].kind == Step::Kind::Modes) ::tcsetattr(g_steps[i].fd, TCSADRAIN, &g_steps[i].set);
    if (g_count.load() > 0) g_armed = true;
}

}  // namespace zelvaronic
