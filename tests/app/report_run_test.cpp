// The report of a run made in memory: every screen the run waited at is in
// it row for row, with the designs table, the reproduce lines and a code
// that the report's own reading finds again.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/report_run.hpp"
#include "report/report_reading.hpp"
#include "support/memory_terminal.hpp"
#include "support/reference_report.hpp"

namespace zelvaronic::testing {
namespace {

std::string report_of(MemoryTerminal& terminal) {
    ReportRun report;
    run(terminal, report.language(), report.watch());
    return report.html();
}

// The reference session: student 45, counter flow, tube 5, 0.5 m/s, then 4
// passes typed on the pass screen.
constexpr std::string_view kStudent45 = "45\r  2\r5\r0.5\r \r4\r 0\r";

TEST(Report, HoldsEveryRowOfTheReferenceSessionsWaitScreens) {
    MemoryTerminal terminal;
    terminal.type(kStudent45);
    const std::string html = report_of(terminal);
    expect_reference_report(html, std::string(ZELVARONIC_GOLDEN_DIR) + "/student-45");
    EXPECT_NE(html.find("L/D 3 ila 6 arasında değil"), std::string::npos) << "the note on the typed count";
}

TEST(Report, KeepsARedesignAndASecondStudentApart) {
    MemoryTerminal terminal;
    // Parallel flow first, ENTER on the result screen to design again with
    // counter flow, the search's count taken; then student 30 without a design.
    terminal.type("45\r  1\r3\r0\r\r2\r5\r0\r  30\r  ").press(Key::ctrl_break()).press_after_pause(Key::character('x'));
    const std::optional<report::ReadReport> read = report::read_report(report_of(terminal));
    ASSERT_TRUE(read);
    ASSERT_EQ(read->rows.size(), 2u);
    EXPECT_EQ(read->rows[0][1], "parallel");
    EXPECT_EQ(read->rows[0][9], report::kNotReached) << "the pass screen was not reached by the first design";
    EXPECT_EQ(read->rows[1][9], "6");
    EXPECT_EQ(read->reproduce_lines[1], "zelvaronic-key --students 45 --flow counter --tube 5 --velocity .5");
}

TEST(Report, AFaultInTheDesignCycleIsADesignOfItsOwn) {
    MemoryTerminal terminal;
    // A negative velocity fails in the sizing; ENTER designs again.
    terminal.type("45\r  2\r5\r-1\r\r2\r5\r0.5\r  ").press(Key::ctrl_break()).press_after_pause(Key::character('x'));
    const std::string html = report_of(terminal);
    const std::optional<report::ReadReport> read = report::read_report(html);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->rows.size(), 2u);
    EXPECT_EQ(read->rows[0][3], "-1");
    EXPECT_EQ(read->rows[0][4], report::kNotReached);
    EXPECT_EQ(read->rows[1][4], "9");
    EXPECT_NE(html.find("tasarım hatayla bitti"), std::string::npos);
    EXPECT_NE(html.find("*Break*"), std::string::npos) << "the screen of the break is the last one";
}

TEST(Report, ReadingFindsNoReportInOtherText) {
    EXPECT_FALSE(report::read_report("<!DOCTYPE html><html><body><p>hello</p></body></html>"));
    EXPECT_FALSE(report::read_report("just text\n# student\n"));
}

}  // namespace
}  // namespace zelvaronic::testing
