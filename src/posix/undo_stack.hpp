#pragma once
// The one way back from everything the program does to the terminal: every
// set-up step (raw mode, the window size asked for, the drawing's modes)
// pushes the step that undoes it, and every way out, the normal end, atexit
// and each signal that ends the process, runs them all, last pushed first.
//
// Kept in fixed storage and async-signal-safe, so that a signal handler may
// run it at any moment, on an alternate stack, and with a terminal that no
// longer reads: the bytes are written without blocking, for a short while at
// most, and the modes are put back whatever became of the bytes.

#include <string_view>
#include <termios.h>

namespace zelvaronic {

// Undo by putting `saved` back on fd; `set` is what the step set, put back
// again after a stop.
void push_modes_undo(int fd, const termios& saved, const termios& set);

// Whether a stop undoes the step too: the drawing's modes yes, the window's
// size no (the shell gets the window as it is, and so does the resume).
enum class AtStop { Undo, Keep };

// Undo by writing `bytes` (up to 256) to fd. The id names the step for
// replace_bytes_undo; -1 when the stack is full.
int push_bytes_undo(int fd, std::string_view bytes, AtStop at_stop = AtStop::Undo);

// A new text for a bytes step (the drawing's restore changes with every
// frame). A signal arriving meanwhile finds the old text or the new one,
// whole. False when the step is no longer on the stack.
bool replace_bytes_undo(int id, std::string_view bytes);

// Every way out: runs every undo, last pushed first, and empties the stack.
// A second call does nothing.
void undo_all();

// Stopped by the job control: the undos of the steps a stop undoes are run,
// and all kept; resumed, the modes are set again and the steps are armed
// again (the caller redraws).
void undo_for_stop();
void redo_after_stop();

}  // namespace zelvaronic
