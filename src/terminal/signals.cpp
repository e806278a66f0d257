/*
 * Turns signals into bytes in a pipe, so that the program can handle them outside the handlers.
 * install_signal_handlers must run first: it creates the pipe and returns the read end. Handlers
 * post break or redraw bytes, and take_signal_events drains them into one summary. The stop and
 * fatal handlers also restore the terminal before the signal's default action takes place.
 */
#include "terminal/signals.hpp"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include "terminal/fd_io.hpp"
#include "terminal/raw_mode.hpp"

namespace zelvaronic {

namespace {

constexpr char kBreakEvent = 'B';
constexpr char kRedrawEvent = 'R';

int g_event_pipe[2] = {-1, -1};

void post(char event) {
    // A handler can run between a failed call and the interrupted code's look at errno, so the
    // write must leave errno as it was.
    const int saved_errno = errno;
    // A full pipe loses nothing that matters: events are already waiting.
    [[maybe_unused]] const ssize_t written = ::write(g_event_pipe[1], &event, 1);
    errno = saved_errno;
}

void on_interrupt(int) { post(kBreakEvent); }
void on_resize_or_continue(int) { post(kRedrawEvent); }

// Installed with SA_RESETHAND: after the restore, the signal raised again
// takes its default action once the handler returns.
void on_fatal(int signal_number) {
    restore_terminal();
    ::raise(signal_number);
}

void on_stop(int) {
    const int saved_errno = errno;
    // The terminal has to be restored before the process stops, since nothing here runs again
    // until it is continued.
    restore_terminal();
    struct sigaction stop_now {};
    stop_now.sa_handler = SIG_DFL;
    sigemptyset(&stop_now.sa_mask);
    // Receives the handler being replaced, so that it can be put back for the next stop.
    struct sigaction ours {};
    ::sigaction(SIGTSTP, &stop_now, &ours);
    // SIGTSTP is blocked while its own handler runs, so the raise leaves it pending and the
    // unblock delivers it to the default action.
    sigset_t tstp;
    sigemptyset(&tstp);
    sigaddset(&tstp, SIGTSTP);
    ::raise(SIGTSTP);
    ::sigprocmask(SIG_UNBLOCK, &tstp, nullptr);  // stops here until SIGCONT
    ::sigaction(SIGTSTP, &ours, nullptr);
    resume_after_stop();
    post(kRedrawEvent);
    errno = saved_errno;
}

void install(int signal_number, void (*handler)(int), int flags) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = flags;
    ::sigaction(signal_number, &action, nullptr);
}

}  // namespace

int install_signal_handlers() {
    // A repeated call returns the existing read end and creates no second pipe.
    if (g_event_pipe[0] >= 0) return g_event_pipe[0];
    if (::pipe(g_event_pipe) != 0) return -1;
    // Non-blocking mode keeps a handler from hanging on a full pipe and lets the draining loop end
    // on an empty one; close-on-exec keeps both ends out of executed programs.
    for (const int fd : g_event_pipe) {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    install(SIGINT, on_interrupt, SA_RESTART);
    install(SIGWINCH, on_resize_or_continue, SA_RESTART);
    install(SIGCONT, on_resize_or_continue, SA_RESTART);
    install(SIGTSTP, on_stop, SA_RESTART);
    for (const int fatal : {SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGABRT, SIGSEGV, SIGBUS})
        install(fatal, on_fatal, SA_RESETHAND);
    return g_event_pipe[0];
}

SignalEvents take_signal_events() {
    SignalEvents events;
    if (g_event_pipe[0] < 0) return events;
    char buffer[64];
    for (;;) {
        const ssize_t got = read_some(g_event_pipe[0], buffer, sizeof buffer);
        if (got <= 0) break;
        // Breaks are counted but redraws merge: the bytes "BRBR" give two breaks and one redraw.
        for (ssize_t i = 0; i < got; ++i) {
            if (buffer[i] == kBreakEvent) ++events.breaks;
            if (buffer[i] == kRedrawEvent) events.redraw = true;
        }
    }
    return events;
}

}  // namespace zelvaronic
