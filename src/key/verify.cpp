/*
 * Recomputes a report's designs from its own text and compares the results as text. For each row,
 * the reproduce line is read into a selection, solved again and turned back into table cells and a
 * line, and both must match the report character for character. The redone designs are then
 * gathered to form the report's code. The first difference found ends the check, so the verdict
 * names just that one.
 */
#include "key/verify.hpp"

#include <vector>

#include "key/answer_key.hpp"
#include "key/report_design.hpp"
#include "report/report_reading.hpp"
#include "report/verification_code.hpp"

namespace zelvaronic::key {

namespace {

constexpr std::size_t column(std::string_view name) {
    // The lookup runs while compiling, because its results initialise constexpr values; a name
    // missing from the table reaches the throw and stops the build.
    for (std::size_t c = 0; c < report::kTableColumns.size(); ++c)
        if (report::kTableColumns[c] == name) return c;
    throw "no such column";
}
constexpr std::size_t kPassCount = column("n_pass");
constexpr std::size_t kRatio = column("LD");

std::string changed(std::string what, const std::string& in_report, const std::string& by_key) {
    return what + ": the report has '" + in_report + "', the key '" + by_key + "'";
}

}  // namespace

Verdict verify_report(std::string_view content, const LineReader& read_line) {
    const std::vector<report::ReadReport> reports = report::read_reports(content);
    if (reports.empty()) return {kNotAReport, "not a report of the exercise: no check lines with their code"};

    const PropertyTable table = loaded_property_table();
    std::size_t designs = 0;
    for (std::size_t r = 0; r < reports.size(); ++r) {
        const report::ReadReport& read = reports[r];
        const std::string where = reports.size() > 1 ? "report " + std::to_string(r + 1) + ", " : "";
        std::vector<report::DesignTried> worked_out;
        for (std::size_t i = 0; i < read.rows.size(); ++i) {
            const std::string design = where + "design #" + std::to_string(i + 1);
            Selection selection;
            try {
                // Rows and reproduce lines are paired by index, so there must be a line for each
                // row. Only BadInput becomes a verdict; any other exception passes to the caller.
                selection = read_line(read.reproduce_lines[i]);
            } catch (const BadInput& error) {
                return {kChanged, design + ": its reproduce line does not read: " + error.what()};
            }
            if (design_count(selection) != 1)
                return {kChanged, design + ": its reproduce line names more than one design"};
            report::DesignTried tried;
            for_each_point(selection, [&](const DesignPoint& point) {
                tried = design_tried(solve_design(table, point, selection));
                return false;
            });
            // A run may leave a design before its pass screen (to design
            // again, for a new student, or by its end): the report then has
            // no pass count for it, though the key would find one.
            if (read.rows[i][kPassCount] == report::kNotReached && read.rows[i][kRatio] == report::kNotReached) {
                // This must come before the cells and the line are formed from the design. Both
                // cells have to be marked as not reached; with one alone, the key's own pass count
                // stays and is compared.
                tried.passes.reset();
                tried.passes_typed = false;
            }
            const auto cells = report::table_cells(tried);
            for (std::size_t c = 0; c < cells.size(); ++c)
                if (read.rows[i][c] != cells[c])
                    return {kChanged,
                            changed(design + " " + std::string(report::kTableColumns[c]), read.rows[i][c], cells[c])};
            // A line that reads to the same choices but is spelled differently is still refused
            // here.
            const std::string line = report::reproduce_line(tried);
            if (read.reproduce_lines[i] != line)
                return {kChanged, changed(design + " reproduce line", read.reproduce_lines[i], line)};
            worked_out.push_back(tried);
        }
        // The code covers the report's designs together and in order, so it waits until the last
        // row has matched.
        const std::string code = report::verification_code(worked_out);
        if (read.code != code) return {kChanged, changed(where + "verification code", read.code, code)};
        designs += worked_out.size();
    }
    const std::string counted = std::to_string(designs) + (designs == 1 ? " design" : " designs");
    return {kGenuine, "genuine: " + counted +
                          (reports.size() > 1 ? " in " + std::to_string(reports.size()) + " reports" : "") + ", code " +
                          reports.back().code};
}

}  // namespace zelvaronic::key
