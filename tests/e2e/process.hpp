#pragma once
// Running a helper program (tmux, the program under test) without a shell, so
// arguments need no quoting and the environment is exactly what we pass.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace zelvaronic::e2e {

struct ProcessResult {
    int exit_status = -1;    // -1 when the process did not exit normally
    std::string output;      // everything it wrote to standard output
    bool timed_out = false;  // killed for outliving ProcessOptions::timeout
};

struct ProcessOptions {
    std::vector<std::string> environment;              // NAME=value entries, replaces ours
    std::optional<std::string> standard_input;         // bytes fed through a pipe; /dev/null otherwise
    std::optional<std::string> output_file;            // standard output to this file instead of a pipe
    bool new_session = false;                          // setsid: no controlling terminal at all
    std::optional<std::chrono::milliseconds> timeout;  // then SIGKILL; none: wait as long as it takes
};

ProcessResult run_process(const std::vector<std::string>& arguments, const ProcessOptions& options = {});

// The few variables a child needs, with a UTF-8 locale and without COLORTERM,
// so the program under test draws with the 16 ANSI colours.
std::vector<std::string> clean_environment();

}  // namespace zelvaronic::e2e
