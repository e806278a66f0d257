// Faults around the program at a real pseudo-terminal: a terminal that stops
// reading or was left non-blocking, signals of every kind and signals ignored
// at start, the window closed at each kind of wait, a standard output that
// breaks or fills up, a window one row short, a laggy link. Each run ends as
// the README says, with the terminal's modes as they were.

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "process_probe.hpp"
#include "pty_session.hpp"
#include "screen_texts.hpp"
#include "support/vt_emulator.hpp"

namespace zelvaronic::e2e {
namespace {

using namespace texts;
using namespace std::chrono_literals;

void expect_modes_as_before(const PtySession& run) {
    EXPECT_TRUE(same_modes(run.modes_now(), run.modes_before())) << "terminal modes changed by the run";
}

void expect_ended_by(std::optional<int> status, int signal_number) {
    ASSERT_TRUE(status.has_value()) << "still running";
    ASSERT_TRUE(WIFSIGNALED(*status)) << "exit status " << WEXITSTATUS(*status);
    EXPECT_EQ(WTERMSIG(*status), signal_number) << strsignal(WTERMSIG(*status));
}

void expect_exit_status(std::optional<int> status, int exit_status) {
    ASSERT_TRUE(status.has_value()) << "still running";
    ASSERT_TRUE(WIFEXITED(*status)) << "ended by " << strsignal(WTERMSIG(*status));
    EXPECT_EQ(WEXITSTATUS(*status), exit_status);
}

// The student-number prompt with a 4 typed: the program waits in the line.
void at_the_prompt_with_a_digit(PtySession& run) {
    ASSERT_TRUE(run.wait_for(kStudentPrompt)) << run.output();
    const std::size_t before = run.output().size();
    run.send("4");
    ASSERT_TRUE(run.wait_for("4", 5s, before));
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!blocked_waiting_for_input(run.pid()) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(5ms);
}

// The data screen of student 45, where the program waits for a key.
void at_the_data_screen(PtySession& run) {
    ASSERT_TRUE(run.wait_for(kStudentPrompt)) << run.output();
    run.send("45\r");
    ASSERT_TRUE(run.wait_for(kDataScreen));
}

// Every resize makes the program draw the whole screen again; the terminal's
// buffer holds some tens of kilobytes.
void resize_often(PtySession& run, int times) {
    for (int i = 0; i < times; ++i) {
        ::kill(run.pid(), SIGWINCH);
        std::this_thread::sleep_for(1ms);
    }
}

// Until the program is blocked writing to a terminal that does not read: it
// sleeps, and resizes that would make it draw again write no frame.
bool stuck_in_a_write(PtySession& run) {
    resize_often(run, 200);
    for (int tries = 0; tries < 100; ++tries) {
        const long long written = bytes_written(run.pid());
        resize_often(run, 20);
        std::this_thread::sleep_for(20ms);
        // One byte a signal is the handler's note of it; a frame is far more.
        if (process_state(run.pid()) == 'S' && bytes_written(run.pid()) - written <= 20) return true;
    }
    return false;
}

std::string row_text(const zelvaronic::testing::VtEmulator& shown, int row) {
    std::string text;
    for (int col = 1; col <= 80; ++col) text += shown.cell(row, col).glyph;
    return text.erase(text.find_last_not_of(' ') + 1);
}

void no_core_file() {
    const rlimit none{0, 0};
    ::setrlimit(RLIMIT_CORE, &none);
}

struct EndingSignal {
    const char* name;
    int number;
};

void PrintTo(const EndingSignal& signal, std::ostream* out) { *out << signal.name; }

class SignalAtThePrompt : public ::testing::TestWithParam<EndingSignal> {};

// Every signal whose default action ends the process: the terminal first,
// then the end by that signal.
TEST_P(SignalAtThePrompt, RestoresTheTerminalThenEndsByIt) {
    PtySession run({.environment = {}, .in_child = no_core_file});
    at_the_prompt_with_a_digit(run);
    const std::size_t before = run.output().size();
    ASSERT_EQ(::kill(run.pid(), GetParam().number), 0);
    expect_ended_by(run.wait_end(), GetParam().number);
    expect_modes_as_before(run);
    EXPECT_NE(run.output().find("\x1b[?25h", before), std::string::npos) << "the cursor left hidden";
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalAtThePrompt,
                         ::testing::Values(EndingSignal{"TERM", SIGTERM}, EndingSignal{"HUP", SIGHUP},
                                           EndingSignal{"QUIT", SIGQUIT}, EndingSignal{"PIPE", SIGPIPE},
                                           EndingSignal{"USR1", SIGUSR1}, EndingSignal{"USR2", SIGUSR2},
                                           EndingSignal{"ALRM", SIGALRM}, EndingSignal{"VTALRM", SIGVTALRM},
                                           EndingSignal{"PROF", SIGPROF}, EndingSignal{"XCPU", SIGXCPU},
                                           EndingSignal{"XFSZ", SIGXFSZ}, EndingSignal{"RTMIN", SIGRTMIN}),
                         [](const auto& info) { return std::string(info.param.name); });

// The signals whose default action ends a process, asked of the system
// itself: a child with the default actions is sent each one while it holds
// them off, and then lets it in. SIGINT is the Ctrl+Break key instead.
std::vector<int> signals_that_end_by_default() {
    std::vector<int> ending;
    for (int signal_number = 1; signal_number < NSIG; ++signal_number) {
        if (signal_number == SIGINT || signal_number == SIGKILL || signal_number == SIGSTOP) continue;
        sigset_t all;
        sigset_t before;
        sigfillset(&all);
        ::sigprocmask(SIG_BLOCK, &all, &before);
        int sent[2];
        if (::pipe(sent) != 0) break;
        const pid_t child = ::fork();
        if (child == 0) {
            char byte;
            [[maybe_unused]] const ssize_t got = ::read(sent[0], &byte, 1);
            sigset_t none;
            sigemptyset(&none);
            ::sigprocmask(SIG_SETMASK, &none, nullptr);
            ::_exit(0);
        }
        ::sigprocmask(SIG_SETMASK, &before, nullptr);
        ::kill(child, signal_number);
        [[maybe_unused]] const ssize_t told = ::write(sent[1], "s", 1);
        ::close(sent[0]);
        ::close(sent[1]);
        int status = 0;
        ::waitpid(child, &status, WUNTRACED);
        if (WIFSTOPPED(status)) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
        } else if (WIFSIGNALED(status) && WTERMSIG(status) == signal_number) {
            ending.push_back(signal_number);
        }
    }
    return ending;
}

// All of them, the kernel's real-time signals that the C library keeps for
// itself included, at a number entry and at a single-key wait.
TEST(EverySignalThatEnds, RestoresTheTerminalThenEndsByIt) {
    const std::vector<int> ending = signals_that_end_by_default();
    EXPECT_GT(ending.size(), 20u);
    const std::pair<const char*, void (*)(PtySession&)> waits[] = {{"number entry", at_the_prompt_with_a_digit},
                                                                   {"single-key wait", at_the_data_screen}};
    for (const auto& [wait, reach_it] : waits) {
        for (const int signal_number : ending) {
            SCOPED_TRACE(std::string(wait) + ", signal " + std::to_string(signal_number));
            PtySession run({.environment = {}, .in_child = no_core_file});
            reach_it(run);
            const std::size_t before = run.output().size();
            ASSERT_EQ(::kill(run.pid(), signal_number), 0);
            expect_ended_by(run.wait_end(), signal_number);
            expect_modes_as_before(run);
            EXPECT_NE(run.output().find("\x1b[?25h", before), std::string::npos) << "the cursor left hidden";
        }
    }
}

// A signal just after the run's end, while the process exits (and a
// sanitized build checks for leaks): the run still ends, by itself or by the
// signal, and never hangs.
TEST(SignalAtTheEnd, NeverHangsTheExit) {
    for (int run_number = 0; run_number < 100; ++run_number) {
        SCOPED_TRACE("run " + std::to_string(run_number));
        PtySession run;
        ASSERT_TRUE(run.wait_for(kStudentPrompt)) << run.output();
        run.send("0\r");
        ASSERT_TRUE(run.wait_for(kFarewell));
        std::this_thread::sleep_for(std::chrono::microseconds(200 * (run_number % 50)));
        ::kill(run.pid(), SIGTERM);
        const std::optional<int> status = run.wait_end(10s);
        ASSERT_TRUE(status.has_value()) << "hung";
        EXPECT_TRUE(WIFEXITED(*status) ? WEXITSTATUS(*status) == 0 : WTERMSIG(*status) == SIGTERM);
        expect_modes_as_before(run);
    }
}

// A frozen session: the program blocked writing a frame. An ending signal
// still ends it within a second, the modes put back though the restore's
// bytes may never be read.
TEST(StuckTerminal, AnEndingSignalStillEndsTheRunWithinASecond) {
    for (const int signal_number : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal_number));
        PtySession run;
        at_the_data_screen(run);
        ASSERT_TRUE(stuck_in_a_write(run)) << "the terminal's buffer never filled";
        ::kill(run.pid(), signal_number);
        const auto sent = std::chrono::steady_clock::now();
        std::optional<int> status;
        while (!status && std::chrono::steady_clock::now() - sent < 1s) {
            int wait_status = 0;
            if (::waitpid(run.pid(), &wait_status, WNOHANG) == run.pid()) status = wait_status;
            std::this_thread::sleep_for(1ms);
        }
        expect_ended_by(status, signal_number);
        expect_modes_as_before(run);
        if (!status) run.wait_end(5s);
    }
}

// A terminal left non-blocking by another program: writes meet EAGAIN while
// the reader pauses, and yet every frame arrives whole.
TEST(NonBlockingTerminal, TheScreenIsWholeOnceTheReaderIsBack) {
    PtySession run({.environment = {},
                    .in_child = [] { ::fcntl(STDOUT_FILENO, F_SETFL, ::fcntl(STDOUT_FILENO, F_GETFL) | O_NONBLOCK); }});
    at_the_data_screen(run);
    resize_often(run, 300);
    std::this_thread::sleep_for(100ms);
    run.send(" ");
    ASSERT_TRUE(run.wait_for(kPropertyScreen)) << "the key after the pause";
    std::this_thread::sleep_for(100ms);
    run.take_output();
    zelvaronic::testing::VtEmulator shown(25, 80);
    shown.feed(run.output());
    EXPECT_EQ(shown.errors, std::vector<std::string>{});
    EXPECT_EQ(row_text(shown, 2), std::string(kStudentPrompt) + " 45");
    bool property_screen = false;
    for (int row = 3; row <= 25; ++row) property_screen = property_screen || row_text(shown, row) == kPropertyScreen;
    EXPECT_TRUE(property_screen) << "the property screen is not whole";
    ::kill(run.pid(), SIGTERM);
    expect_ended_by(run.wait_end(), SIGTERM);
}

// nohup, or a background job of a non-interactive shell: the hang-up and the
// interrupt stay ignored, and the run goes on.
TEST(IgnoredSignals, StayIgnored) {
    PtySession run({.environment = {}, .in_child = [] {
                        ::signal(SIGHUP, SIG_IGN);
                        ::signal(SIGINT, SIG_IGN);
                    }});
    at_the_prompt_with_a_digit(run);
    ::kill(run.pid(), SIGHUP);
    ::kill(run.pid(), SIGINT);
    EXPECT_FALSE(run.wait_end(300ms).has_value()) << "ended by an ignored signal";
    EXPECT_EQ(run.output().find(kBreak), std::string::npos) << "an ignored SIGINT taken as Ctrl+Break";
    run.send(
        "\x7f"
        "0\r");  // Backspace, then 0
    ASSERT_TRUE(run.wait_for(kFarewell));
    expect_exit_status(run.wait_end(), 0);
    expect_modes_as_before(run);
}

struct Wait {
    const char* name;
    const char* keys;    // typed at the student-number prompt
    const char* marker;  // shown once the program waits there
};

void PrintTo(const Wait& wait, std::ostream* out) { *out << wait.name; }

class WindowClosed : public ::testing::TestWithParam<Wait> {};

// Without a controlling terminal no SIGHUP comes from the kernel: the
// program sees the hang-up in its read, and ends by SIGHUP all the same.
TEST_P(WindowClosed, EndsBySighupAtEveryKindOfWait) {
    PtySession run({.environment = {}, .controlling_terminal = false, .in_child = {}});
    ASSERT_TRUE(run.wait_for(kStudentPrompt));
    run.send(GetParam().keys);
    ASSERT_TRUE(run.wait_for(GetParam().marker));
    std::this_thread::sleep_for(300ms);  // past the exit prompt's pause
    run.close_window();
    expect_ended_by(run.wait_end(), SIGHUP);
}

INSTANTIATE_TEST_SUITE_P(Waits, WindowClosed,
                         ::testing::Values(Wait{"LineEntry", "4", kStudentPrompt},
                                           Wait{"SingleKey", "45\r", kDataScreen},
                                           Wait{"ExitPrompt", "4\x03", kExitPrompt}),
                         [](const auto& info) { return std::string(info.param.name); });

void standard_output_to(const char* path) {
    const int fd = ::open(path, O_WRONLY);
    ::dup2(fd, STDOUT_FILENO);
    ::close(fd);
}

// A break with standard output redirected: "*Break*" goes to it, the screen
// stays on the terminal, and the shell's prompt comes on a line of its own.
TEST(RedirectedOutput, TheBreakLeavesTheCursorOnAFreshLine) {
    PtySession run({.environment = {}, .in_child = [] { standard_output_to("/dev/null"); }});
    at_the_prompt_with_a_digit(run);
    run.send("\x03");
    expect_exit_status(run.wait_end(), 0);
    expect_modes_as_before(run);
    const std::string& shown = run.output();
    const std::string after_restore = shown.substr(shown.rfind("\x1b[?25h") + 6);
    EXPECT_TRUE(after_restore.find('\n') != std::string::npos &&
                after_restore.find_first_not_of("\r\n") == std::string::npos)
        << "not a line break: " << after_restore;
}

TEST(RedirectedOutput, AFullDiskIsReportedWithAFailureStatus) {
    PtySession run({.environment = {}, .in_child = [] { standard_output_to("/dev/full"); }});
    at_the_prompt_with_a_digit(run);
    run.send("\x03");
    expect_exit_status(run.wait_end(), 1);
    expect_modes_as_before(run);
    EXPECT_NE(run.output().find("zelvaronic: standard output: No space left on device\r\n"), std::string::npos);
}

TEST(RedirectedOutput, APipeWhoseReaderHasGoneEndsQuietlyBySigpipe) {
    PtySession run({.environment = {}, .in_child = [] {
                        int ends[2];
                        if (::pipe(ends) != 0) ::_exit(126);
                        ::close(ends[0]);
                        ::dup2(ends[1], STDOUT_FILENO);
                        ::signal(SIGPIPE, SIG_DFL);
                    }});
    at_the_prompt_with_a_digit(run);
    run.send("\x03");
    expect_ended_by(run.wait_end(), SIGPIPE);
    expect_modes_as_before(run);
    EXPECT_EQ(run.output().find("zelvaronic:"), std::string::npos) << "not quiet";
}

// The usual 80 x 24 window: asked to grow at start. A terminal that honours
// the request shows the screen and gets its own size back at the end; one
// that does not shows the notice.
TEST(WindowOneRowShort, IsAskedToGrowAndGivenItsSizeBack) {
    PtySession run({.rows = 24, .columns = 80, .environment = {}, .controlling_terminal = true, .in_child = {}});
    ASSERT_TRUE(run.wait_for("\x1b[8;25;80t", 5s));
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    ::ioctl(run.master(), TIOCSWINSZ, &size);  // and the kernel tells the program
    ASSERT_TRUE(run.wait_for(kStudentPrompt));
    EXPECT_EQ(run.output().find("Window too small"), std::string::npos);
    run.send("0\r");
    expect_exit_status(run.wait_end(), 0);
    EXPECT_NE(run.output().find("\x1b[8;24;80t"), std::string::npos) << "the window's own size not given back";
}

TEST(WindowOneRowShort, ShowsTheNoticeWhenTheTerminalDoesNotGrow) {
    PtySession run({.rows = 24, .columns = 80, .environment = {}, .controlling_terminal = true, .in_child = {}});
    ASSERT_TRUE(run.wait_for("Enlarge it by 1 row."));
    EXPECT_EQ(run.output().find(kStudentPrompt), std::string::npos);
    ::kill(run.pid(), SIGTERM);
    expect_ended_by(run.wait_end(), SIGTERM);
    EXPECT_EQ(run.output().find("\x1b[8;24;80t"), std::string::npos) << "a size given back that was never taken";
}

// A terminal that honours the request to grow: stopped and continued, the
// program gives the shell the terminal's modes back but keeps the window as
// it is, so that the resume finds it at 80 x 25 and shows the screen.
TEST(WindowOneRowShort, AStopAndTheResumeKeepTheGrownWindow) {
    PtySession run({.rows = 24, .columns = 80, .environment = {}, .controlling_terminal = true, .in_child = {}});
    ASSERT_TRUE(run.wait_for("\x1b[8;25;80t", 5s));
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    ::ioctl(run.master(), TIOCSWINSZ, &size);
    at_the_prompt_with_a_digit(run);
    const std::size_t before = run.output().size();
    // The run is no job of a job-control shell here, so the kernel does not
    // stop it (nor would a SIGCONT sent now find the stop still pending): the
    // stop's undo and the resume's redraw are what is seen.
    ::kill(run.pid(), SIGTSTP);
    ASSERT_TRUE(run.wait_for("\x1b[2J", 5s, before)) << "no redraw after the stop";
    run.send("5\r");
    ASSERT_TRUE(run.wait_for(kDataScreen, 5s, before)) << run.output().substr(before);
    EXPECT_EQ(run.output().find("\x1b[8;24;80t", before), std::string::npos) << "the window shrunk at the stop";
    EXPECT_EQ(run.output().find("Window too small", before), std::string::npos);
    ::kill(run.pid(), SIGTERM);
    expect_ended_by(run.wait_end(), SIGTERM);
}

// Keys typed at once, while the program still asks the window to grow or
// before it has drawn anything: the terminal is raw already, so nothing is
// echoed, the Enter stays a carriage return and Ctrl+Z is a key (at the data
// screen, the key that goes on to the property screen).
TEST(TypeAhead, KeysTypedAtTheStartAreKeysLikeAnyOther) {
    for (const int rows : {24, 25}) {
        SCOPED_TRACE(std::to_string(rows) + " rows");
        PtySession run({.rows = rows, .columns = 80, .environment = {}, .controlling_terminal = true, .in_child = {}});
        if (rows == 24) {
            ASSERT_TRUE(run.wait_for("\x1b[8;25;80t", 5s));  // waiting for the window to grow
        } else {
            const auto deadline = std::chrono::steady_clock::now() + 5s;
            while ((run.modes_now().c_lflag & ICANON) != 0 && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(1ms);
        }
        run.send("45\r\x1a");
        if (rows == 24) {
            winsize size{};
            size.ws_row = 25;
            size.ws_col = 80;
            ::ioctl(run.master(), TIOCSWINSZ, &size);
        }
        EXPECT_TRUE(run.wait_for(kPropertyScreen)) << "the keys typed at the start were not all keys";
        EXPECT_EQ(run.output().find("^Z"), std::string::npos) << "echoed by the terminal";
        EXPECT_LT(run.output().find("45"), run.output().find(kDataScreen)) << "the 45 not in the entry";
        EXPECT_GT(run.output().find("45"), run.output().find(kStudentPrompt)) << "45 echoed by the terminal";
        ::kill(run.pid(), SIGTERM);
        expect_ended_by(run.wait_end(), SIGTERM);
        expect_modes_as_before(run);
    }
}

struct Pause {
    const char* name;
    const char* escdelay;  // nullptr: not set
    bool keys_survive;     // a sequence split by 100 ms is still one key
};

class EscapePause : public ::testing::TestWithParam<Pause> {};

// A laggy link splits ← by 100 ms: with ESCDELAY=300 it is still ←, and the
// 5 before it is deleted by Del; with the default pause, or with a setting
// that is no number of milliseconds, it is Esc and "[D" typed as text.
TEST_P(EscapePause, FollowsEscdelay) {
    PtyOptions options;
    if (GetParam().escdelay) options.environment.push_back(std::string("ESCDELAY=") + GetParam().escdelay);
    PtySession run(options);
    ASSERT_TRUE(run.wait_for(kStudentPrompt));
    run.send("5\x1b");
    std::this_thread::sleep_for(100ms);
    run.send("[D\x1b[3~\r");
    const char* wanted = GetParam().keys_survive ? kFarewell : kRedo;
    EXPECT_TRUE(run.wait_for(wanted)) << "expected " << wanted;
    ::kill(run.pid(), SIGTERM);
    run.wait_end();
    expect_modes_as_before(run);
}

INSTANTIATE_TEST_SUITE_P(Settings, EscapePause,
                         ::testing::Values(Pause{"Unset", nullptr, false}, Pause{"ThreeHundred", "300", true},
                                           Pause{"Letters", "3OO", false}, Pause{"Absurd", "99999999999", false},
                                           Pause{"Negative", "-300", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zelvaronic::e2e
