#include "process_probe.hpp"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string_view>

namespace zelvaronic::e2e {

namespace {

namespace fs = std::filesystem;

// The text after the command name in /proc/<pid>/stat (the name is in
// parentheses and may itself hold blanks); it starts with the state.
std::string stat_after_name(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return {};
    const auto close = line.rfind(')');
    return close == std::string::npos ? std::string() : line.substr(close + 1);
}

// The parent of every process, from the field after the state.
std::map<pid_t, pid_t> parents() {
    std::map<pid_t, pid_t> parent_of;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::istringstream rest(stat_after_name(std::stoi(name)));
        char state = 0;
        pid_t parent = 0;
        if (rest >> state >> parent) parent_of[std::stoi(name)] = parent;
    }
    return parent_of;
}

bool descends_from(pid_t pid, pid_t ancestor, const std::map<pid_t, pid_t>& parent_of) {
    for (int hops = 0; hops < 64 && pid > 1; ++hops) {
        const auto up = parent_of.find(pid);
        if (up == parent_of.end()) return false;
        pid = up->second;
        if (pid == ancestor) return true;
    }
    return false;
}

// A program built for another processor runs inside its emulator: the
// process's executable is the emulator (qemu), and the program one of its
// arguments.
bool emulator_running(pid_t pid, const fs::path& executable, const fs::path& program) {
    if (executable.filename().string().rfind("qemu-", 0) != 0) return false;
    std::ifstream in("/proc/" + std::to_string(pid) + "/cmdline", std::ios::binary);
    std::string argument;
    std::getline(in, argument, '\0');  // the emulator itself
    while (std::getline(in, argument, '\0'))
        if (fs::path(argument) == program) return true;
    return false;
}

}  // namespace

pid_t find_descendant_running(pid_t ancestor, const std::string& path) {
    std::error_code error;
    const fs::path wanted = fs::canonical(path, error);
    const auto parent_of = parents();
    for (const auto& [pid, parent] : parent_of) {
        if (!descends_from(pid, ancestor, parent_of)) continue;
        const fs::path exe = fs::read_symlink("/proc/" + std::to_string(pid) + "/exe", error);
        if (error) continue;
        if (exe == wanted || emulator_running(pid, exe, wanted)) return pid;
    }
    return -1;
}

// Told by the kernel's name for the place the process sleeps in, which,
// unlike a system call number, is the same whatever processor the program, or
// the emulator running it, was built for.
bool blocked_waiting_for_input(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/wchan");
    std::string where;
    if (!(in >> where)) return false;  // the process is gone
    for (const char* waiting : {"poll", "select", "n_tty_read", "pipe_read", "wait_woken"})
        if (where.find(waiting) != std::string::npos) return true;
    return false;
}

namespace {

// One counter of /proc/PID/io, -1 once the process is gone.
long long io_counter(pid_t pid, std::string_view counter) {
    std::ifstream io("/proc/" + std::to_string(pid) + "/io");
    for (std::string name; io >> name;) {
        long long value = 0;
        if (!(io >> value)) break;
        if (name == counter) return value;
    }
    return -1;
}

}  // namespace

long long bytes_read(pid_t pid) { return io_counter(pid, "rchar:"); }
long long bytes_written(pid_t pid) { return io_counter(pid, "wchar:"); }

char process_state(pid_t pid) {
    std::istringstream rest(stat_after_name(pid));
    char state = 0;
    rest >> state;
    return state;
}

}  // namespace zelvaronic::e2e
