// The three endings of whole runs.

#include <gtest/gtest.h>

#include <string>

#include "console/cp857.hpp"
#include "app/driver.hpp"
#include "support/memory_terminal.hpp"

namespace zelvaronic {
namespace {

using testing::MemoryTerminal;
using testing::row_utf8;

// Each test queues its keys on an in-memory terminal, lets run() play the whole program, then
// checks the screen rows left behind and the separate record of standard output. Every run must
// return 0, whether it ends by break, fault or farewell.
constexpr std::string_view kExitPrompt = "\r\nHit any key to return to system\r\n";
constexpr std::string_view kStudentPrompt = "Okul numaranız (Son iki rakam, 0 => DOS'a çıkış): ";

// Whole runs: break at the student-number prompt and the end of redirected input.
class WholeRun : public ::testing::Test {
protected:
    MemoryTerminal terminal;
};

TEST_F(WholeRun, CtrlCAfterTypingFourShowsBreakAndTheExitPrompt) {
    // Split in two because a hex escape swallows every hex digit after it: "\x03567" would be one
    // oversized character.
    terminal.type(
        "4\x03"
        "567");  // the keys after Ctrl+C are dropped
    // Comes after a pause so that it outlives the dropped keys and answers the exit prompt.
    terminal.press_after_pause(Key::character('z'));
    EXPECT_EQ(run(terminal), 0);
    const Screen& shown = terminal.screen();
    EXPECT_EQ(row_utf8(shown, 2), std::string(kStudentPrompt) + "4*Break*");
    EXPECT_EQ(row_utf8(shown, 3), "Hit any key to return to system");
    // The prompt and the echoed 4 are on the screen only.
    EXPECT_EQ(terminal.output, "*Break*" + std::string(kExitPrompt));
    EXPECT_EQ(terminal.keys_left(), 0u);
    EXPECT_EQ(shown.cursor_style(), CursorStyle::Restored);
}

TEST_F(WholeRun, CtrlBreakEndsTheEntryAtTheEndOfTheText) {
    // Home puts the cursor before the 4, so a break written at the cursor would overwrite the
    // text.
    terminal.type("45").press_extended(scan::Home).press(Key::ctrl_break());
    terminal.press_after_pause(Key::character('z'));
    EXPECT_EQ(run(terminal), 0);
    EXPECT_EQ(row_utf8(terminal.screen(), 2), std::string(kStudentPrompt) + "45*Break*");
}

TEST_F(WholeRun, BreakWithRedirectedOutputWritesOnlyBreak) {
    terminal.redirected_output = true;
    terminal.type("4\x03");
    EXPECT_EQ(run(terminal), 0);
    // No exit prompt follows here, so no key is queued for one.
    EXPECT_EQ(terminal.output, "*Break*");
    EXPECT_EQ(terminal.pauses, 0);
}

TEST_F(WholeRun, EmptyRedirectedInputEndsWithTheInputPastEndReport) {
    terminal.redirected_input = true;
    EXPECT_EQ(run(terminal), 0);
    EXPECT_EQ(terminal.output, fault_report({FaultKind::InputPastEnd, {0x0020, 3}}));
    EXPECT_EQ(terminal.pauses, 0);
}

TEST_F(WholeRun, RedirectedZeroEndsNormally) {
    terminal.redirected_input = true;
    terminal.type("0\r");
    EXPECT_EQ(run(terminal), 0);
    EXPECT_EQ(terminal.output, "");
    EXPECT_EQ(row_utf8(terminal.screen(), 23), "Thanks for using Zelvaronic!");
}

}  // namespace
}  // namespace zelvaronic
