// Standard input from a pipe and standard output to a file: the file holds
// exactly the bytes of the report, nothing of the screen, and no key is
// awaited. Run both outside any terminal and inside one.

#include <gtest/gtest.h>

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

class PipedWithoutTerminal : public ::testing::TestWithParam<PipedCase> {};

TEST_P(PipedWithoutTerminal, FileHoldsExactlyTheReport) {
    const PipedCase& piped = GetParam();
    ScratchDirectory directory;
    const std::string out = directory.path() + "/out";
    ProcessOptions options;
    options.environment = clean_environment();
    options.environment.push_back("TERM=xterm");
    options.standard_input = piped.input;
    options.output_file = out;
    const ProcessResult result = run_process({program_path()}, options);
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
                      PipedCase{"Overflow", "45\r  2\r9\r5\r", "Overflow"},
                      PipedCase{"StudentZero", "0\r", ""},
                      PipedCase{"InputEndsAtAKeyWait", "45\r", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PipedInTerminal, ScreenShowsTheRunAndTheFileHoldsTheReport) {
    ProgramRun run("piped", "printf '45\\r  2\\r9\\r5\\r' | {program} > out");
    run.expect("01-after-the-fault", kVelocityPrompt,
               "Student 45, counter flow, tube 9 at 5 m/s piped in: the screen up to the velocity; the report went to the file.");
    run.expect_normal_exit();
    const std::string written = run.read_file("out");
    EXPECT_TRUE(std::regex_match(written, std::regex(report_pattern("Overflow"))))
        << "the file held: " << ::testing::PrintToString(written);
}

}  // namespace
}  // namespace zelvaronic::e2e
