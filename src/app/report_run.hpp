#pragma once
// A run with its report: the watch that gathers it as the run goes, and the
// report's HTML at any point (the page asks for the run so far).

#include <string>
#include <string_view>

#include "app/driver.hpp"
#include "report/report_html.hpp"
#include "report/run_record.hpp"

namespace zelvaronic {

class ReportRun {
public:
    // `also` is told of the run as well, after the report.
    explicit ReportRun(Language language = Language::tr, RunWatch also = {});
    ReportRun(const ReportRun&) = delete;
    ReportRun& operator=(const ReportRun&) = delete;

    const RunWatch& watch() const { return watch_; }
    Language language() const { return language_; }
    const report::RunRecord& record() const { return record_; }
    std::string html() const;
    std::string body() const;

private:
    report::RunRecord record_;
    Language language_;
    std::string started_at_;
    RunWatch watch_;
};

// The exercise run in memory on these keys (code page 857 bytes, "\r" for
// ENTER) up to its end, as a student would type them, nothing shown.
void scripted_run(std::string_view keys, Language language, const RunWatch& watch = {});

// The same run's report body.
std::string scripted_report(std::string_view keys, Language language);

}  // namespace zelvaronic
