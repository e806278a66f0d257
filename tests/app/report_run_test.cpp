// The report of a run made in memory: every screen the run waited at is in
// it row for row, with the designs table, the reproduce lines and a code
// that the report's own reading finds again.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/report_run.hpp"
#include "report/report_reading.hpp"
#include "support/memory_terminal.hpp"

namespace zelvaronic::testing {
namespace {

// The rows of every fixture of a golden session, trailing blanks removed.
std::vector<std::string> golden_rows(const std::string& session) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(ZELVARONIC_GOLDEN_DIR) + "/" + session))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<std::string> rows;
    for (const auto& file : files) {
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) {
            const std::size_t bar = line.find('|');
            if (line.size() < 4 || line[0] == '#' || bar != 3 || line.back() != '|') continue;
            std::string row = line.substr(bar + 1, line.size() - bar - 2);
            while (!row.empty() && row.back() == ' ') row.pop_back();
            if (!row.empty()) rows.push_back(row);
        }
    }
    return rows;
}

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
    const std::vector<std::string> lines = report::report_lines(html);
    for (const std::string& row : golden_rows("student-45"))
        EXPECT_NE(std::find(lines.begin(), lines.end(), row), lines.end()) << "missing row: " << row;

    const std::optional<report::ReadReport> read = report::read_report(html);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->rows.size(), 1u);
    EXPECT_EQ(read->rows[0], (std::vector<std::string>{"45", "counter", "5", ".5", "9", ".1969008", "1069.86",
                                                       "21.05911", "15.43335", "4", "9.797669"}));
    EXPECT_EQ(read->reproduce_lines,
              std::vector<std::string>{"zelvaronic-key --students 45 --flow counter --tube 5 --velocity .5 --passes 4"});
    EXPECT_NE(html.find("<svg"), std::string::npos) << "the design's picture";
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
