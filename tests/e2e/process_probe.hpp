#pragma once
// What a running process is doing, read from /proc: used to press a key only
// once the program really waits for one (the exit prompt drops keys typed
// during its pause, and nothing on the screen shows when the pause is over),
// to see that keys were taken while the screen shows nothing of them, and to
// see a process stopped.

#include <string>
#include <sys/types.h>

namespace zelvaronic::e2e {

// The first descendant of `ancestor` running the executable `path`, itself or
// in an emulator that was given it; -1 if none.
pid_t find_descendant_running(pid_t ancestor, const std::string& path);

// Whether the process is asleep in the kernel waiting for input (in poll or
// select, or a read of a terminal or a pipe).
bool blocked_waiting_for_input(pid_t pid);

// The bytes the process has read so far, from any descriptor; -1 if it is gone.
long long bytes_read(pid_t pid);

// The bytes the process has written so far, to any descriptor; -1 if it is gone.
long long bytes_written(pid_t pid);

// The state letter of /proc/<pid>/stat: 'S' sleeping, 'T' stopped...; 0 if gone.
char process_state(pid_t pid);

}  // namespace zelvaronic::e2e
