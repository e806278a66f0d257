// Signals from outside while the program waits at a prompt in a real
// terminal: an ending signal ends it as that signal, with the terminal's
// modes and cursor back; a stop gives the terminal back while stopped, and
// the continue takes it again and redraws the screen whole.

#include <gtest/gtest.h>

#include <signal.h>

#include <thread>

#include "golden_screen.hpp"
#include "process_probe.hpp"
#include "program_run.hpp"
#include "screen_texts.hpp"

namespace zelvaronic::e2e {
namespace {

using namespace texts;

struct EndingSignal {
    const char* name;
    int number;
};

void PrintTo(const EndingSignal& signal, std::ostream* out) { *out << signal.name; }

class EndedBySignal : public ::testing::TestWithParam<EndingSignal> {};

TEST_P(EndedBySignal, EndsAsTheSignalWithTheTerminalAsItWas) {
    const EndingSignal& signal = GetParam();
    // No core file for SIGQUIT.
    ProgramRun run("signals", "ulimit -c 0; {program}");
    ASSERT_TRUE(run.wait_text(kStudentPrompt));
    run.type("4");
    ASSERT_TRUE(run.wait_text("çıkış): 4"));
    ASSERT_TRUE(run.wait_until_reading_keys());
    ASSERT_NE(run.terminal_modes(), run.modes_before()) << "the program did not change the terminal's modes";
    ASSERT_EQ(::kill(run.program_pid(), signal.number), 0);
    // The shell's status of a process ended by a signal.
    EXPECT_EQ(run.wait_for_end(), 128 + signal.number);
    EXPECT_EQ(run.read_file("modes.after"), run.modes_before()) << "terminal modes changed by the run";
    EXPECT_TRUE(run.pane().capture().cursor_shown) << "the cursor was left hidden";
}

INSTANTIATE_TEST_SUITE_P(Signals, EndedBySignal,
                         ::testing::Values(EndingSignal{"TERM", SIGTERM}, EndingSignal{"HUP", SIGHUP},
                                           EndingSignal{"QUIT", SIGQUIT}),
                         [](const auto& info) { return std::string(info.param.name); });

bool wait_for_state(pid_t pid, char state) {
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (process_state(pid) != state) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

TEST(StopAndContinue, TheTerminalIsGivenBackWhileStoppedAndTakenAgainAfter) {
    ProgramRun run("student-45", "{foreground} {program}");
    ASSERT_TRUE(run.wait_text(kStudentPrompt));
    run.type("4");
    ASSERT_TRUE(run.wait_text("çıkış): 4"));
    ASSERT_TRUE(run.wait_until_reading_keys());
    const std::string raw_modes = run.terminal_modes();
    ASSERT_NE(raw_modes, run.modes_before()) << "the program did not change the terminal's modes";
    const CapturedScreen before = run.pane().capture();
    const pid_t program = run.program_pid();

    ASSERT_EQ(::kill(program, SIGTSTP), 0);
    ASSERT_TRUE(wait_for_state(program, 'T')) << "the program did not stop";
    EXPECT_EQ(run.terminal_modes(), run.modes_before()) << "the terminal's modes while the program is stopped";
    EXPECT_TRUE(run.pane().capture().cursor_shown) << "the cursor is hidden while the program is stopped";
    // Meanwhile the terminal is used by others, as a shell would.
    run.pane().print("\x1b[0m\x1b[2J\x1b[Hstopped\r\n");
    ASSERT_TRUE(run.wait_text("stopped"));

    ASSERT_EQ(::kill(program, SIGCONT), 0);
    ASSERT_TRUE(run.wait_until_reading_keys());
    EXPECT_EQ(run.terminal_modes(), raw_modes) << "the terminal's modes after the continue";
    const std::string wanted = format_screen(before);
    auto [seen, same] = run.pane().wait_for([&](const CapturedScreen& s) { return format_screen(s) == wanted; });
    EXPECT_TRUE(same) << "the screen after the continue differs from the one before:\n"
                      << describe_difference(wanted, format_screen(seen));

    // The keys are the program's again, one by one: Esc erases the entry.
    run.press("Escape");
    run.expect("01-student-prompt", kStudentPrompt, "");
    run.enter("0");
    run.expect("12-farewell", kFarewell, "");
    run.expect_normal_exit();
}

}  // namespace
}  // namespace zelvaronic::e2e
