#pragma once
// The signals a terminal program must answer. SIGINT from outside is the
// Ctrl+Break key (Ctrl+C itself arrives as byte 3, signal keys being off);
// SIGTERM, SIGHUP, SIGQUIT, SIGPIPE and the crash signals restore the terminal and end
// as they would have; SIGTSTP restores before stopping; SIGWINCH and SIGCONT
// ask for a redraw. The handlers only write a byte into a pipe that the
// keyboard loop watches.

namespace zelvaronic {

struct SignalEvents {
    int breaks = 0;       // SIGINTs, each one Ctrl+Break key
    bool redraw = false;  // size changed, or continued after a stop
};

// Installs the handlers once. Returns the descriptor to poll for events.
int install_signal_handlers();

// Takes the events that have arrived since the last call; never blocks.
SignalEvents take_signal_events();

}  // namespace zelvaronic
