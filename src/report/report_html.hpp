#pragma once
// The report of a run as one HTML document, made to be printed on A4 or
// saved: the header, every screen the run waited at, the designs tried with
// their pictures and reproduce lines, the notes and the verification code.

#include <string>
#include <vector>

#include "report/report_texts.hpp"
#include "report/run_record.hpp"

namespace zelvaronic::report {

struct ReportHeader {
    std::string written_at;  // the date and time, "2026-12-25 19:46"
};

std::string report_html(const RunRecord& record, const ReportHeader& header, Language language);

// The parts: one report's body, and a document of one or more of them (the
// answer key's solution sheet, a report a design, each on pages of its own).
std::string report_body(const RunRecord& record, const ReportHeader& header, Language language);
std::string report_document(const std::vector<std::string>& bodies, Language language);

// The local date and time now, as the header writes it.
std::string local_time_now();

}  // namespace zelvaronic::report
