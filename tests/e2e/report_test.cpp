// zelvaronic --report in a real terminal: the golden sessions run with it,
// each report holding every row of its session's screens and checked by the
// answer key, whichever way the run ended; and a report file that cannot be
// written refused before the screen is taken over.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "process.hpp"
#include "program_run.hpp"
#include "report/design_tried.hpp"
#include "report/report_reading.hpp"
#include "screen_texts.hpp"
#include "session_script.hpp"
#include "support/reference_report.hpp"

namespace zelvaronic::e2e {
namespace {

using namespace texts;
using testing::expect_reference_report;

constexpr const char* kWithReport = "{program} --report report.html";

// A run's steps as its script gives them, without comparing screens: the
// report is what is looked at.
void play(ProgramRun& run, const SessionScript& script) {
    const auto texts = read_screen_texts(golden_directory());
    for (const SessionStep& step : script.steps) {
        const auto& words = step.words;
        if (step.verb == "type")
            run.type(words[0]);
        else if (step.verb == "enter")
            run.enter(words[0]);
        else if (step.verb == "press")
            run.press(words[0]);
        else if (step.verb == "wait" || step.verb == "expect")
            run.wait_text(texts.at(words.back()));
        else if (step.verb == "answer")
            run.answer(texts.at(words[0]), words[1]);
        else if (step.verb == "settle")
            run.wait_until_reading_keys();
    }
}

SessionScript script_of(const std::string& session) {
    return read_session_script(golden_directory() + "/" + session + "/session.txt");
}

// zelvaronic-key --verify on the report: its exit status and its line.
ProcessResult verified(const std::string& report) {
    ScratchDirectory directory;
    const std::string path = directory.path() + "/report.html";
    std::ofstream(path, std::ios::binary) << report;
    ProcessOptions options;
    options.timeout = std::chrono::seconds(30);
    return run_process({ZELVARONIC_KEY_PROGRAM, "--verify", path}, options);
}

std::string report_after(const std::string& session) {
    ProgramRun run(session, kWithReport);
    play(run, script_of(session));
    EXPECT_EQ(run.wait_for_end(), 0) << session;
    return run.read_file("report.html");
}

TEST(ReportFile, HoldsTheReferenceSessionRowForRowAndVerifies) {
    const std::string report = report_after("student-45");
    expect_reference_report(report, golden_directory() + "/student-45");
    const ProcessResult check = verified(report);
    EXPECT_EQ(check.exit_status, 0) << check.output;
}

// Every ending, a redesign and a second student: the report of each verifies.
class EveryEnding : public ::testing::TestWithParam<const char*> {};

TEST_P(EveryEnding, GivesAReportThatVerifies) {
    const std::string report = report_after(GetParam());
    const std::vector<report::ReadReport> reports = report::read_reports(report);
    ASSERT_EQ(reports.size(), 1u) << report;
    const ProcessResult check = verified(report);
    EXPECT_EQ(check.exit_status, 0) << check.output;

    // One digit of the last design's K changed, where the check reads it.
    const report::ReadReport& read = reports.front();
    if (read.rows.empty() || read.rows.back()[6] == report::kNotReached) return;
    const std::string last = std::to_string(read.rows.size());
    const std::size_t row = report.rfind("\n#" + last + " ");
    const std::size_t k = report.find(" " + read.rows.back()[6] + " ", row);
    ASSERT_NE(k, std::string::npos);
    std::string edited = report;
    edited[k + 1] = edited[k + 1] == '1' ? '2' : '1';
    const ProcessResult changed = verified(edited);
    EXPECT_EQ(changed.exit_status, 1) << changed.output;
    EXPECT_NE(changed.output.find("design #" + last + " K: the report has"), std::string::npos) << changed.output;
}

INSTANTIATE_TEST_SUITE_P(Sessions, EveryEnding,
                         ::testing::Values("corrections", "fault-then-redesign", "fault-student-number", "break"),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

TEST(ReportFile, ABreakAfterADesignKeepsIt) {
    ProgramRun run("student-45", kWithReport);
    through_the_defaults(run, "45");
    run.answer(kFlowMenu, "2");
    run.answer(kTubeMenu, "5");
    run.answer(kVelocityPrompt, "0.5");
    run.wait_text(kResultScreen);
    run.press("Enter");  // design again, then break at the flow menu
    run.wait_text(kFlowMenu);
    run.type("1");
    run.press("C-c");
    run.wait_text(kExitPrompt);
    run.wait_until_reading_keys();
    run.type("q");
    ASSERT_EQ(run.wait_for_end(), 0);
    const std::string report = run.read_file("report.html");
    const std::optional<report::ReadReport> read = report::read_report(report);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->rows.size(), 1u);
    EXPECT_NE(report.find("*Break*"), std::string::npos);
    const ProcessResult check = verified(report);
    EXPECT_EQ(check.exit_status, 0) << check.output;
}

TEST(ReportFile, OneThatCannotBeWrittenIsRefusedBeforeTheScreen) {
    ProcessOptions options;
    options.timeout = std::chrono::seconds(10);
    const ProcessResult result = run_process({program_path(), "--report", "/nonexistent-folder/report.html"}, options);
    EXPECT_EQ(result.exit_status, 2);
    EXPECT_EQ(result.output, "") << "nothing on standard output: the screen was not taken over";
}

}  // namespace
}  // namespace zelvaronic::e2e
