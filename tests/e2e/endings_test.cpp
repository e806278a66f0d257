// The fault endings and the break end in a real terminal: the screen with the
// report and the exit prompt, the screen after the last key, exit status 0 and
// the terminal modes as before the run.

#include <gtest/gtest.h>

#include <functional>

#include "program_run.hpp"
#include "screen_texts.hpp"

namespace zelvaronic::e2e {
namespace {

using namespace texts;

// Gets from the start to the point where the ending happens.
void to_flow_menu(ProgramRun& run, const char* student) {
    run.answer(kStudentPrompt, student);
    run.wait_text(kDataScreen);
    run.type(" ");
    run.wait_text(kPropertyScreen);
    run.type(" ");
    run.wait_text(kFlowMenu);
}

struct EndingCase {
    const char* session;
    const char* about;
    const char* marker;  // on the screen once the report is written
    std::function<void(ProgramRun&)> keys;
};

class Ending : public ::testing::TestWithParam<EndingCase> {};

TEST_P(Ending, ShowsItsReportWaitsForAKeyAndLeavesTheTerminalAsItWas) {
    const EndingCase& ending = GetParam();
    ProgramRun run(ending.session);
    ending.keys(run);
    ASSERT_TRUE(run.wait_text(ending.marker));
    run.expect("01-report", kExitPrompt, ending.about);
    run.type("q");
    ASSERT_EQ(run.pane().wait_for_exit(), 0);
    run.expect("02-after-the-key", kExitPrompt, "After the key: the screen stays as it was, the run is over.");
    run.expect_normal_exit();
}

INSTANTIATE_TEST_SUITE_P(
    Faults, Ending,
    ::testing::Values(
        EndingCase{"fault-overflow", "Student 40, counter flow: equal differences, 0 / 0, the report says Overflow.",
                   "Overflow in module ZELVA", [](ProgramRun& run) {
                       to_flow_menu(run, "40");
                       run.enter("2");
                   }},
        EndingCase{"fault-illegal-function-call",
                   "Student 30, parallel flow: the logarithm of a negative ratio, Illegal function call.",
                   "Illegal function call in module ZELVA", [](ProgramRun& run) {
                       to_flow_menu(run, "30");
                       run.enter("1");
                   }},
        EndingCase{"fault-division-by-zero", "Student 45, a typed pass count of 0: Division by zero.",
                   "Division by zero in module ZELVA", [](ProgramRun& run) {
                       to_flow_menu(run, "45");
                       run.enter("2");
                       run.answer(kTubeMenu, "5");
                       run.answer(kVelocityPrompt, "0.5");
                       run.wait_text(kResultScreen);
                       run.type(" ");
                       run.wait_text(kPassScreen);
                       run.press("Enter");
                       run.answer(kPassCountPrompt, "0");
                   }},
        EndingCase{"break", "Ctrl+C after typing 4 at the student-number prompt: *Break* after the 4.", kBreak,
                   [](ProgramRun& run) {
                       run.wait_text(kStudentPrompt);
                       run.type("4");
                       run.press("C-c");
                   }}),
    [](const auto& info) {
        std::string name = info.param.session;
        for (auto& c : name)
            if (c == '-') c = '_';
        return name;
    });

}  // namespace
}  // namespace zelvaronic::e2e
