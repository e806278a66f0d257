/*
 * Drives the program in a tmux pane: types, waits for text and compares captured screens with
 * fixtures. A shell wrapper leaves its results as files in the scratch directory, namely the
 * terminal modes before and after and the exit status, which wait_for_end polls for. A timeout
 * while waiting for text, keys or a matching screen reports a test failure and sets failed_, after
 * which later waits return at once, so one fault does not bring a trail of others. Plain typing
 * and key presses do not look at failed_.
 */
#include "program_run.hpp"

#include "screen_texts.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "golden_screen.hpp"
#include "process.hpp"
#include "process_probe.hpp"

#ifndef ZELVARONIC_BINARY
#error "ZELVARONIC_BINARY must name the program under test"
#endif
#ifndef ZELVARONIC_GOLDEN_DIR
#error "ZELVARONIC_GOLDEN_DIR must name the fixture directory"
#endif
#ifndef ZELVARONIC_PROGRAM_IMAGE
#error "ZELVARONIC_PROGRAM_IMAGE must name the executable file the program's process runs"
#endif
#ifndef ZELVARONIC_FOREGROUND_JOB
#error "ZELVARONIC_FOREGROUND_JOB must name the foreground job launcher"
#endif

namespace zelvaronic::e2e {

namespace {

// The search resumes behind the inserted value, so a value that itself contains the placeholder is
// not expanded again.
void replace_all(std::string& text, const std::string& placeholder, const std::string& value) {
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

// The wrapper: modes before, the program, modes after, the program's exit
// status. Then it holds the pane open, so the screen and the cursor the
// program left can still be read (tmux hides the cursor of a pane whose
// command has ended); killing the server ends it.
std::string wrapper_command(const std::string& directory, std::string invocation) {
    replace_all(invocation, "{program}", shell_quote(program_path()));
    replace_all(invocation, "{foreground}", shell_quote(ZELVARONIC_FOREGROUND_JOB));
    // The && keeps the program from starting when cd or the first stty fails. $? is taken at once
    // because the second stty would replace it; for a pipeline it is the status of the last
    // command. The status file is written last, so once it is complete modes.after is too.
    return "cd " + shell_quote(directory) + " && stty -g > modes.before && " + invocation +
           "\nstatus=$?; stty -g > modes.after; echo $status > status; exec sleep 60";
}

std::string describe_screen(const CapturedScreen& screen) { return format_screen(screen); }

}  // namespace

// ZELVARONIC_PROGRAM runs the sessions against another build of the program,
// an installed one for example.
std::string program_path() {
    const char* other = std::getenv("ZELVARONIC_PROGRAM");
    // A variable that is set but empty counts as not set.
    return other != nullptr && *other != '\0' ? other : ZELVARONIC_BINARY;
}
// The executable the program's process runs: the same file, unless the program
// is started through a script that runs it in an emulator.
std::string program_image() {
    const char* other = std::getenv("ZELVARONIC_PROGRAM");
    return other != nullptr && *other != '\0' ? other : ZELVARONIC_PROGRAM_IMAGE;
}
std::string golden_directory() { return ZELVARONIC_GOLDEN_DIR; }
std::string english_golden_directory() { return golden_directory() + "-en"; }

std::string shell_quote(std::string_view text) {
    std::string quoted = "'";
    // Single quotes protect everything but a single quote, so each one closes the string, adds an
    // escaped quote and opens it again: it's becomes 'it'\''s'. Empty text gives '', still one
    // argument.
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

ScratchDirectory::ScratchDirectory()
    : path_((std::filesystem::temp_directory_path() / "zelvaronic-e2e-XXXXXX").string()) {
    // mkdtemp writes the unique name over the XXXXXX in place, so path_ then names the new
    // directory.
    if (::mkdtemp(path_.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
}

ScratchDirectory::~ScratchDirectory() {
    std::error_code ignored;
    // A failed removal lands in the error code; an exception leaving the destructor would end the
    // test process.
    std::filesystem::remove_all(path_, ignored);
}

// A file that does not exist reads as empty, which lets wait_for_end poll for one not yet written.
std::string ScratchDirectory::read_file(const std::string& name) const {
    std::ifstream in(path_ + "/" + name, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// Members are initialised in the order they are declared: directory_ has to stand before pane_,
// whose command needs its path.
ProgramRun::ProgramRun(std::string session, std::string invocation, PaneSize size, std::string golden)
    : session_(std::move(session)),
      golden_(std::move(golden)),
      pane_(wrapper_command(directory_.path(), std::move(invocation)), size) {}

// Retries because the wrapper may not have started the program yet. After 5 seconds the last
// result, -1, is returned without marking the run as failed.
pid_t ProgramRun::program_pid() {
    const pid_t pane = pane_.pane_pid();
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    for (;;) {
        const pid_t program = find_descendant_running(pane, program_image());
        if (program > 0 || std::chrono::steady_clock::now() >= deadline) return program;
        std::this_thread::sleep_for(20ms);
    }
}

bool ProgramRun::wait_until_reading_keys() {
    if (failed_) return false;
    const pid_t program = program_pid();
    // This deadline starts after the search for the process, which may have used 5 seconds of its
    // own, so a failure can take about 10.
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    for (;;) {
        if (program > 0 && blocked_waiting_for_input(program)) return true;
        if (std::chrono::steady_clock::now() >= deadline) {
            ADD_FAILURE() << "the program never waited for a key";
            failed_ = true;
            return false;
        }
        std::this_thread::sleep_for(20ms);
    }
}

bool ProgramRun::type_and_wait_until_read(std::string_view literal) {
    if (failed_) return false;
    const pid_t program = program_pid();
    // Counted before typing: a later count could already include the typed bytes, and the loop
    // would wait for more than was sent. From 1000, three typed bytes are read at 1003.
    const long long before = bytes_read(program);
    pane_.type(literal);
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (bytes_read(program) < before + static_cast<long long>(literal.size())) {
        if (std::chrono::steady_clock::now() >= deadline) {
            ADD_FAILURE() << "the program never read the " << literal.size() << " bytes typed";
            failed_ = true;
            return false;
        }
        std::this_thread::sleep_for(10ms);
    }
    // Bytes that were read may not have been acted on yet; the program waiting for input again
    // shows that it has moved on.
    return wait_until_reading_keys();
}

std::string ProgramRun::terminal_modes() const { return run_process({"stty", "-g", "-F", pane_.tty_path()}).output; }

int ProgramRun::wait_for_end(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        const std::string status = directory_.read_file("status");
        // The newline proves that echo wrote the whole number; an empty or partial file is tried
        // again. "3\n" gives 3, as stoi stops at the newline. A shell status is never negative, so
        // -1 can only mean a timeout.
        if (!status.empty() && status.back() == '\n') return std::stoi(status);
        if (std::chrono::steady_clock::now() >= deadline) return -1;
        std::this_thread::sleep_for(20ms);
    }
}

void ProgramRun::enter(std::string_view literal) {
    if (!literal.empty()) pane_.type(literal);
    pane_.press("Enter");
}

bool ProgramRun::wait_text(std::string_view marker) {
    if (failed_) return false;
    auto [seen, found] = pane_.wait_for([&](const CapturedScreen& s) { return s.contains(marker); });
    if (!found) {
        failed_ = true;
        ADD_FAILURE() << "\"" << marker << "\" never appeared; the screen was:\n" << describe_screen(seen);
    }
    return found;
}

void ProgramRun::answer(std::string_view marker, std::string_view literal) {
    if (wait_text(marker)) enter(literal);
}

bool ProgramRun::expect(const std::string& step, std::string_view marker, const std::string& about) {
    if (failed_) return false;
    const std::string path = golden_ + "/" + session_ + "/" + step + ".screen";

    if (!wait_text(marker)) {
        ADD_FAILURE() << "at step " << step;
        return false;
    }

    if (blessing()) {
        // Wait for the screen to settle: the same capture twice, a few polls apart.
        std::string previous;
        int same = 0;
        pane_.wait_for([&](const CapturedScreen& s) {
            const std::string now = format_screen(s);
            // Any change restarts the count, so the screen has settled after five equal
            // comparisons in a row, that is six captures alike.
            same = now == previous ? same + 1 : 0;
            previous = now;
            return same >= 5;
        });
        // A session that reuses another's screens passes no text of its own.
        write_fixture(path, about.empty() ? read_fixture_comment(path) : about, previous);
        return true;
    }

    const auto expected = read_fixture(path);
    if (!expected) {
        failed_ = true;
        ADD_FAILURE() << "step " << step << ": no fixture " << path
                      << " (make it with ZELVARONIC_BLESS=1 and check it)";
        return false;
    }
    // Polls instead of comparing once, since the marker can be on the screen before the rest of it
    // is drawn.
    auto [last, equal] = pane_.wait_for([&](const CapturedScreen& s) { return format_screen(s) == *expected; }, 3s);
    if (!equal) {
        failed_ = true;
        ADD_FAILURE() << "step " << step << " (" << path << ") differs from the screen:\n"
                      << describe_difference(*expected, format_screen(last));
    }
    return equal;
}

void ProgramRun::expect_normal_exit(int status) {
    if (failed_) return;
    // This wait comes before the mode files are read, because modes.after is complete only once
    // the status is there.
    EXPECT_EQ(wait_for_end(), status) << "exit status of the program (-1: it did not end)";
    const std::string before = read_file("modes.before");
    const std::string after = read_file("modes.after");
    // Two missing files would both read as empty and compare equal, so that case is ruled out
    // here.
    EXPECT_FALSE(before.empty()) << "the wrapper recorded no terminal modes";
    EXPECT_EQ(before, after) << "terminal modes changed by the run";
}

bool ProgramRun::bell_rang() const { return pane_.bell_flag(); }

std::string report_pattern(const std::string& message) {
    // The message enters the pattern unescaped, so characters special to regular expressions would
    // act as such. "Overflow" accepts, between its line ends, an address such as 01AF:0C3D but not
    // 01af:0c3d.
    return "\r\n" + message + " in module ZELVA    at address [0-9A-F]{4}:[0-9A-F]{4}\r\n";
}

// Each blank leaves one screen and is typed only after that screen's text was seen, or after the
// run has failed.
void through_the_defaults(ProgramRun& run, std::string_view student) {
    run.answer(texts::kStudentPrompt, student);
    run.wait_text(texts::kDataScreen);
    run.type(" ");
    run.wait_text(texts::kPropertyScreen);
    run.type(" ");
}

}  // namespace zelvaronic::e2e
