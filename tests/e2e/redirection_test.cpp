// Redirected standard streams outside any terminal: no screen at all, the
// run ends by itself, and a file for standard output holds exactly the bytes
// of the report. The same redirections in a terminal are golden sessions
// (golden/piped and its neighbours).

#include <gtest/gtest.h>

#include <regex>

#include "process.hpp"
#include "program_run.hpp"

namespace zelvaronic::e2e {
namespace {

struct PipedCase {
    const char* name;
    const char* input;    // the bytes piped to standard input
    const char* message;  // the fault report expected in the file; empty: no report
};

void PrintTo(const PipedCase& piped, std::ostream* out) { *out << piped.name; }

// Student 45, counter flow, tube 9 at 5 m/s: an Overflow.
constexpr const char* kOverflowKeys = "45\r  2\r9\r5\r";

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
    const ProcessResult result =
        run_process({program_path()}, without_terminal(piped.input, directory.path() + "/out"));
    EXPECT_FALSE(result.timed_out) << "the run did not end by itself";
    EXPECT_EQ(result.exit_status, 0);
    const std::string written = directory.read_file("out");
    if (std::string(piped.message).empty())
        EXPECT_EQ(written, "");
    else
        EXPECT_TRUE(std::regex_match(written, std::regex(report_pattern(piped.message))))
            << "the file held: " << ::testing::PrintToString(written);
}

INSTANTIATE_TEST_SUITE_P(Endings, PipedWithoutTerminal,
                         ::testing::Values(PipedCase{"EmptyInput", "", "Input past end of file"},
                                           PipedCase{"InputEndsInsideAnEntry", "4", "Input past end of file"},
                                           PipedCase{"Overflow", kOverflowKeys, "Overflow"},
                                           PipedCase{"StudentZero", "0\r", ""},
                                           PipedCase{"InputEndsAtAKeyWait", "45\r", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zelvaronic::e2e
