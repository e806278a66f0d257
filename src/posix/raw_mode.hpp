#pragma once
// Raw keyboard mode and the drawing's way back, each a step on the undo stack
// (undo_stack.hpp), which the normal ending, atexit and the signal handlers
// all run.

#include <string_view>

namespace zelvaronic {

// Puts the terminal on fd in raw mode (no echo, no line editing, no signal
// keys, no flow control, no CR/NL translation) and pushes the step back.
// False when fd is not a terminal.
bool enter_raw_mode(int fd);

// The bytes that undo the drawing's modes (cursor, colours, scroll region),
// written to draw_fd by the restore. Replaces the previous ones.
void set_restore_sequence(int draw_fd, std::string_view bytes);

// Every way out: runs every undo step once. Does nothing the second time.
// Async-signal-safe.
void restore_terminal();

// Before a stop: the terminal as it was, the steps kept for the resume.
void restore_for_stop();

// After a stop and continue: raw mode again and the restore armed again (the
// screen is redrawn by the caller). Async-signal-safe.
void resume_after_stop();

}  // namespace zelvaronic
