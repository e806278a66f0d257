#pragma once
// The signals a terminal program must answer. The handlers only note what
// arrived, in a pipe that the keyboard loop watches; the loop does the work:
//   SIGINT from outside       the Ctrl+Break key (Ctrl+C itself arrives as
//                             byte 3, signal keys being off);
//   SIGTERM, SIGHUP, SIGQUIT  restore the terminal, then end by that signal;
//   SIGTSTP                   restore the terminal, then stop;
//   SIGCONT                   raw mode again and a redraw;
//   SIGWINCH                  a look at the new size and a redraw.
// The crash signals (SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL) and SIGPIPE
// cannot wait for the loop: their handler restores the terminal modes itself
// and the process dies as it would have.

namespace zelvaronic {

struct SignalEvents {
    int breaks = 0;              // SIGINTs, each one Ctrl+Break key
    int end_signal = 0;          // SIGTERM, SIGHUP or SIGQUIT; 0 for none
    bool stop = false;           // SIGTSTP
    bool continued = false;      // SIGCONT
    bool resized = false;        // SIGWINCH

    bool any() const { return breaks > 0 || end_signal != 0 || stop || continued || resized; }
};

// Installs the handlers once. Returns the descriptor to poll for events.
int install_signal_handlers();

// Takes the events that have arrived since the last call; never blocks.
SignalEvents take_signal_events();

// The ending signal that has arrived, or 0; for a long write that must not
// keep the program from ending.
int pending_end_signal();

// Restores the terminal and ends the process by the signal's default action.
[[noreturn]] void end_by_signal(int signal_number);

// Restores the terminal and stops the process; returns once it is continued
// (raw mode and the screen are then the caller's to put back).
void stop_process();

}  // namespace zelvaronic
