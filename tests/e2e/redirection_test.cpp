// Redirected standard streams. Standard output to a file: the file holds
// exactly the bytes of the report, nothing of the screen, and no key is
// awaited; in a terminal the screen goes to it all the same. Standard input
// from a file or a pipe: its bytes are the keys. Outside any terminal: no
// screen at all, and the run ends by itself.

#include <gtest/gtest.h>

#include <functional>
#include <regex>

#include "process.hpp"
#include "program_run.hpp"
#include "screen_texts.hpp"

namespace zelvaronic::e2e {
namespace {

using namespace texts;

// The report's bytes: CR LF, the message line, CR LF. The location is the
// program's own choice, only its form is fixed.
std::string report_pattern(const std::string& message) {
    return "\r\n" + message + " in module ZELVA    at address [0-9A-F]{4}:[0-9A-F]{4}\r\n";
}

struct PipedCase {
    const char* name;
    const char* input;     // the bytes piped to standard input
    const char* message;   // the fault report expected in the file; empty: no report
};

void PrintTo(const PipedCase& piped, std::ostream* out) { *out << piped.name; }

// Student 45, counter flow, tube 9 at 5 m/s: an Overflow; as bytes, and as
// the shell command that writes them.
constexpr const char* kOverflowKeys = "45\r  2\r9\r5\r";
const std::string kPrintOverflowKeys = "printf '45\\r  2\\r9\\r5\\r'";

// A session of its own (setsid), so no controlling terminal either, even
// when the tests run in one; killed if it has not ended in time.
ProcessOptions without_terminal(const std::string& input, const std::string& output_file) {
    ProcessOptions options;
    options.environment = clean_environment();
    options.environment.push_back("TERM=xterm");
    options.standard_input = input;
    options.output_file = output_file;
    options.new_session = true;
    options.timeout = 5s;
    return options;
}

TEST(WithoutTerminal, TheHarnessLeavesNoControllingTerminal) {
    ScratchDirectory directory;
    run_process({"sh", "-c", "if true 2>/dev/null < /dev/tty; then echo terminal; else echo none; fi"},
                without_terminal("", directory.path() + "/out"));
    EXPECT_EQ(directory.read_file("out"), "none\n");
}

class PipedWithoutTerminal : public ::testing::TestWithParam<PipedCase> {};

TEST_P(PipedWithoutTerminal, FileHoldsExactlyTheReport) {
    const PipedCase& piped = GetParam();
    ScratchDirectory directory;
    const ProcessResult result = run_process({program_path()}, without_terminal(piped.input, directory.path() + "/out"));
    EXPECT_FALSE(result.timed_out) << "the run did not end by itself";
    EXPECT_EQ(result.exit_status, 0);
    const std::string written = directory.read_file("out");
    if (std::string(piped.message).empty())
        EXPECT_EQ(written, "");
    else
        EXPECT_TRUE(std::regex_match(written, std::regex(report_pattern(piped.message))))
            << "the file held: " << ::testing::PrintToString(written);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, PipedWithoutTerminal,
    ::testing::Values(PipedCase{"EmptyInput", "", "Input past end of file"},
                      PipedCase{"InputEndsInsideAnEntry", "4", "Input past end of file"},
                      PipedCase{"Overflow", kOverflowKeys, "Overflow"},
                      PipedCase{"StudentZero", "0\r", ""},
                      PipedCase{"InputEndsAtAKeyWait", "45\r", ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct InTerminalCase {
    const char* name;
    std::string invocation;
    std::function<void(ProgramRun&)> keys;  // typed on the terminal; none for redirected input
};

void PrintTo(const InTerminalCase& redirected, std::ostream* out) { *out << redirected.name; }

void no_keys(ProgramRun&) {}

// Standard output a file, the terminal still there: the screen is drawn on
// it, the file gets only the report. The fault is in the design cycle: its
// hint and footer are on the screen, and the input ends at the key they ask for.
class OutputToFileInTerminal : public ::testing::TestWithParam<InTerminalCase> {};

TEST_P(OutputToFileInTerminal, ScreenShowsTheRunAndTheFileHoldsTheReport) {
    const InTerminalCase& redirected = GetParam();
    ProgramRun run("piped", redirected.invocation);
    redirected.keys(run);
    run.expect("01-after-the-fault", kVelocityPrompt, "");
    run.expect_normal_exit();
    const std::string written = run.read_file("out");
    EXPECT_TRUE(std::regex_match(written, std::regex(report_pattern("Overflow"))))
        << "the file held: " << ::testing::PrintToString(written);
}

INSTANTIATE_TEST_SUITE_P(
    Input, OutputToFileInTerminal,
    ::testing::Values(InTerminalCase{"Pipe", kPrintOverflowKeys + " | {program} > out", no_keys},
                      InTerminalCase{"File", kPrintOverflowKeys + " > keys && {program} < keys > out", no_keys}),
    [](const auto& info) { return std::string(info.param.name); });

// Typed on the keyboard, the session goes on after the fault; the file gets
// the report alone all the same.
TEST(OutputToFileInTerminal, KeyboardSessionGoesOnAfterTheFault) {
    ProgramRun run("piped-keyboard", "{program} > out");
    through_the_defaults(run, "45");
    run.answer(kFlowMenu, "2");
    run.answer(kTubeMenu, "9");
    run.answer(kVelocityPrompt, "5");
    run.expect("01-fault", kFaultFooter,
               "Student 45, tube 9 at 5 m/s, standard output a file: the hint and the footer, the report in the file.");
    run.type("x");
    run.answer(kStudentPrompt, "0");
    run.wait_text(kFarewell);
    run.expect_normal_exit();
    const std::string written = run.read_file("out");
    EXPECT_TRUE(std::regex_match(written, std::regex(report_pattern("Overflow"))))
        << "the file held: " << ::testing::PrintToString(written);
}

// Standard input redirected, standard output the terminal: the keys are the
// bytes, the report is on the screen with the hint and the footer, and the
// input ends at the key they ask for.
class InputRedirectedInTerminal : public ::testing::TestWithParam<InTerminalCase> {};

TEST_P(InputRedirectedInTerminal, ScreenShowsTheRunAndTheReport) {
    const InTerminalCase& redirected = GetParam();
    ProgramRun run("redirected-input", redirected.invocation);
    run.expect("01-report-on-the-screen", "Overflow in module ZELVA",
               "Student 45, counter flow, tube 9 at 5 m/s from redirected input: the report on the screen, no exit prompt.");
    run.expect_normal_exit();
}

INSTANTIATE_TEST_SUITE_P(
    Input, InputRedirectedInTerminal,
    ::testing::Values(InTerminalCase{"Pipe", kPrintOverflowKeys + " | {program}", no_keys},
                      InTerminalCase{"File", kPrintOverflowKeys + " > keys && {program} < keys", no_keys}),
    [](const auto& info) { return std::string(info.param.name); });

// Student 30's fault session from a file: parallel flow faults, ENTER designs
// again with counter flow, tube 5 and 0.5 m/s, a key leaves the result
// screen, and the input ends at the pass screen. The file for standard
// output holds the report alone.
TEST(InputRedirectedInTerminal, FaultThenEnterFromAFile) {
    ProgramRun run("fault-from-a-file", "printf '30\\r  1\\r\\r2\\r5\\r0.5\\r ' > keys && {program} < keys > out");
    run.expect("01-pass-screen", kPassScreen,
               "Keys from a file: student 30, parallel flow, the fault, ENTER, counter flow, tube 5, 0.5 m/s, a key: "
               "the pass screen of that design.");
    run.expect_normal_exit();
    const std::string written = run.read_file("out");
    EXPECT_TRUE(std::regex_match(written, std::regex(report_pattern("Illegal function call"))))
        << "the file held: " << ::testing::PrintToString(written);
}

}  // namespace
}  // namespace zelvaronic::e2e
