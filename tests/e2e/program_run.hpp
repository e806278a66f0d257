#pragma once
// One run of the program in a real terminal, step by step as a student would
// go: type, press keys, and at every point where the program waits compare
// the whole screen with its golden fixture. The run is started from a small
// shell wrapper that records the terminal modes before and after it, so every
// ending can be checked for leaving the terminal as it found it.

#include <sys/types.h>

#include <string>
#include <string_view>

#include "tmux_pane.hpp"

namespace zelvaronic::e2e {

// The program under test: the one built here, or $ZELVARONIC_PROGRAM. A
// build for another processor is started through a script that runs it in
// its emulator; program_image() is then the program itself.
std::string program_path();
std::string program_image();
std::string golden_directory();
// The fixtures of the same sessions with the English screens: golden-en/<session>/.
std::string english_golden_directory();
std::string shell_quote(std::string_view text);

// A private directory for one test's files, removed afterwards.
class ScratchDirectory {
public:
    ScratchDirectory();
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;
    const std::string& path() const { return path_; }
    std::string read_file(const std::string& name) const;

private:
    std::string path_;
};

class ProgramRun {
public:
    // `invocation` is the shell text that starts the program; "{program}" in
    // it stands for the program's path (for pipes and redirections), and
    // "{foreground}" for a launcher that makes it a foreground job, as a
    // job-control shell would (needed for it to be able to stop). The
    // fixtures are those of `session` under the golden folder `golden`.
    explicit ProgramRun(std::string session, std::string invocation = "{program}", PaneSize size = {},
                        std::string golden = golden_directory());
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    void type(std::string_view literal) { pane_.type(literal); }
    void press(std::string_view key) { pane_.press(key); }
    // Types the text and presses Enter, as at a number prompt.
    void enter(std::string_view literal);

    // Waits until `marker` is on the screen (no fixture); false after a timeout.
    bool wait_text(std::string_view marker);
    // Waits for `marker`, then types the answer and Enter.
    void answer(std::string_view marker, std::string_view literal);

    // Waits until `marker` is on the screen, then until the screen equals the
    // fixture <golden>/<session>/<step>.screen. A difference is reported once;
    // the steps after a failed one are skipped. `about` heads a new fixture
    // (empty: a fixture of another session, whose text stays).
    bool expect(const std::string& step, std::string_view marker, const std::string& about);

    // Waits until the program is blocked reading the keyboard; false after a timeout.
    bool wait_until_reading_keys();

    // Types the text, waits until the program has read it (the screen may
    // show nothing of it), then until it waits for keys again.
    bool type_and_wait_until_read(std::string_view literal);

    // The program's process, once it has started; -1 after a timeout.
    pid_t program_pid();

    // The modes of the pane's terminal as `stty -g` prints them, read from
    // outside the run, so also while the program is stopped.
    std::string terminal_modes() const;
    // The modes the wrapper recorded before the program started.
    std::string modes_before() const { return read_file("modes.before"); }

    void resize(PaneSize size) { pane_.resize(size); }

    // The program's exit status once it has ended; -1 on timeout. The pane
    // stays open with the screen the program left.
    int wait_for_end(std::chrono::milliseconds timeout = 5s);

    // Waits for the program to end; checks its exit status and that the
    // terminal modes are as before the run.
    void expect_normal_exit(int status = 0);

    // Whether a step has failed, so that the steps after it are skipped.
    bool failed() const { return failed_; }

    bool bell_rang() const;
    const TmuxPane& pane() const { return pane_; }
    // A file the invocation wrote in the run's working directory.
    std::string read_file(const std::string& name) const { return directory_.read_file(name); }

private:
    std::string session_;
    std::string golden_;
    ScratchDirectory directory_;
    TmuxPane pane_;
    bool failed_ = false;
};

// The bytes of a fault report as a regular expression: CR LF, the message
// line, CR LF. The location is the program's own choice, only its form is fixed.
std::string report_pattern(const std::string& message);

// Types the student number and leaves the data and property screens with
// their defaults, which brings the run to the flow-arrangement menu.
void through_the_defaults(ProgramRun& run, std::string_view student);

}  // namespace zelvaronic::e2e
