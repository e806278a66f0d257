#include "posix/signals.hpp"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <span>
#include <unistd.h>

#include "posix/fd_io.hpp"
#include "posix/kernel_signals.hpp"
#include "posix/undo_stack.hpp"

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

// The signals whose default action is not to end the process: ignore, stop
// or continue. Every other signal the system has ends it by default.
constexpr int kSignalsThatDoNotEnd[] = {SIGCHLD, SIGCONT, SIGTSTP, SIGTTIN, SIGTTOU, SIGURG, SIGWINCH};
// Raised by a fault in the program itself; ignoring them would not keep the
// kernel from ending the process, so they are always answered.
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};

bool is_one_of(int signal_number, std::span<const int> set) {
    return std::find(set.begin(), set.end(), signal_number) != set.end();
}

// SIGINT is the Ctrl+Break key instead; SIGKILL and SIGSTOP cannot be caught.
bool is_ending_signal(int signal_number) {
    return signal_number != SIGINT && signal_number != SIGKILL && signal_number != SIGSTOP &&
           !is_one_of(signal_number, kSignalsThatDoNotEnd);
}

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

bool install(int signal_number, void (*handler)(int), int flags) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = flags;
    return ::sigaction(signal_number, &action, nullptr) == 0;
}

bool ignored_at_start(int signal_number) { return kernel_handler(signal_number) == SIG_IGN; }

// The way out of an ending handler. Nothing on it is a call that does not
// return, as far as the compiler knows: a sanitized build calls into its
// runtime before each such call, and the runtime may wait there for a lock
// that the interrupted code holds (its exit-time leak check does).
void restore_then_end(int signal_number) {
    undo_all();
    raise_with_default_action(signal_number);
    exit_at_once(128 + signal_number);  // only if the signal could not end it
}

void on_ending_signal(int signal_number) { restore_then_end(signal_number); }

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
    // A signal the C library keeps for itself (it refuses it) is given the
    // same action directly; the program has one thread and never cancels it
    // nor changes its user, the library's only uses of them.
    int installed = 0;  // a signal that took the ending handler
    for (int ending = 1; ending < NSIG; ++ending) {
        const bool crash = is_one_of(ending, kCrashSignals);
        if (!is_ending_signal(ending) || (!crash && ignored_at_start(ending))) continue;
        if (install(ending, on_ending_signal, SA_ONSTACK)) {
            if (installed == 0 && kernel_handler(ending) == on_ending_signal) installed = ending;
        } else if (installed != 0 && kernel_handler(ending) != SIG_ERR) {
            copy_kernel_action(installed, ending);
        }
    }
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
// Only the kernel is called on the way: not the C library's signal calls,
// which refuse two of the signals, nor a sanitizer's wrappers of them.
void end_by_signal(int signal_number) {
    restore_then_end(signal_number);
    ::_exit(128 + signal_number);  // never reached
}

void stop_process() {
    undo_for_stop();
    raise_with_default_action(SIGTSTP);  // stops here until SIGCONT
    install(SIGTSTP, on_noted_signal, SA_RESTART);
}

}  // namespace zelvaronic
