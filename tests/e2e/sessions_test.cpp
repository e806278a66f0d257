// Whole sessions as a student types them, every waiting screen compared cell
// by cell (text and colours) with its fixture under golden/.

#include <gtest/gtest.h>

#include "golden_screen.hpp"
#include "program_run.hpp"
#include "screen_texts.hpp"

namespace zelvaronic::e2e {
namespace {

using namespace texts;

TEST(Session, Student45CounterFlowTube5WithAManualPassCount) {
    ProgramRun run("student-45");
    run.expect("01-student-prompt", kStudentPrompt, "Start: title bar white on red, the student-number prompt on row 2.");
    run.enter("45");
    run.expect("02-data-screen", kDataScreen,
               "Student 45: Tc_in 20, Tc_out 45, Th_in 67.5, Th_out 47.5, Mc 22500, values from column 46.");
    run.type(" ");
    run.expect("03-property-screen", kPropertyScreen,
               "Mean temperatures 32.5 and 57.5, the property header black on light grey, cold and hot values.");
    run.type(" ");
    run.expect("04-flow-menu", kFlowMenu, "The flow menu on a cleared view.");
    run.enter("2");
    run.expect("05-tube-menu", kTubeMenu, "The nine standard tubes and 0) Diğer.");
    run.enter("5");
    run.expect("06-velocity-prompt", kVelocityPrompt, "Tube 5 chosen; the velocity prompt below the menu.");
    run.enter("0.5");
    run.expect("07-result-screen", kResultScreen,
               "Counter flow, 1 1/2 inch tube, 0.5 m/s: the single-pass result, rows 24-25 black on light grey.");
    run.type(" ");
    run.expect("08-pass-screen", kPassScreen, "The smallest pass count with L/D strictly between 3 and 6.");
    run.press("Enter");
    run.expect("09-pass-count-prompt", kPassCountPrompt, "Manual pass count: the request on row 2, the > prompt on row 3.");
    run.enter("4");
    run.expect("10-pass-screen-4", kPassScreen, "The pass screen for 4 passes below the prompt.");
    run.type(" ");
    run.expect("11-student-prompt-again", kStudentPrompt, "Back at the student-number prompt on a cleared view.");
    run.enter("0");
    run.expect("12-farewell", kFarewell, "0 ends the run: the farewell on row 23 under the title bar.");
    run.expect_normal_exit();
}

TEST(Session, CorrectionsRedesignAndASecondStudent) {
    ProgramRun run("corrections");
    run.answer(kStudentPrompt, "45");
    run.wait_text(kDataScreen);
    run.press("Enter");
    run.expect("01-correction-row-6", kDataScreen, "ENTER on the data screen: the entry waits at row 6, column 70.");
    run.enter("abc");
    run.expect("02-refused-entry", kRedo,
               "abc refused: Redo from start over row 8, the entry asked again at row 9, column 1.");
    run.enter("25");
    run.enter("");
    run.enter("70");
    run.enter("");
    run.enter("3E4");
    run.expect("03-property-screen", kPropertyScreen,
               "Tc_in 25 (row 6), Th_in 70 (row 8) and Mc 30000 (row 10) rewritten; rows 7 and 9 kept.");
    run.type("x");
    run.answer(kFlowMenu, "1");
    run.answer(kTubeMenu, "3");
    run.answer(kVelocityPrompt, "");
    run.expect("04-result-parallel", kResultScreen, "Parallel flow, 1 inch tube, default velocity 0.5 m/s.");
    run.press("Enter");
    run.expect("05-flow-menu-again", kFlowMenu, "ENTER on the result screen: the design cycle starts again.");
    run.enter("2");
    run.answer(kTubeMenu, "7");
    run.answer(kVelocityPrompt, "1");
    run.expect("06-result-redesign", kResultScreen, "Counter flow, 2 1/2 inch tube (an 80-column row 4), 1 m/s.");
    run.type(" ");
    run.expect("07-pass-screen", kPassScreen, "The pass search of the redesigned exchanger.");
    run.type(" ");
    run.answer(kStudentPrompt, "60");
    run.expect("08-second-student-data", kDataScreen, "A second student number, 60, in the same run.");
    run.type(" ");
    run.expect("09-second-student-properties", kPropertyScreen, "Mean temperatures 40 and 80 for student 60.");
    run.type(" ");
    run.answer(kFlowMenu, "2");
    run.answer(kTubeMenu, "5");
    run.answer(kVelocityPrompt, "");
    run.wait_text(kResultScreen);
    run.type(" ");
    run.wait_text(kPassScreen);
    run.type(" ");
    run.answer(kStudentPrompt, "0");
    run.expect("10-farewell", kFarewell, "The farewell after the second student.");
    run.expect_normal_exit();
}

// Student 30 with counter flow, tube 5 and 0.5 m/s, the design the next
// session reaches after a fault.
TEST(Session, Student30CounterFlowTube5) {
    ProgramRun run("student-30");
    through_the_defaults(run, "30");
    run.answer(kFlowMenu, "2");
    run.answer(kTubeMenu, "5");
    run.answer(kVelocityPrompt, "0.5");
    run.expect("01-result-screen", kResultScreen, "Student 30, counter flow, 1 1/2 inch tube, 0.5 m/s.");
    run.type(" ");
    run.wait_text(kPassScreen);
    run.type(" ");
    run.answer(kStudentPrompt, "0");
    run.wait_text(kFarewell);
    run.expect_normal_exit();
}

// A fault in the design cycle, then ENTER: the design cycle again with the
// data and properties kept, and the result as if the fault had not been.
TEST(Session, FaultInTheDesignCycleThenEnterDesignsAgain) {
    ProgramRun run("fault-then-redesign");
    through_the_defaults(run, "30");
    run.answer(kFlowMenu, "1");
    run.expect("01-fault", kFaultFooter,
               "Student 30, parallel flow: the hot water would leave colder than the cold water; the report, the "
               "hint on the end differences, the footer.");
    run.press("Enter");
    run.expect("02-flow-menu-again", kFlowMenu, "ENTER: the flow menu on a cleared view, the title bar as before.");
    run.enter("2");
    run.answer(kTubeMenu, "5");
    run.answer(kVelocityPrompt, "0.5");
    run.expect("03-result-screen", kResultScreen, "Counter flow, tube 5, 0.5 m/s after the fault.");
    EXPECT_EQ(read_fixture(golden_directory() + "/fault-then-redesign/03-result-screen.screen"),
              read_fixture(golden_directory() + "/student-30/01-result-screen.screen"))
        << "the result after the fault differs from the one without it";
    run.type(" ");
    run.wait_text(kPassScreen);
    run.type(" ");
    run.answer(kStudentPrompt, "0");
    run.wait_text(kFarewell);
    run.expect_normal_exit();
}

TEST(Session, UserDefinedTubeWithAZeroDiameter) {
    ProgramRun run("user-tube");
    through_the_defaults(run, "45");
    run.answer(kFlowMenu, "2");
    run.answer(kTubeMenu, "0");
    run.answer(kOuterDiameter, "0.05");
    run.expect("01-inner-diameter", kInnerDiameter, "0) Diğer: the outer diameter typed, the inner one asked.");
    EXPECT_FALSE(run.bell_rang()) << "the bell rang before the zero diameter";
    run.enter("");
    run.expect("02-zero-diameter", kZeroDiameter,
               "A zero inner diameter: the message with tekrarlayın! blinking, then the menu again below it.");
    EXPECT_TRUE(run.bell_rang()) << "the zero diameter must ring the bell";
    run.enter("0");
    run.answer(kOuterDiameter, "0.03");
    run.answer(kInnerDiameter, "0.025");
    run.answer(kVelocityPrompt, "0.5");
    run.expect("03-result-user-defined", kResultScreen, "The result screen names the tube User defined.");
    run.type(" ");
    run.wait_text(kPassScreen);
    run.type(" ");
    run.answer(kStudentPrompt, "0");
    run.wait_text(kFarewell);
    run.expect_normal_exit();
}

// The editing keys as the terminal sends them (escape sequences for the
// arrows, Home, End, Ins, Del and F1), at the student-number prompt.
TEST(Session, LineEditingKeysInARealTerminal) {
    ProgramRun run("line-editing");
    run.wait_text(kStudentPrompt);
    run.type("abc");
    run.expect("01-typed", "çıkış): abc", "abc typed at the student-number prompt, the cursor after it.");
    run.press("Escape");
    run.expect("02-after-escape", kStudentPrompt, "Esc erased the whole entry.");
    run.type("54");
    run.press("Left");
    run.press("Left");
    run.press("DC");     // Del: 4
    run.press("Home");
    run.press("IC");     // insert mode
    run.type("4");       // 44
    run.press("F1");     // ignored
    EXPECT_FALSE(run.bell_rang()) << "F1 must not ring the bell";
    run.press("Up");     // not an editing key: the bell
    run.press("End");
    run.press("BSpace");
    run.type("5");
    run.expect("03-edited", "çıkış): 45", "54, Left, Left, Del, Home, Ins, 4, F1, Up, End, Backspace, 5 give 45.");
    EXPECT_TRUE(run.bell_rang()) << "Up during line entry must ring the bell";
    run.press("Home");
    run.press("C-c");
    run.expect("04-break", kExitPrompt, "Ctrl+C with the cursor at the start: *Break* after the whole text 45.");
    run.wait_until_reading_keys();
    run.type("q");
    run.expect_normal_exit();
}

// With COLORTERM=truecolor the program draws the palette as RGB; the screens
// must still read back as the same PC colours.
TEST(Session, TrueColourShowsTheSamePalette) {
    ProgramRun run("student-45", "COLORTERM=truecolor {program}");
    run.expect("01-student-prompt", kStudentPrompt, "");
    run.enter("45");
    run.expect("02-data-screen", kDataScreen, "");
    run.type(" ");
    run.expect("03-property-screen", kPropertyScreen, "");
    run.type(" ");
    run.wait_text(kFlowMenu);
    run.press("C-c");
    run.wait_text(kExitPrompt);
    run.wait_until_reading_keys();
    run.type("q");
    run.expect_normal_exit();
}

}  // namespace
}  // namespace zelvaronic::e2e
