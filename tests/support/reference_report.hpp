#pragma once
// What the report of the reference session must hold, whether the run was
// made in memory or by the program in a real terminal: every row of the
// golden screens it waited at, its one design, the line that reproduces it
// and its picture.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "report/report_reading.hpp"

namespace zelvaronic::testing {

// The rows of the .screen fixtures in a folder, trailing blanks removed,
// blank rows left out.
inline std::vector<std::string> golden_rows(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".screen") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<std::string> rows;
    for (const auto& file : files) {
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) {
            if (line.size() < 5 || line[3] != '|' || line.back() != '|') continue;
            std::string row = line.substr(4, line.size() - 5);
            while (!row.empty() && row.back() == ' ') row.pop_back();
            if (!row.empty()) rows.push_back(row);
        }
    }
    return rows;
}

// Student 45, the defaults, counter flow, tube 5, 0.5 m/s, 4 passes typed.
inline void expect_reference_report(const std::string& html, const std::filesystem::path& golden_folder) {
    const std::vector<std::string> lines = report::report_lines(html);
    for (const std::string& row : golden_rows(golden_folder))
        EXPECT_NE(std::find(lines.begin(), lines.end(), row), lines.end()) << "missing row: " << row;
    const std::optional<report::ReadReport> read = report::read_report(html);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->rows.size(), 1u);
    EXPECT_EQ(read->rows[0], (std::vector<std::string>{"45", "counter", "5", ".5", "9", ".1969008", "1069.86",
                                                       "21.05911", "15.43335", "4", "9.797669"}));
    EXPECT_EQ(
        read->reproduce_lines,
        std::vector<std::string>{"zelvaronic-key --students 45 --flow counter --tube 5 --velocity .5 --passes 4"});
    EXPECT_NE(html.find("<svg"), std::string::npos) << "the design's picture";
}

}  // namespace zelvaronic::testing
