#pragma once
// Raw keyboard mode and the one way back from everything the program does to
// the terminal. The restore is shared by the normal ending, atexit and the
// signal handlers, so it keeps its state in fixed storage and is safe to call
// from a signal handler and to call twice.

#include <string_view>

namespace zelvaronic {

// Puts the terminal on fd in raw mode (no echo, no line editing, no signal
// keys, no flow control, no CR/NL translation) and remembers how it was.
// False when fd is not a terminal.
bool enter_raw_mode(int fd);

// The bytes that undo the drawing's modes (cursor, colours, scroll region),
// written to draw_fd by the restore. Replaces the previous ones.
void set_restore_sequence(int draw_fd, std::string_view bytes);

// Undoes both: writes the restore sequence and puts the saved terminal modes
// back. Does nothing when nothing is to undo. Async-signal-safe.
void restore_terminal();

// After a stop and continue: raw mode again and the restore armed again (the
// screen is redrawn by the caller). Async-signal-safe.
void resume_after_stop();

}  // namespace zelvaronic
