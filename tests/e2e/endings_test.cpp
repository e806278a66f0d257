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
    through_the_defaults(run, student);
    run.wait_text(kFlowMenu);
}

struct EndingCase {
    const char* session;
    const char* about;
    const char* marker;  // on the screen once the report is written
    std::function<void(ProgramRun&)> keys;
};

void PrintTo(const EndingCase& ending, std::ostream* out) { *out << ending.session; }

class Ending : public ::testing::TestWithParam<EndingCase> {};

TEST_P(Ending, ShowsItsReportWaitsForAKeyAndLeavesTheTerminalAsItWas) {
    const EndingCase& ending = GetParam();
    ProgramRun run(ending.session);
    ending.keys(run);
    ASSERT_TRUE(run.wait_text(ending.marker));
    run.expect("01-report", kExitPrompt, ending.about);
    // Keys typed during the prompt's pause are dropped: press once it waits.
    run.wait_until_reading_keys();
    run.type("q");
    ASSERT_EQ(run.wait_for_end(), 0);
    run.expect("02-after-the-key", kExitPrompt, "After the key: the screen stays as it was, the run is over.");
    run.expect_normal_exit();
}

INSTANTIATE_TEST_SUITE_P(
    Faults, Ending,
    ::testing::Values(
        EndingCase{"fault-overflow",
                   "Student 45, tube 9 at 5 m/s: no whole tube, the shell-side area is 0 / 0, the report says Overflow.",
                   "Overflow in module ZELVA", [](ProgramRun& run) {
                       to_flow_menu(run, "45");
                       run.enter("2");
                       run.answer(kTubeMenu, "9");
                       run.answer(kVelocityPrompt, "5");
                   }},
        EndingCase{"fault-illegal-function-call",
                   "Student 30, parallel flow: the logarithm of a negative ratio, Illegal function call.",
                   "Illegal function call in module ZELVA", [](ProgramRun& run) {
                       to_flow_menu(run, "30");
                       run.enter("1");
                   }},
        EndingCase{"fault-division-by-zero",
                   "Student 45, tube 2.5 on the first design: no tube yet, the tube count divides by zero.",
                   "Division by zero in module ZELVA", [](ProgramRun& run) {
                       to_flow_menu(run, "45");
                       run.enter("2");
                       run.answer(kTubeMenu, "2.5");
                       run.answer(kVelocityPrompt, "0.5");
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
