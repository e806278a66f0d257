// Single keys, redirected standard input and the endings at a key wait.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "console/console.hpp"
#include "console/cp857.hpp"
#include "support/memory_terminal.hpp"

namespace zelvaronic {
namespace {

using testing::MemoryTerminal;
using testing::row_utf8;

// The report already ends its own line, so the line break in front makes the empty row between
// report and prompt.
constexpr std::string_view kExitPrompt = "\r\nHit any key to return to system\r\n";

// The console after start-up, light grey on black, with view rows 2 to 25; row 1 lies outside the
// view, so output starts on row 2.
class Keys : public ::testing::Test {
protected:
    Keys() {
        console.screen.set_colours(7, 0);
        console.screen.clear_view();
        console.screen.set_view_rows(2, 25);
    }
    // Declared before the console, which is built on it: members are constructed in this order and
    // destroyed in reverse.
    MemoryTerminal terminal;
    Console console{terminal};
};

TEST_F(Keys, WaitKeySkipsExtendedKeysAndCtrlBreak) {
    // The first three keys must leave no trace: the first wait_key() returns the x typed after
    // them.
    terminal.press_extended(scan::F1).press_extended(scan::Up).press(Key::ctrl_break()).type("x\r\x03");
    EXPECT_EQ(console.wait_key(), "x");
    EXPECT_EQ(console.wait_key(), "\r");
    EXPECT_EQ(console.wait_key(), "\x03");  // Ctrl+C does not break here
    EXPECT_EQ(terminal.screen().cursor_style(), CursorStyle::Hidden);
}

TEST_F(Keys, ReadKeyGivesCursorAndFunctionKeysAndSkipsCtrlBreak) {
    terminal.press(Key::ctrl_break()).press_extended(scan::F1).press_extended(scan::Right).type("a");
    // An extended key comes as a zero byte and its scan code, 0x3B for F1. The length is given
    // because the zero would otherwise end the string at once.
    EXPECT_EQ(console.read_key(), std::string("\0\x3B", 2));
    EXPECT_EQ(console.read_key(), std::string("\0\x4D", 2));
    EXPECT_EQ(console.read_key(), "a");
    EXPECT_EQ(terminal.keys_left(), 0u);
}

TEST_F(Keys, KeysAreTakenInTheOrderTyped) {
    // read_number() takes the keys up to the Enter and must leave the q for the next call.
    terminal.type("12\rq");
    EXPECT_EQ(console.read_number("P:"), 12);
    EXPECT_EQ(console.wait_key(), "q");
}

TEST_F(Keys, TheBellShowsTheScreenFirst) {
    // Nothing here calls present(), yet the text has to be on the terminal once the bell has rung.
    console.screen.put_text("abc");
    console.screen.beep();
    EXPECT_EQ(terminal.bells, 1);
    EXPECT_EQ(row_utf8(terminal.screen(), 2), "abc");
}

// Redirected standard input: bytes arrive as typed keys, then its end.
class RedirectedInput : public Keys {
protected:
    // Set after the base class has built the console, so the console has to ask the terminal at
    // the time of use; a copy taken at construction would be out of date.
    RedirectedInput() { terminal.redirected_input = true; }
};

TEST_F(RedirectedInput, BytesAreTypedAndLineFeedsIgnored) {
    // The line feed inside the first number is dropped, giving 12. The one after the carriage
    // return falls into the second entry and is dropped there too, so a file with CR LF line ends
    // reads as one with CR alone.
    terminal.type("1\n2\r\n3\r");
    EXPECT_EQ(console.read_number("P:"), 12);
    EXPECT_EQ(console.read_number("P:"), 3);
    EXPECT_EQ(row_utf8(console.screen, 2), "P:12");
}

TEST_F(RedirectedInput, ReadNumberAtTheEndIsInputPastEnd) {
    // No Enter follows, so the input ends in the middle of a number. That is a fault with a
    // report, and the 4 already echoed stays on the screen.
    terminal.type("4");
    EXPECT_EQ(console.read_number("P:"), std::nullopt);
    EXPECT_EQ(console.ending(), Ending::Fault);
    EXPECT_EQ(terminal.output, "\r\nInput past end of file in module ZELVA    at address 0020:0003\r\n");
    EXPECT_EQ(row_utf8(console.screen, 2), "P:4");
}

TEST_F(RedirectedInput, WaitKeyAndReadKeyAtTheEndEndTheRunQuietly) {
    terminal.type("k");
    EXPECT_EQ(console.read_key(), "k");
    // At a key wait the end of input is an ordinary end, unlike in read_number(): no value, no
    // report, and a further read_key() gives no value either.
    EXPECT_EQ(console.wait_key(), std::nullopt);
    EXPECT_EQ(console.read_key(), std::nullopt);
    EXPECT_EQ(console.ending(), Ending::Normal);
    EXPECT_EQ(terminal.output, "");
}

TEST_F(Keys, TheNormalEndWritesNothingAndRestoresTheCursor) {
    console.screen.move_cursor(23, 1);
    console.finish();
    EXPECT_EQ(terminal.output, "");
    EXPECT_EQ(terminal.pauses, 0);
    EXPECT_EQ(terminal.screen().cursor_style(), CursorStyle::Restored);
    EXPECT_EQ(terminal.screen().row(), 23);
}

TEST_F(Keys, TheFaultEndWritesTheReportThenTheExitPrompt) {
    const RunTimeFault fault{FaultKind::DivisionByZero, {0x0014, 4}};
    console.screen.move_cursor(5, 1);
    // Keys typed before the fault must not answer the exit prompt. They are discarded, and the x
    // that arrives only during the pause ends it; no key being left shows that both are gone.
    terminal.type("typed ahead");
    terminal.press_after_pause(Key::character('x'));
    EXPECT_EQ(console.end_with_fault(fault), Ending::Fault);
    console.finish();
    EXPECT_EQ(terminal.output, fault_report(fault) + std::string(kExitPrompt));
    EXPECT_EQ(terminal.pauses, 1);
    EXPECT_EQ(terminal.keys_left(), 0u);
    // From column 1 of an empty row: that row stays empty, the message on the
    // next, one more empty row, then the exit prompt.
    const Screen& shown = terminal.screen();
    EXPECT_EQ(row_utf8(shown, 5), "");
    // fault_report() begins and ends with a line break: substr(2) cuts the first, and the second
    // is added to the row for the comparison.
    EXPECT_EQ(row_utf8(shown, 6) + "\r\n", fault_report(fault).substr(2));
    EXPECT_EQ(row_utf8(shown, 7), "");
    EXPECT_EQ(row_utf8(shown, 8), "Hit any key to return to system");
    EXPECT_EQ(shown.row(), 9);
    EXPECT_EQ(shown.cursor_style(), CursorStyle::Restored);
}

TEST_F(Keys, AnyKeyEndsTheExitPromptTheBreakKeyIncluded) {
    // wait_key() skips Ctrl+Break, but the exit prompt takes it like any other key.
    terminal.press_after_pause(Key::ctrl_break());
    EXPECT_EQ(console.end_with_fault({FaultKind::Overflow, {}}), Ending::Fault);
    EXPECT_TRUE(terminal.output.ends_with(kExitPrompt));
}

// With either stream redirected no key is awaited: the memory terminal would
// report a wait on an empty script.
TEST_F(Keys, NoExitPromptWhenOutputIsRedirected) {
    terminal.redirected_output = true;
    const RunTimeFault fault{FaultKind::Overflow, {0x0014, 1}};
    EXPECT_EQ(console.end_with_fault(fault), Ending::Fault);
    EXPECT_EQ(terminal.output, fault_report(fault));
    EXPECT_EQ(terminal.pauses, 0);
    EXPECT_EQ(row_utf8(terminal.screen(), 3), "");  // the report is not on the screen model
}

TEST_F(Keys, NoExitPromptWhenInputIsRedirected) {
    terminal.redirected_input = true;
    const RunTimeFault fault{FaultKind::InputPastEnd, {0x0020, 3}};
    EXPECT_EQ(console.end_with_fault(fault), Ending::Fault);
    EXPECT_EQ(terminal.output, fault_report(fault));
    EXPECT_EQ(terminal.pauses, 0);
}

}  // namespace
}  // namespace zelvaronic
