#include "golden_screen.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace zelvaronic::e2e {

namespace {

constexpr int kPlainFg = 7;  // light grey
constexpr int kPlainBg = 0;  // black

std::string two_digits(int n) { return (n < 10 ? " " : "") + std::to_string(n); }

// The colours a cell is seen in. A blank shows no foreground, and tmux
// reports the cells it has erased in its own default foreground (the program
// erases only with its blank, light grey on black), and those at the end of a
// row not at all, so in the default colours: such a blank is light grey, on
// black where its background is the default too.
CapturedCell as_seen(CapturedCell cell) {
    if (cell.glyph == " " && cell.fg == kDefaultColour) {
        cell.fg = kPlainFg;
        if (cell.bg == kDefaultColour) cell.bg = kPlainBg;
    }
    return cell;
}

std::string describe_colours(const CapturedCell& cell) {
    return colour_name(cell.fg) + " on " + colour_name(cell.bg) + (cell.blink ? " blink" : "");
}

bool plain(const CapturedCell& cell) { return cell.fg == kPlainFg && cell.bg == kPlainBg && !cell.blink; }

// " 1-80 white on red, 81-..." runs of equal colours along one row, as seen.
std::string colour_runs(std::array<CapturedCell, kColumns> row) {
    for (auto& cell : row) cell = as_seen(cell);
    std::string runs;
    int start = 0;
    for (int col = 1; col <= kColumns; ++col) {
        const bool run_ends = col == kColumns || describe_colours(row[col]) != describe_colours(row[start]);
        if (!run_ends) continue;
        if (!runs.empty()) runs += ", ";
        runs += std::to_string(start + 1) + "-" + std::to_string(col) + " " + describe_colours(row[start]);
        start = col;
    }
    return runs;
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::size_t glyph_count(std::string_view utf8) {
    std::size_t count = 0;
    for (unsigned char byte : utf8)
        if ((byte & 0xC0) != 0x80) ++count;
    return count;
}

// A caret line under the characters (not bytes) where two lines differ.
std::string carets(const std::string& expected, const std::string& actual) {
    auto glyphs = [](const std::string& line) {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < line.size();) {
            std::size_t j = i + 1;
            while (j < line.size() && (static_cast<unsigned char>(line[j]) & 0xC0) == 0x80) ++j;
            out.push_back(line.substr(i, j - i));
            i = j;
        }
        return out;
    };
    const auto a = glyphs(expected);
    const auto b = glyphs(actual);
    std::string marks;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i)
        marks += (i < a.size() && i < b.size() && a[i] == b[i]) ? ' ' : '^';
    while (!marks.empty() && marks.back() == ' ') marks.pop_back();
    return marks;
}

}  // namespace

std::string format_screen(const CapturedScreen& screen) {
    std::string text = "screen:\n";
    for (int row = 1; row <= kRows; ++row) text += two_digits(row) + "|" + screen.row_text(row) + "|\n";
    text += "colours (rows not listed: light-grey on black):\n";
    for (int row = 1; row <= kRows; ++row) {
        const auto& cells = screen.cells[row - 1];
        bool all_plain = true;
        for (const auto& cell : cells) all_plain = all_plain && plain(as_seen(cell));
        if (!all_plain) text += two_digits(row) + "| " + colour_runs(cells) + "\n";
    }
    text += screen.cursor_shown ? "cursor: row " + std::to_string(screen.cursor_row) + ", column " +
                                      std::to_string(screen.cursor_col) + "\n"
                                : "cursor: hidden\n";
    return text;
}

std::optional<std::string> read_fixture(const std::string& path) {
    std::ifstream in(path);
    if (!in) return std::nullopt;
    std::string body;
    for (std::string line; std::getline(in, line);)
        if (line.empty() || line[0] != '#') body += line + "\n";
    return body;
}

std::string read_fixture_comment(const std::string& path) {
    std::ifstream in(path);
    std::string comment;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] == '#') comment += line.substr(line.rfind("# ", 0) == 0 ? 2 : 1) + "\n";
    return comment;
}

void write_fixture(const std::string& path, const std::string& comment, const std::string& body) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::trunc);
    for (const auto& line : lines_of(comment)) out << "# " << line << "\n";
    out << body;
}

std::string describe_difference(const std::string& expected, const std::string& actual) {
    if (expected == actual) return {};
    // A line diff by longest common subsequence, so a colour row that appears
    // or vanishes does not misalign the rest.
    const auto want = lines_of(expected);
    const auto got = lines_of(actual);
    const std::size_t n = want.size(), m = got.size();
    std::vector<std::vector<int>> common(n + 1, std::vector<int>(m + 1, 0));
    for (std::size_t i = n; i-- > 0;)
        for (std::size_t j = m; j-- > 0;)
            common[i][j] = want[i] == got[j] ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
    std::string report;
    std::size_t i = 0, j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && want[i] == got[j]) {
            ++i, ++j;
        } else if (i < n && j < m && common[i + 1][j + 1] == common[i][j] &&
                   glyph_count(want[i]) == glyph_count(got[j])) {
            // The same line changed in place: show both with carets under the change.
            report += "expected: " + want[i] + "\n" + "actual:   " + got[j] + "\n" + "          " +
                      carets(want[i], got[j]) + "\n";
            ++i, ++j;
        } else if (j < m && (i == n || common[i][j + 1] >= common[i + 1][j])) {
            report += "actual:   " + got[j++] + "\n";
        } else {
            report += "expected: " + want[i++] + "\n";
        }
    }
    return report;
}

bool blessing() {
    const char* value = std::getenv("ZELVARONIC_BLESS");
    return value != nullptr && std::string(value) == "1";
}

}  // namespace zelvaronic::e2e
