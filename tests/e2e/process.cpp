/*
 * Starts a child program with chosen input, environment and session, collects what it writes to
 * standard output, and waits for its end. Pipes are set up first, then the spawn, then one poll
 * loop moves the data, and last a wait loop reaps the child. Both loops share one optional
 * deadline, and a descriptor set to -1 marks a stream as finished.
 */
#include "process.hpp"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace zelvaronic::e2e {

namespace {

// The pointers lead into the strings' own buffers, so the vector passed in must outlive them
// unchanged. The closing null is the end mark that argv and envp need.
std::vector<char*> pointers_of(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (auto& text : strings) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Resetting to -1 makes a second call harmless, so the final cleanup can name descriptors that are
// already closed.
void close_quietly(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

using Clock = std::chrono::steady_clock;

// Milliseconds left for poll(); -1 (for ever) without a deadline.
int milliseconds_left(const std::optional<Clock::time_point>& deadline) {
    // The cast drops fractions, so one is added to keep poll() from waking early: 2.7 ms left
    // becomes 2, then 3. Less than 1 ms left counts as expired.
    if (!deadline) return -1;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) + 1 : 0;
}

}  // namespace

// Needs at least the program's name in the arguments. A failed pipe or spawn throws, while a
// timeout or a failing exit status is told in the result.
ProcessResult run_process(const std::vector<std::string>& arguments, const ProcessOptions& options) {
    // A child that stops reading its input must not kill the test with SIGPIPE.
    static const bool sigpipe_ignored = (std::signal(SIGPIPE, SIG_IGN), true);
    (void)sigpipe_ignored;
    int out_pipe[2] = {-1, -1};
    int in_pipe[2] = {-1, -1};
    // Close-on-exec leaves the child only the copies made on 0 and 1. If it inherited the write
    // end of its own input, it would never see the end of that input.
    if (::pipe2(out_pipe, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    if (options.standard_input && ::pipe2(in_pipe, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (options.standard_input)
        posix_spawn_file_actions_adddup2(&actions, in_pipe[0], 0);
    else
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (options.output_file)
        posix_spawn_file_actions_addopen(&actions, 1, options.output_file->c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    else
        posix_spawn_file_actions_adddup2(&actions, out_pipe[1], 1);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    if (options.new_session) posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

    auto argv_strings = arguments;
    auto env_strings = options.environment.empty() ? clean_environment() : options.environment;
    auto argv = pointers_of(argv_strings);
    auto envp = pointers_of(env_strings);

    pid_t pid = -1;
    const int spawned = ::posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    // The parent must drop its copy of the write end, or reading would never reach end of file.
    // With an output file this was the last copy, so the first read ends the stream and the output
    // stays empty.
    close_quietly(out_pipe[1]);
    close_quietly(in_pipe[0]);
    if (spawned != 0) {
        close_quietly(out_pipe[0]);
        close_quietly(in_pipe[1]);
        throw std::runtime_error("cannot start " + arguments.front());
    }

    // Feed standard input and drain standard output together, so neither side
    // blocks on a full pipe.
    ProcessResult result;
    std::optional<Clock::time_point> deadline;
    if (options.timeout) deadline = Clock::now() + *options.timeout;
    std::size_t fed = 0;
    if (options.standard_input && options.standard_input->empty()) close_quietly(in_pipe[1]);
    while (out_pipe[0] >= 0 || in_pipe[1] >= 0) {
        pollfd fds[2];
        int count = 0;
        if (out_pipe[0] >= 0) fds[count++] = {out_pipe[0], POLLIN, 0};
        if (in_pipe[1] >= 0) fds[count++] = {in_pipe[1], POLLOUT, 0};
        const int ready = ::poll(fds, count, milliseconds_left(deadline));
        if (ready < 0) {
            if (errno == EINTR) continue;
            break;
        }
        // Only a deadline can bring this about, as poll() without one waits for ever. Output read
        // so far is kept.
        if (ready == 0) {
            result.timed_out = true;
            break;
        }
        for (int i = 0; i < count; ++i) {
            if (fds[i].revents == 0) continue;
            if (fds[i].fd == out_pipe[0]) {
                char buffer[4096];
                const ssize_t got = ::read(out_pipe[0], buffer, sizeof buffer);
                if (got > 0)
                    result.output.append(buffer, static_cast<std::size_t>(got));
                else
                    close_quietly(out_pipe[0]);
            } else {
                const auto& bytes = *options.standard_input;
                const ssize_t put = ::write(in_pipe[1], bytes.data() + fed, bytes.size() - fed);
                if (put > 0) fed += static_cast<std::size_t>(put);
                // A failed write, such as to a child that closed its input, gives up the remaining
                // bytes. Closing after the last byte is what tells the child its input has ended.
                if (put <= 0 || fed == bytes.size()) close_quietly(in_pipe[1]);
            }
        }
    }

    // The streams may be closed before the process ends: it still has its time.
    int status = 0;
    for (;;) {
        if (result.timed_out) ::kill(pid, SIGKILL);
        // With a deadline the child is checked every 5 ms; without one, or once it has been
        // killed, the call blocks until it is reaped.
        const pid_t ended = ::waitpid(pid, &status, deadline && !result.timed_out ? WNOHANG : 0);
        if (ended == pid || (ended < 0 && errno != EINTR)) break;
        if (ended == 0) {
            if (milliseconds_left(deadline) == 0)
                result.timed_out = true;
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    close_quietly(out_pipe[0]);
    close_quietly(in_pipe[1]);
    // Exit code 3 gives 3, and death by a signal gives -1, including the SIGKILL after a timeout.
    result.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// Variables unset in the test's own environment are left out, and others set there do not reach
// the child.
std::vector<std::string> clean_environment() {
    std::vector<std::string> environment{"LANG=C.UTF-8", "LC_ALL=C.UTF-8"};
    for (const char* name : {"PATH", "HOME", "TMPDIR"})
        if (const char* value = std::getenv(name)) environment.push_back(std::string(name) + "=" + value);
    return environment;
}

}  // namespace zelvaronic::e2e
