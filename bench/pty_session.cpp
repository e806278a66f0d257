// Runs a command in a pseudo-terminal of 80 x 25 and types keys into it the
// way a person would: each key only once the program waits for it, that is
// once it is blocked reading its input (in poll, ppoll, select or read with no
// time limit), everything it wrote has been read and the key before has been
// taken. Counts every byte the program sent to the terminal.
//
//   zelvaronic_pty_session [--transcript FILE] [--peak-memory] [--paste TEXT] KEYS -- COMMAND [ARGUMENT...]
//
// With --paste, TEXT is typed all at once at the first wait, as a paste is,
// before the KEYS.
//
// Prints "name value" lines: terminal_bytes, key_waits (the waits at which a
// key was typed, plus the one after the last key if the program waits again),
// quiet_sends (keys typed because the program had been silent for a while
// without blocking, which a program polling in a loop needs), exit_status and,
// with --peak-memory, peak_kib: the resident-set high-water mark of the
// program at its exit. The transcript file gets every byte sent to the
// terminal; a file of the same name plus ".marks" gets the transcript's length
// at each wait.
//
// The command runs with TERM=xterm-256color and without COLORTERM, so its
// output does not depend on the terminal the bench is started from. When the
// command is a wrapper (strace), the waits are watched in its youngest child.

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <poll.h>
#include <pty.h>
#include <sstream>
#include <string>
#include <sys/ioctl.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto kQuietLimit = 500ms;    // silent and not blocked: a polling program
constexpr auto kStepLimit = 120s;      // no wait at all: something is wrong
constexpr int kPumpMilliseconds = 2;

[[noreturn]] void fail(const std::string& what) {
    std::cerr << "zelvaronic_pty_session: " << what << "\n";
    std::exit(2);
}

std::string read_file(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The youngest descendant: the program itself when the command is a wrapper.
pid_t youngest_descendant(pid_t pid) {
    for (;;) {
        std::istringstream children(
            read_file("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children"));
        pid_t child = 0;
        if (!(children >> child)) return pid;
        pid = child;
    }
}

bool no_time_limit(long number, const std::vector<unsigned long>& args) {
#ifdef SYS_poll
    if (number == SYS_poll) return static_cast<int>(args[2]) < 0;
#endif
#ifdef SYS_select
    if (number == SYS_select) return args[4] == 0;
#endif
    if (number == SYS_ppoll) return args[2] == 0;
    if (number == SYS_pselect6) return args[4] == 0;
    if (number == SYS_read) return args[0] == 0;
    return false;
}

// Blocked in a read of its input with no time limit.
bool blocked_on_input(pid_t pid) {
    const std::string stat = read_file("/proc/" + std::to_string(pid) + "/stat");
    const auto close = stat.rfind(')');
    if (close == std::string::npos || close + 2 >= stat.size() || stat[close + 2] != 'S') return false;
    std::istringstream syscall(read_file("/proc/" + std::to_string(pid) + "/syscall"));
    long number = -1;
    if (!(syscall >> number)) return false;  // "running"
    std::vector<unsigned long> args;
    std::string arg;
    while (args.size() < 6 && syscall >> arg) args.push_back(std::stoul(arg, nullptr, 16));
    return args.size() == 6 && no_time_limit(number, args);
}

int bytes_waiting(int fd) {
    int count = 0;
    return ::ioctl(fd, FIONREAD, &count) == 0 ? count : 0;
}

long peak_kib_of(pid_t pid) {
    std::istringstream status(read_file("/proc/" + std::to_string(pid) + "/status"));
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

struct Options {
    std::string transcript_path;
    bool peak_memory = false;
    std::string paste;
    std::string keys;
    std::vector<char*> command;
};

Options parse(int argc, char** argv) {
    Options options;
    int at = 1;
    for (; at < argc && std::strncmp(argv[at], "--", 2) == 0 && argv[at][2] != '\0'; ++at) {
        if (std::strcmp(argv[at], "--transcript") == 0 && at + 1 < argc)
            options.transcript_path = argv[++at];
        else if (std::strcmp(argv[at], "--peak-memory") == 0)
            options.peak_memory = true;
        else if (std::strcmp(argv[at], "--paste") == 0 && at + 1 < argc)
            options.paste = argv[++at];
        else
            fail(std::string("unknown option ") + argv[at]);
    }
    if (at + 2 >= argc || std::strcmp(argv[at + 1], "--") != 0)
        fail("usage: zelvaronic_pty_session [--transcript FILE] [--peak-memory] [--paste TEXT] KEYS -- COMMAND "
             "[ARGUMENT...]");
    options.keys = argv[at];
    for (int i = at + 2; i < argc; ++i) options.command.push_back(argv[i]);
    options.command.push_back(nullptr);
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = parse(argc, argv);
    int master = -1;
    int slave = -1;
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    if (::openpty(&master, &slave, nullptr, nullptr, &size) != 0) fail("no pseudo-terminal");

    const pid_t child = ::fork();
    if (child < 0) fail("fork failed");
    if (child == 0) {
        ::setsid();
        ::ioctl(slave, TIOCSCTTY, 0);
        for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) ::dup2(slave, fd);
        ::close(master);
        if (slave > STDERR_FILENO) ::close(slave);
        ::setenv("TERM", "xterm-256color", 1);
        ::unsetenv("COLORTERM");
        if (options.peak_memory) ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        ::execvp(options.command[0], options.command.data());
        std::perror("exec");
        ::_exit(127);
    }
    // The slave stays open here too: its input queue tells when a key was taken.

    if (options.peak_memory) {
        int status = 0;
        if (::waitpid(child, &status, 0) != child || !WIFSTOPPED(status)) fail("the traced command did not start");
        // A command may be a wrapper (env) that executes the program in its
        // place: its executions stop as events, not as a signal to pass on.
        ::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACEEXIT | PTRACE_O_TRACEEXEC | PTRACE_O_EXITKILL);
        ::ptrace(PTRACE_CONT, child, nullptr, nullptr);
    }

    std::string transcript;
    std::vector<std::size_t> marks;
    std::size_t next_key = 0;
    bool pasted = false;
    int quiet_sends = 0;
    long peak_kib = -1;
    int exit_status = -1;
    bool waiting_counted = false;  // this wait is already in the marks
    bool output_since_key = false;
    auto last_output = Clock::now();
    auto step_start = Clock::now();

    auto pump = [&](int timeout_ms) {
        pollfd ready{master, POLLIN, 0};
        while (::poll(&ready, 1, timeout_ms) > 0 && (ready.revents & POLLIN)) {
            char buffer[65536];
            const ssize_t got = ::read(master, buffer, sizeof buffer);
            if (got <= 0) break;
            transcript.append(buffer, static_cast<std::size_t>(got));
            last_output = Clock::now();
            output_since_key = true;
            waiting_counted = false;
            timeout_ms = 0;
        }
    };

    for (;;) {
        pump(kPumpMilliseconds);
        int status = 0;
        const pid_t changed = ::waitpid(child, &status, WNOHANG);
        if (changed == child) {
            if (WIFSTOPPED(status)) {
                int deliver = WSTOPSIG(status);
                if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) {
                    peak_kib = peak_kib_of(child);
                    deliver = 0;
                } else if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXEC << 8))) {
                    deliver = 0;
                }
                ::ptrace(PTRACE_CONT, child, nullptr, reinterpret_cast<void*>(static_cast<long>(deliver)));
                continue;
            }
            exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            break;
        }
        if (bytes_waiting(slave) > 0) {
            step_start = Clock::now();  // the key is not taken yet
            continue;
        }
        const bool blocked = blocked_on_input(youngest_descendant(child));
        // Silent for a while after drawing, yet not blocked: polling for its key.
        const bool quiet = output_since_key && Clock::now() - last_output > kQuietLimit;
        if (blocked) pump(0);
        if (!(blocked || quiet) || waiting_counted) {
            if (Clock::now() - step_start > kStepLimit) {
                ::kill(child, SIGKILL);
                fail("the program neither waited for a key nor ended");
            }
            continue;
        }
        waiting_counted = true;
        marks.push_back(transcript.size());
        if (!pasted && !options.paste.empty()) {
            // As fast as the terminal takes it, the output read meanwhile.
            ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
            for (std::size_t sent = 0; sent < options.paste.size(); pump(1)) {
                const ssize_t written = ::write(master, options.paste.data() + sent, options.paste.size() - sent);
                if (written > 0) sent += static_cast<std::size_t>(written);
                else if (errno != EAGAIN && errno != EINTR) fail("cannot paste into the terminal");
            }
            ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) & ~O_NONBLOCK);
            pasted = true;
            waiting_counted = false;
            output_since_key = false;
            while (bytes_waiting(slave) > 0) pump(kPumpMilliseconds);
        } else if (next_key < options.keys.size()) {
            if (!blocked) ++quiet_sends;
            if (::write(master, &options.keys[next_key], 1) != 1) fail("cannot type into the terminal");
            ++next_key;
            waiting_counted = false;
            output_since_key = false;
            // Taken once it leaves the input queue; the next wait comes after that.
            while (bytes_waiting(slave) > 0) pump(kPumpMilliseconds);
        }
        last_output = step_start = Clock::now();
    }
    pump(0);

    if (!options.transcript_path.empty()) {
        std::ofstream(options.transcript_path, std::ios::binary) << transcript;
        std::ofstream mark_file(options.transcript_path + ".marks");
        for (const std::size_t mark : marks) mark_file << mark << "\n";
    }
    std::cout << "terminal_bytes " << transcript.size() << "\n"
              << "key_waits " << marks.size() << "\n"
              << "keys_typed " << next_key << "\n"
              << "quiet_sends " << quiet_sends << "\n"
              << "exit_status " << exit_status << "\n";
    if (options.peak_memory) std::cout << "peak_kib " << peak_kib << "\n";
    return next_key == options.keys.size() ? 0 : 1;
}
