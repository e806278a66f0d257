#pragma once
// The terminal's raw keyboard mode, whose way back is a step on the undo
// stack (undo_stack.hpp), which the normal ending, atexit and the signal
// handlers all run.

namespace zelvaronic {

// Puts the terminal on fd in raw mode (no echo, no line editing, no signal
// keys, no flow control, no CR/NL translation) and pushes the step back.
// Keys already typed stay to be read, as keys like any other. False when fd
// is not a terminal.
bool enter_raw_mode(int fd);

}  // namespace zelvaronic
