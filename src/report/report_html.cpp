/*
 * Builds the report page as one string, with the style sheet and pictures inline. report_body
 * turns a run record into header, screens, designs, notes and code, and report_document wraps one
 * or more such bodies in a page; report_html does both for a single run. Texts are escaped as they
 * are added, while bodies and pictures go in as markup. The check lines come last in a body
 * because the reader in report_reading.cpp closes a report at them.
 */
#include "report/report_html.hpp"

#include <algorithm>
#include <ctime>

#include "console/cp857.hpp"
#include "plot/temperature_plot.hpp"
#include "report/build_id.hpp"
#include "report/notes.hpp"
#include "report/verification_code.hpp"

namespace zelvaronic::report {

namespace {

// Dark on white whatever the screens' colours; the bands the screens set off
// by a background (the title bar, the footers) stay set off in grey.
constexpr std::string_view kStyle = R"(
@page { size: A4; margin: 10mm; }
body { font-family: sans-serif; font-size: 10pt; color: #000; background: #fff; margin: 0 auto; max-width: 190mm; }
h1 { font-size: 14pt; margin: 0 0 1mm; }
h2 { font-size: 11pt; margin: 4mm 0 1.5mm; }
p.header { margin: 0; }
pre { font-family: "DejaVu Sans Mono", "Liberation Mono", monospace; margin: 0; }
figure { margin: 0; }
figure.screen { display: inline-block; vertical-align: top; margin: 0 2mm 2mm 0; break-inside: avoid; }
figure.screen figcaption { font-size: 7pt; }
figure.screen pre { font-size: 5.4pt; line-height: 1.12; border: 0.3pt solid #888; }
.band { background: #d8d8d8; }
.bright { font-weight: bold; }
pre.reproduce, pre.check { font-size: 8pt; }
table.designs { border-collapse: collapse; font-size: 8pt; }
table.designs th, table.designs td { border: 0.3pt solid #888; padding: 0.5mm 1.5mm; text-align: right; }
section.design { break-inside: avoid; margin-top: 2mm; }
section.design svg { display: block; width: 120mm; max-width: 100%; height: auto; }
ul.notes { margin: 0; padding-left: 5mm; }
p.code { margin-top: 4mm; font-size: 11pt; }
article.report + article.report { break-before: page; }
)";

// Works byte by byte, which leaves UTF-8 whole: the bytes of a multi-byte character are all above
// 0x7F and match no case. Must be applied once only, or the & of an entity is escaped again.
std::string escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string number_shown(float value) {
    std::string text = choice_text(value);
    return text;
}

// The background bits are tested first, so a bright character on a band is only a band: 0x1F gives
// band, 0x0F gives bright and 0x07 gives no class.
std::string_view class_of(std::uint8_t attribute) {
    if ((attribute & 0x70) != 0) return "band";
    if ((attribute & 0x88) != 0) return "bright";
    return {};
}

// A zero cell becomes a space, which keeps the columns aligned; HTML does not allow a NUL
// character. Escaping follows the conversion, so it sees the final text.
std::string cell_text(std::uint8_t character) {
    if (character == 0) return " ";
    return escaped(cp857_to_utf8(std::string(1, static_cast<char>(character))));
}

// The 25 rows as text, a run of one colour class in a span.
std::string screen_rows(const CellGrid& cells) {
    std::string out;
    for (const auto& row : cells) {
        // Empty means that no span is open. Cells with attributes 07 0F 0F 07 give plain text, one
        // bright span of two characters, then plain text again.
        std::string_view open;
        for (const Cell& cell : row) {
            const std::string_view wanted = class_of(cell.attribute);
            if (wanted != open) {
                if (!open.empty()) out += "</span>";
                if (!wanted.empty()) out += "<span class=\"" + std::string(wanted) + "\">";
                open = wanted;
            }
            out += cell_text(cell.character);
        }
        // A span never runs over the end of a row; the next row opens its own.
        if (!open.empty()) out += "</span>";
        out += '\n';
    }
    return out;
}

// The designs as a table to read. Its header starts with a word, not with
// the check lines' "#", so that the text of a printed copy laid out (where
// the table's rows become lines too) does not read as check lines.
std::string designs_table(const std::vector<DesignTried>& designs, const ReportTexts& say) {
    std::string out = "<table class=\"designs\">\n<tr><th>" + escaped(say.design) + "</th>";
    for (const std::string_view name : kTableColumns) out += "<th>" + escaped(name) + "</th>";
    out += "</tr>\n";
    for (std::size_t i = 0; i < designs.size(); ++i) {
        out += "<tr><td>#" + std::to_string(i + 1) + "</td>";
        for (const std::string& cell : table_cells(designs[i])) out += "<td>" + escaped(cell) + "</td>";
        out += "</tr>\n";
    }
    return out + "</table>\n";
}

// The same cells as the code covers them and the answer key reads them back:
// a line a design, the cells one space apart, so that the text of a printed
// copy keeps each line whole.
std::string check_lines(const std::vector<DesignTried>& designs) {
    // Each line has one word more than there are columns, the # or #1 in front. The reader counts
    // words, so a cell with a space in it would make its row unreadable.
    std::string out = "#";
    for (const std::string_view name : kTableColumns) out += " " + std::string(name);
    out += "\n";
    for (std::size_t i = 0; i < designs.size(); ++i) {
        out += "#" + std::to_string(i + 1);
        for (const std::string& cell : table_cells(designs[i])) out += " " + cell;
        out += "\n";
    }
    // Escaped once as a whole; the cells are still plain text up to here.
    return escaped(out);
}

// Needs a sized design. Whatever stands before the svg tag, such as an XML declaration, is cut
// off, since it may not appear inside an HTML body.
std::string picture(const DesignTried& design, Language language) {
    std::string svg = temperature_plot_svg(design.design, design.flow, *design.sizing, language);
    const std::size_t start = svg.find("<svg");
    return start == std::string::npos ? svg : svg.substr(start);
}

}  // namespace

// The bodies are inserted unescaped and must be finished markup. Each gets its own article, and
// the style sheet starts a new printed page before every article but the first.
std::string report_document(const std::vector<std::string>& bodies, Language language) {
    const ReportTexts& say = report_texts(language);
    std::string html = "<!DOCTYPE html>\n<html lang=\"" + std::string(say.language_tag) + "\">\n<head>\n";
    html += "<meta charset=\"utf-8\">\n<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
    html += "<title>Zelvaronic " + std::string(program_version()) + " — " + escaped(say.title) + "</title>\n";
    html += "<style>" + std::string(kStyle) + "</style>\n</head>\n<body>\n";
    for (const std::string& body : bodies) html += "<article class=\"report\">\n" + body + "</article>\n";
    html += "</body>\n</html>\n";
    return html;
}

std::string report_html(const RunRecord& record, const ReportHeader& header, Language language) {
    return report_document({report_body(record, header, language)}, language);
}

std::string report_body(const RunRecord& record, const ReportHeader& header, Language language) {
    const ReportTexts& say = report_texts(language);
    const std::vector<DesignTried>& designs = record.designs();

    std::string students;
    // Joined in the order of the record: students 12 and 7 give "12, 7".
    for (const float student : record.students()) students += (students.empty() ? "" : ", ") + number_shown(student);

    std::string html =
        "<header>\n<h1>Zelvaronic " + std::string(program_version()) + " — " + escaped(say.title) + "</h1>\n";
    html += "<p class=\"header\">" + escaped(say.build) + ": " + escaped(build_id()) + " · " + escaped(say.date) +
            ": " + escaped(header.written_at) + " · " + escaped(say.students) + ": " +
            escaped(students.empty() ? "-" : students) + "</p>\n</header>\n";

    html += "<section class=\"screens\">\n<h2>" + escaped(say.screens) + "</h2>\n";
    // Screens are numbered from 1 in the order they were recorded.
    for (std::size_t i = 0; i < record.screens().size(); ++i)
        html += "<figure class=\"screen\"><figcaption>" + escaped(say.wait) + " " + std::to_string(i + 1) +
                "</figcaption>\n<pre>" + screen_rows(record.screens()[i]) + "</pre></figure>\n";
    html += "</section>\n";

    html += "<section class=\"designs\">\n<h2>" + escaped(say.designs) + "</h2>\n";
    html += designs_table(designs, say);
    for (std::size_t i = 0; i < designs.size(); ++i) {
        html += "<section class=\"design\">\n<h2>" + escaped(say.design) + " #" + std::to_string(i + 1) + "</h2>\n";
        // A design that ended in a fault before its sizing was kept has no picture, but still gets
        // its reproduce line.
        if (designs[i].sizing) html += "<figure>" + picture(designs[i], language) + "</figure>\n";
        // The line breaks around this line matter: with the tags removed, the command must begin a
        // line of its own, or the reader does not take it as a reproduce line.
        html += "<p>" + escaped(say.reproduce) + ":</p>\n<pre class=\"reproduce\">" +
                escaped(reproduce_line(designs[i])) + "\n</pre>\n</section>\n";
    }
    html += "</section>\n";

    html += "<section class=\"notes\">\n<h2>" + escaped(say.notes) + "</h2>\n<ul class=\"notes\">\n";
    // Stays false when no design has a note; the list then gets the no-notes item instead of being
    // empty.
    bool any = false;
    for (std::size_t i = 0; i < designs.size(); ++i)
        for (const std::string& note : design_notes(designs[i], language)) {
            html += "<li>#" + std::to_string(i + 1) + ": " + escaped(note) + "</li>\n";
            any = true;
        }
    if (!any) html += "<li>" + escaped(say.no_notes) + "</li>\n";
    html += "</ul>\n</section>\n";

    // The code is worked out from the designs alone, not from the header, screens or notes. The
    // blank before it and the line break after it keep it a separate word for the reader, and it
    // must precede the check lines to count for this report.
    html += "<p class=\"code\">" + escaped(say.code) + ": <b>" + verification_code(designs) + "</b><br>\n" +
            escaped(say.code_hint) + "</p>\n<pre class=\"check\">" + check_lines(designs) + "</pre>\n";
    return html;
}

std::string local_time_now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Fills the caller's own struct rather than the shared one that localtime returns. The
    // formatted text has 16 characters for a four-digit year, well within the buffer.
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

}  // namespace zelvaronic::report
