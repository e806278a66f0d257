#pragma once
// Byte streams for the hostile-input runs: numbered, so that stream n is the
// same on every machine and a failure can be run again alone. Most follow a
// session through the screens with hostile bytes mixed in, so that the runs
// get past the first prompt; the rest are raw garbage, one 10,000-byte line or
// a flood of Esc.

#include <string>

namespace zelvaronic::testing {

struct HostileStream {
    std::string shape;  // what kind of stream, for the failure message
    std::string bytes;
};

HostileStream hostile_stream(unsigned number);

// The stream's bytes as a C string literal, for a failure message.
std::string as_literal(const std::string& bytes, std::size_t most = 400);

}  // namespace zelvaronic::testing
