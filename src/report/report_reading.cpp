/*
 * Recovers the designs, reproduce lines and codes from a saved or printed report. report_lines
 * reduces either form to plain lines, and read_reports goes through them once, gathering into a
 * pending report until its block of check lines ends. The result is all or nothing: one incomplete
 * report empties the whole list. read_report keeps just the last one.
 */
#include "report/report_reading.hpp"

#include <sstream>
#include <utility>

#include "report/design_tried.hpp"

namespace zelvaronic::report {

namespace {

constexpr std::string_view kReproducePrefix = "zelvaronic-key --students ";

bool is_html(std::string_view content) {
    return content.find("<html") != std::string_view::npos || content.find("<!DOCTYPE") != std::string_view::npos;
}

// A single pass, so decoded text is not decoded again: &amp;lt; becomes &lt; and not <. An unknown
// entity is copied as it is.
std::string decoded(std::string_view text) {
    static constexpr std::pair<std::string_view, char> kEntities[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&#39;", '\''}};
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        bool replaced = false;
        if (text[i] == '&')
            for (const auto& [entity, c] : kEntities)
                if (text.substr(i, entity.size()) == entity) {
                    out += c;
                    i += entity.size();
                    replaced = true;
                    break;
                }
        if (!replaced) out += text[i++];
    }
    return out;
}

// The text between the tags; the head and the style sheet are no text.
std::string text_of_html(std::string_view html) {
    const std::size_t body = html.find("<body");
    if (body != std::string_view::npos) html.remove_prefix(body);
    std::string text;
    bool in_tag = false;
    for (const char c : html) {
        if (c == '<')
            in_tag = true;
        else if (c == '>')
            in_tag = false;
        else if (!in_tag)
            text += c;
    }
    // Entities are decoded only after the tags are gone; otherwise a decoded < would be taken for
    // the start of a tag.
    return decoded(text);
}

std::vector<std::string> words(std::string_view line) {
    std::istringstream in{std::string(line)};
    std::vector<std::string> out;
    for (std::string word; in >> word;) out.push_back(word);
    return out;
}

bool is_code(std::string_view word) {
    // ZV-XXXX-XXXX-XXXX
    if (word.size() != 17 || !word.starts_with("ZV-")) return false;
    // Checks the hyphens at positions 2, 7 and 12; the characters between them are not looked at.
    for (std::size_t i = 2; i < word.size(); i += 5)
        if (word[i] != '-') return false;
    return true;
}

}  // namespace

std::vector<std::string> report_lines(std::string_view content) {
    const std::string text = is_html(content) ? text_of_html(content) : std::string(content);
    std::vector<std::string> lines;
    std::istringstream in(text);
    // A form feed, which pdftotext puts at a page break, would otherwise stick to the first word
    // of the line.
    for (std::string line; std::getline(in, line);) {
        while (!line.empty() && (line.front() == '\f')) line.erase(0, 1);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::vector<ReadReport> read_reports(std::string_view content) {
    std::vector<ReadReport> reports;
    ReadReport pending;     // what the next check block closes
    bool in_check = false;  // between a check header and its last row
    for (const std::string& line : report_lines(content)) {
        const std::vector<std::string> w = words(line);
        // The leading # or #1 makes one word more than the columns.
        const bool full_row = w.size() == kTableColumns.size() + 1;
        if (full_row && w[0] == "#" && w[1] == kTableColumns[0]) {
            in_check = true;
            pending.rows.clear();
            continue;
        }
        // Rows must be numbered without a gap: after two rows only #3 continues the block.
        if (in_check && full_row && w[0] == "#" + std::to_string(pending.rows.size() + 1)) {
            pending.rows.emplace_back(w.begin() + 1, w.end());
            continue;
        }
        // Any other line, even a blank one, ends the block. It is then still examined below, as it
        // may already belong to the next report.
        if (in_check) {
            reports.push_back(std::move(pending));
            pending = {};
            in_check = false;
        }
        const std::size_t at = line.find(kReproducePrefix);
        if (at != std::string::npos && line.find_first_not_of(' ') == at)
            pending.reproduce_lines.push_back(line.substr(at));
        // A later code replaces an earlier one within the same report.
        for (const std::string& word : w)
            if (is_code(word)) pending.code = word;
    }
    // The text may end right after the last row, with no line left to close the block.
    if (in_check) reports.push_back(std::move(pending));
    for (const ReadReport& read : reports)
        if (read.code.empty() || read.rows.size() != read.reproduce_lines.size()) return {};
    return reports;
}

std::optional<ReadReport> read_report(std::string_view content) {
    std::vector<ReadReport> reports = read_reports(content);
    if (reports.empty()) return std::nullopt;
    return std::move(reports.back());
}

}  // namespace zelvaronic::report
