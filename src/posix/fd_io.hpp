#pragma once
// Reading and writing file descriptors through interruptions and short writes.

#include <cstddef>
#include <string_view>
#include <sys/types.h>

namespace zelvaronic {

// Writes all of `bytes`; gives up only on a real error (the terminal is gone).
// Async-signal-safe.
bool write_all(int fd, std::string_view bytes);

// One read(), repeated while interrupted: >0 bytes, 0 at the end, -1 on error.
ssize_t read_some(int fd, char* buffer, std::size_t size);

}  // namespace zelvaronic
