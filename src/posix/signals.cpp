#include "posix/signals.hpp"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include "posix/fd_io.hpp"
#include "posix/raw_mode.hpp"

namespace zelvaronic {

namespace {

// One byte in the pipe for each signal that arrived.
constexpr char kBreakEvent = 'B';
constexpr char kStopEvent = 'S';
constexpr char kContinueEvent = 'C';
constexpr char kResizeEvent = 'W';
constexpr char kEndEvent = 'E';  // which signal it was: g_pending_end_signal

int g_event_pipe[2] = {-1, -1};
std::atomic<int> g_pending_end_signal{0};

void post(char event) {
    const int saved_errno = errno;
    // A full pipe loses nothing that matters: events are already waiting.
    [[maybe_unused]] const ssize_t written = ::write(g_event_pipe[1], &event, 1);
    errno = saved_errno;
}

char event_of(int signal_number) {
    switch (signal_number) {
        case SIGINT: return kBreakEvent;
        case SIGTSTP: return kStopEvent;
        case SIGCONT: return kContinueEvent;
        case SIGWINCH: return kResizeEvent;
        default: return kEndEvent;
    }
}

void on_signal(int signal_number) {
    const char event = event_of(signal_number);
    if (event == kEndEvent) g_pending_end_signal = signal_number;
    post(event);
}

// Installed with SA_RESETHAND: after the restore, the signal raised again
// takes its default action once the handler returns.
void on_crash(int signal_number) {
    restore_terminal();
    ::raise(signal_number);
}

void install(int signal_number, void (*handler)(int), int flags) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = flags;
    ::sigaction(signal_number, &action, nullptr);
}

void unblock(int signal_number) {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal_number);
    ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

}  // namespace

int install_signal_handlers() {
    if (g_event_pipe[0] >= 0) return g_event_pipe[0];
    if (::pipe(g_event_pipe) != 0) return -1;
    for (const int fd : g_event_pipe) {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    for (const int noted : {SIGINT, SIGTSTP, SIGCONT, SIGWINCH}) install(noted, on_signal, SA_RESTART);
    // Not restarted: a write blocked on a stuck terminal must come back so
    // that the program can end.
    for (const int ending : {SIGTERM, SIGHUP, SIGQUIT}) install(ending, on_signal, 0);
    for (const int crash : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGPIPE}) install(crash, on_crash, SA_RESETHAND);
    return g_event_pipe[0];
}

SignalEvents take_signal_events() {
    SignalEvents events;
    if (g_event_pipe[0] < 0) return events;
    char buffer[64];
    for (;;) {
        const ssize_t got = read_some(g_event_pipe[0], buffer, sizeof buffer);
        if (got <= 0) break;
        for (ssize_t i = 0; i < got; ++i) {
            switch (buffer[i]) {
                case kBreakEvent: ++events.breaks; break;
                case kStopEvent: events.stop = true; break;
                case kContinueEvent: events.continued = true; break;
                case kResizeEvent: events.resized = true; break;
                case kEndEvent: events.end_signal = g_pending_end_signal.load(); break;
            }
        }
    }
    return events;
}

int pending_end_signal() { return g_pending_end_signal.load(); }

void end_by_signal(int signal_number) {
    restore_terminal();
    install(signal_number, SIG_DFL, 0);
    unblock(signal_number);
    ::raise(signal_number);
    ::_exit(128 + signal_number);  // only if the signal could not end it
}

void stop_process() {
    restore_terminal();
    install(SIGTSTP, SIG_DFL, 0);
    unblock(SIGTSTP);
    ::raise(SIGTSTP);  // stops here until SIGCONT
    install(SIGTSTP, on_signal, SA_RESTART);
}

}  // namespace zelvaronic
