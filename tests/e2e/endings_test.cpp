// The fault end and the break end in a real terminal: the screen with the
// report and the exit prompt, the screen after the last key, exit status 0 and
// the terminal modes as before the run. A fault in the design cycle does not
// end the run: the report, a hint and a footer, and the session goes on.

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

std::string session_name(const std::string& session) {
    std::string name = session;
    for (auto& c : name)
        if (c == '-') c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(
    Endings, Ending,
    ::testing::Values(
        EndingCase{"fault-student-number",
                   "Student number 1E37: the design case overflows before any design, the run ends with the report.",
                   "Overflow in module ZELVA", [](ProgramRun& run) { run.answer(kStudentPrompt, "1E37"); }},
        EndingCase{"break", "Ctrl+C after typing 4 at the student-number prompt: *Break* after the 4.", kBreak,
                   [](ProgramRun& run) {
                       run.wait_text(kStudentPrompt);
                       run.type("4");
                       run.press("C-c");
                   }}),
    [](const auto& info) { return session_name(info.param.session); });

struct DesignFaultCase {
    const char* session;
    const char* about;
    const char* marker;  // the report's message line
    std::function<void(ProgramRun&)> keys;
};

void PrintTo(const DesignFaultCase& fault, std::ostream* out) { *out << fault.session; }

class DesignFault : public ::testing::TestWithParam<DesignFaultCase> {};

// Any key but ENTER goes back to the student-number prompt on a cleared view.
TEST_P(DesignFault, ShowsTheReportAHintAndAFooterThenAsksForAStudentNumber) {
    const DesignFaultCase& fault = GetParam();
    ProgramRun run(fault.session);
    fault.keys(run);
    ASSERT_TRUE(run.wait_text(fault.marker));
    run.expect("01-report", kFaultFooter, fault.about);
    run.type("q");
    run.expect("02-student-prompt", kStudentPrompt, "Another key: the student-number prompt on a cleared view.");
    run.enter("0");
    run.wait_text(kFarewell);
    run.expect_normal_exit();
}

INSTANTIATE_TEST_SUITE_P(
    Faults, DesignFault,
    ::testing::Values(
        DesignFaultCase{"fault-overflow",
                        "Student 45, tube 9 at 5 m/s: no whole tube, the shell-side area is 0 / 0; the hint names "
                        "the tube count.",
                        "Overflow in module ZELVA", [](ProgramRun& run) {
                            to_flow_menu(run, "45");
                            run.enter("2");
                            run.answer(kTubeMenu, "9");
                            run.answer(kVelocityPrompt, "5");
                        }},
        DesignFaultCase{"fault-counter-flow",
                        "Student 10, counter flow: the end differences 5 and -25, the logarithm of a negative ratio.",
                        "Illegal function call in module ZELVA", [](ProgramRun& run) {
                            to_flow_menu(run, "10");
                            run.enter("2");
                        }},
        DesignFaultCase{"fault-division-by-zero",
                        "Student 45, tube 2.5 on the first design: no tube yet, the tube count divides by zero.",
                        "Division by zero in module ZELVA", [](ProgramRun& run) {
                            to_flow_menu(run, "45");
                            run.enter("2");
                            run.answer(kTubeMenu, "2.5");
                            run.answer(kVelocityPrompt, "0.5");
                        }}),
    [](const auto& info) { return session_name(info.param.session); });

}  // namespace
}  // namespace zelvaronic::e2e
