#include "posix/signals.hpp"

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

// Room for the ending handler when the program's own stack is used up.
constexpr std::size_t kAlternateStackSize = 64 * 1024;
alignas(16) char g_alternate_stack[kAlternateStackSize];

// The signals whose default action ends the process, beside the real-time
// ones. SIGINT is the Ctrl+Break key instead.
constexpr int kEndingSignals[] = {
    SIGHUP, SIGQUIT, SIGTERM, SIGPIPE, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGXFSZ,
#ifdef __linux__
    SIGIO, SIGPWR, SIGSTKFLT,  // Linux's own, which end the process there
#endif
};
// Raised by a fault in the program itself; ignoring them would not keep the
// kernel from ending the process, so they are always answered.
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};

int g_event_pipe[2] = {-1, -1};

void post(char event) {
    const int saved_errno = errno;
    // A full pipe loses nothing that matters: events are already waiting.
    [[maybe_unused]] const ssize_t written = ::write(g_event_pipe[1], &event, 1);
    errno = saved_errno;
}

void on_noted_signal(int signal_number) {
    switch (signal_number) {
        case SIGINT: post(kBreakEvent); break;
        case SIGTSTP: post(kStopEvent); break;
        case SIGCONT: post(kContinueEvent); break;
        default: post(kResizeEvent); break;
    }
}

void install(int signal_number, void (*handler)(int), int flags) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = flags;
    ::sigaction(signal_number, &action, nullptr);
}

bool ignored_at_start(int signal_number) {
    struct sigaction current {};
    return ::sigaction(signal_number, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

void unblock(int signal_number) {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal_number);
    ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

void on_ending_signal(int signal_number) { end_by_signal(signal_number); }

void install_alternate_stack() {
    stack_t stack{};
    stack.ss_sp = g_alternate_stack;
    stack.ss_size = sizeof g_alternate_stack;
    ::sigaltstack(&stack, nullptr);
}

}  // namespace

int install_signal_handlers() {
    if (g_event_pipe[0] >= 0) return g_event_pipe[0];
    if (::pipe(g_event_pipe) != 0) return -1;
    for (const int fd : g_event_pipe) {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    install_alternate_stack();
    for (const int noted : {SIGINT, SIGTSTP})
        if (!ignored_at_start(noted)) install(noted, on_noted_signal, SA_RESTART);
    // Their default is to do nothing, so there is no choice to keep.
    for (const int noted : {SIGCONT, SIGWINCH}) install(noted, on_noted_signal, SA_RESTART);
    for (const int ending : kEndingSignals)
        if (!ignored_at_start(ending)) install(ending, on_ending_signal, SA_ONSTACK);
#ifdef SIGRTMIN
    for (int ending = SIGRTMIN; ending <= SIGRTMAX; ++ending)
        if (!ignored_at_start(ending)) install(ending, on_ending_signal, SA_ONSTACK);
#endif
    for (const int crash : kCrashSignals) install(crash, on_ending_signal, SA_ONSTACK);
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
            }
        }
    }
    return events;
}

// Async-signal-safe: the ending handlers come here. A crash raised again
// with its default action ends the process at once, inside the handler.
void end_by_signal(int signal_number) {
    restore_terminal();
    install(signal_number, SIG_DFL, 0);
    unblock(signal_number);
    ::raise(signal_number);
    ::_exit(128 + signal_number);  // only if the signal could not end it
}

void stop_process() {
    restore_for_stop();
    install(SIGTSTP, SIG_DFL, 0);
    unblock(SIGTSTP);
    ::raise(SIGTSTP);  // stops here until SIGCONT
    install(SIGTSTP, on_noted_signal, SA_RESTART);
}

}  // namespace zelvaronic
