#pragma once
// The signals a terminal program must answer.
//   SIGINT from outside       the Ctrl+Break key (Ctrl+C itself arrives as
//                             byte 3, signal keys being off);
//   SIGTSTP                   restore the terminal, then stop;
//   SIGCONT                   raw mode again and a redraw;
//   SIGWINCH                  a look at the new size and a redraw.
// These only note what arrived, in a pipe that the keyboard loop watches.
// Every signal whose default action ends the process, of all those the
// system has (SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGUSR1, every real-time
// signal, ... and the crashes SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL) cannot
// wait for the loop, which may be stuck on a
// terminal that does not read: its handler runs the undo steps itself, on an
// alternate stack so that a stack overflow gets there too, and the process
// then dies by that signal as it would have.
// A signal that was ignored when the program started stays ignored (nohup,
// a background job of a non-interactive shell).

namespace zelvaronic {

struct SignalEvents {
    int breaks = 0;          // SIGINTs, each one Ctrl+Break key
    bool stop = false;       // SIGTSTP
    bool continued = false;  // SIGCONT
    bool resized = false;    // SIGWINCH

    bool any() const { return breaks > 0 || stop || continued || resized; }
};

// Installs the handlers once. Returns the descriptor to poll for events.
int install_signal_handlers();

// Takes the events that have arrived since the last call; never blocks.
SignalEvents take_signal_events();

// Restores the terminal and ends the process by the signal's default action.
[[noreturn]] void end_by_signal(int signal_number);

// Restores the terminal and stops the process; returns once it is continued
// (raw mode and the screen are then the caller's to put back).
void stop_process();

}  // namespace zelvaronic
