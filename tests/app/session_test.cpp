// Whole sessions through the program driver, from the student number to the
// farewell or to a fault report.
#include <gtest/gtest.h>

#include "app/driver.hpp"
#include "support/sizing_support.hpp"

namespace zelvaronic::testing {
namespace {

// Student 45 up to the flow menu: the number, then a key past the data
// screen and one past the property screen.
constexpr std::string_view kStudent45 = "45\r  ";

// Runs the program like run() does, but keeps the state for the test.
void run_session(RecordingTerminal& terminal, ProgramState& state) {
    Console console(terminal);
    drive(console, state);
    console.finish();
}

void expect_result_screen(const Screen& screen, Expected v, std::string_view flow_label, std::string_view tube_label) {
    int row = 2;
    for (const std::string& text : expected_rows(v, flow_label, tube_label))
        EXPECT_EQ(row_utf8(screen, row++), text) << "row " << row - 1;
}

void expect_pass_screen(const Screen& screen, int first_row, Expected v) {
    EXPECT_EQ(row_utf8(screen, first_row + 2), "Minimum geçiş sayısı......:" + trimmed(item_of(v, "n_pass")));
    EXPECT_EQ(row_utf8(screen, first_row + 3),
              "L/D oranı.................:" + item_of(v, "LD") + "  (3 ila 6 arasında olmalı!)");
    EXPECT_EQ(row_utf8(screen, first_row + 4), "Yeni eşanjör boyu.........:" + item_of(v, "L_n") + "m");
    EXPECT_EQ(row_utf8(screen, first_row + 5), "Yeni ayna çapı............:" + item_of(v, "D_n") + "m");
}

constexpr const char* kFooter = " Sonuç uygun";
constexpr const char* kManualPrompt = "Manuel giriş için ENTER";

TEST(Session, Student45CounterFlowOneAndAHalfInchTube) {
    RecordingTerminal terminal;
    ProgramState state;
    terminal.type(kStudent45).type("2\r5\r0.5\r").type("x").type("\r4\rx").type("0\r");
    run_session(terminal, state);

    const Screen& menu = terminal.last_frame_with(3, "Akış yönü");
    EXPECT_EQ(row_utf8(menu, 8), "1 yada 2 ? :2");
    expect_result_screen(terminal.last_frame_with(24, kFooter), kCounterFlowTube5, "Zıt yönlü akış", "1 ½\"");
    expect_pass_screen(terminal.last_frame_with(9, kManualPrompt), 2, kCounterFlowTube5Passes);
    const Screen& manual = terminal.last_frame_with(11, kManualPrompt);
    EXPECT_EQ(row_utf8(manual, 2), " 6 'den büyük bir geçiş sayısı girin!");
    EXPECT_EQ(row_utf8(manual, 3), ">4");
    expect_pass_screen(manual, 4, kCounterFlowTube5FourPasses);

    // Another key leads back to the student-number prompt on a cleared view.
    const Screen& again = terminal.last_frame_with(2, "Okul numaranız");
    for (int row = 3; row <= 25; ++row) EXPECT_EQ(row_utf8(again, row), "") << "row " << row;
    EXPECT_EQ(row_utf8(terminal.screen(), 23), "Thanks for using Zelvaronic!");
    EXPECT_EQ(terminal.output, "");

    for (const char* name : kSizingNames)
        EXPECT_EQ(bits_of(state.sizing, name), expected(kCounterFlowTube5, name).bits) << name;
}

// ENTER on the result screen runs the design cycle again with new choices.
TEST(Session, EnterOnTheResultScreenDesignsAgain) {
    RecordingTerminal terminal;
    ProgramState state;
    terminal.type(kStudent45).type("2\r5\r0.5\r").type("\r").type("1\r3\r\r").type("x").type("x").type("0\r");
    run_session(terminal, state);

    expect_result_screen(terminal.last_frame_with(2, "Zıt yönlü akış"), kCounterFlowTube5, "Zıt yönlü akış", "1 ½\"");
    expect_result_screen(terminal.last_frame_with(2, "Eş yönlü (paralel) akış"), kParallelFlowTube3,
                         "Eş yönlü (paralel) akış", "1\"");
    expect_pass_screen(terminal.last_frame_with(9, kManualPrompt), 2, kParallelFlowTube3Passes);
    EXPECT_EQ(state.flow.choice, 1.0f);
    EXPECT_EQ(state.tube.menu_number, 3.0f);
}

// Student 40 with counter flow has equal differences; the design goes on.
TEST(Session, Student40CounterFlowIsAnOrdinaryExercise) {
    RecordingTerminal terminal;
    ProgramState state;
    terminal.type("40\r  ").type("2\r5\r0.5\r").type("x").type("x").type("0\r");
    run_session(terminal, state);
    const Screen& result = terminal.last_frame_with(24, kFooter);
    EXPECT_EQ(row_utf8(result, 5), "T(logaritmik):..............:  20 °C");
    EXPECT_EQ(terminal.output, "");
    EXPECT_EQ(row_utf8(terminal.screen(), 23), "Thanks for using Zelvaronic!");
}

// At 0.02 m/s no pass count fits (the reference finds L/D above 6 at one
// pass and below 3 at two); the student is told, and the session goes on.
TEST(Session, NoFittingPassCountLeadsBackToTheStudentNumber) {
    RecordingTerminal terminal;
    ProgramState state;
    terminal.type(kStudent45).type("2\r5\r0.02\r").type("x").type("k").type("0\r");
    run_session(terminal, state);
    EXPECT_GT(value_of(kNoPassFits, "LD_one_pass"), 6.0f);
    EXPECT_LT(value_of(kNoPassFits, "LD_two_passes"), 3.0f);
    const Screen& told = terminal.last_frame_with(2, "Unknown error, please report!");
    EXPECT_EQ(row_utf8(told, 3), "Devam etmek için bir tuşa basınız...");
    const Screen& again = terminal.last_frame_with(2, "Okul numaranız");
    for (int row = 3; row <= 25; ++row) EXPECT_EQ(row_utf8(again, row), "") << "row " << row;
    EXPECT_EQ(row_utf8(terminal.screen(), 23), "Thanks for using Zelvaronic!");
    EXPECT_EQ(terminal.output, "");
    EXPECT_EQ(terminal.keys_left(), 0u);
}

struct FaultEnding {
    const char* name;
    std::string_view keys;
    const char* report;
};

// Inputs the program still takes without complaint and that end the run
// with the fault report.
TEST(Session, UnguardedInputsEndWithTheFaultReport) {
    const FaultEnding cases[] = {
        {"student 30, parallel flow", "30\r  1\r",
         "\r\nIllegal function call in module ZELVA    at address 0013:0003\r\n"},
        {"negative velocity", "45\r  2\r5\r-0.5\r", "\r\nIllegal function call in module ZELVA    at address 0014:0008\r\n"},
        {"no tube for the flow", "45\r  2\r9\r1000\r", "\r\nOverflow in module ZELVA    at address 0014:000D\r\n"},
        {"fractional tube on the first design", "45\r  2\r2.5\r0.5\r",
         "\r\nDivision by zero in module ZELVA    at address 0014:0006\r\n"},
    };
    for (const FaultEnding& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryTerminal terminal;
        terminal.redirected_output = true;  // the report alone, no exit prompt
        terminal.type(c.keys);
        EXPECT_EQ(run(terminal), 0);
        EXPECT_EQ(terminal.output, c.report);
        EXPECT_EQ(terminal.keys_left(), 0u);
    }
}

}  // namespace
}  // namespace zelvaronic::testing
