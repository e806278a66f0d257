#pragma once
// A report read back, from its HTML or from the text of its printed PDF (as
// pdftotext gives it): the designs table, the reproduce lines and the code.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelvaronic::report {

// The text of a report as lines: HTML with its markup taken out, else the text as it is.
std::vector<std::string> report_lines(std::string_view content);

struct ReadReport {
    std::vector<std::vector<std::string>> rows;  // each design's cells, in the table's order
    std::vector<std::string> reproduce_lines;
    std::string code;
};

// Every report of the text, in order (the answer key writes one a design).
// A report ends with its check lines: the header line of the table's column
// names and a line a design; its reproduce lines and its code come before
// them. None when the text is not a report: no check lines, or check lines
// without a code or without one reproduce line a design.
std::vector<ReadReport> read_reports(std::string_view content);
// The last report of the text.
std::optional<ReadReport> read_report(std::string_view content);

}  // namespace zelvaronic::report
