// A window smaller than 80 x 25: the program shows only a notice of the size
// it needs, the size it has and what the window lacks (tmux does not honour
// the request to grow), keeps the keys typed meanwhile, and once the
// window is large enough again redraws its screen whole, cell for cell.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "golden_screen.hpp"
#include "program_run.hpp"
#include "screen_texts.hpp"

namespace zelvaronic::e2e {
namespace {

using namespace texts;

constexpr PaneSize kFullSize{};

std::string size_text(PaneSize size) { return std::to_string(size.columns) + "x" + std::to_string(size.rows); }

std::vector<std::string> glyphs_of(std::string_view utf8) {
    std::vector<std::string> glyphs;
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t j = i + 1;
        while (j < utf8.size() && (static_cast<unsigned char>(utf8[j]) & 0xC0) == 0x80) ++j;
        glyphs.emplace_back(utf8.substr(i, j - i));
        i = j;
    }
    return glyphs;
}

std::string lacking(int rows, int columns, const std::string& row, const std::string& rows_word,
                    const std::string& column, const std::string& columns_word, const std::string& and_word) {
    std::string text;
    if (rows > 0) text = std::to_string(rows) + " " + (rows == 1 ? row : rows_word);
    if (rows > 0 && columns > 0) text += " " + and_word + " ";
    if (columns > 0) text += std::to_string(columns) + " " + (columns == 1 ? column : columns_word);
    return text;
}

// The notice on a cleared terminal of that size, in its default colours:
// each language from column 1 of a new row, its words wrapped at the width.
// The cursor is not part of it, so it is taken from the screen it is
// compared with.
std::string expected_notice(PaneSize size, const CapturedScreen& seen) {
    CapturedScreen notice;
    notice.cursor_row = seen.cursor_row;
    notice.cursor_col = seen.cursor_col;
    notice.cursor_shown = seen.cursor_shown;
    const std::string has = size_text(size);
    const int more_rows = std::max(0, 25 - size.rows);
    const int more_columns = std::max(0, 80 - size.columns);
    const std::string turkish = "Pencere çok küçük: 80x25 gerekir, şu an " + has + ". Pencereyi " +
                                lacking(more_rows, more_columns, "satır", "satır", "sütun", "sütun", "ve") +
                                " büyütün.";
    const std::string english = "Window too small: needs 80x25, has " + has + ". Enlarge it by " +
                                lacking(more_rows, more_columns, "row", "rows", "column", "columns", "and") + ".";
    const auto width = static_cast<std::size_t>(size.columns);
    int row = 0;
    for (const std::string& text : {turkish, english}) {
        ++row;
        std::size_t col = 0;
        std::size_t start = 0;
        while (start < text.size()) {
            const std::size_t blank = std::min(text.find(' ', start), text.size());
            const auto word = glyphs_of(std::string_view(text).substr(start, blank - start));
            start = blank + 1;
            if (col > 0 && col + 1 + word.size() > width) {
                ++row;
                col = 0;
            } else if (col > 0) {
                ++col;
            }
            for (const std::string& glyph : word) notice.cells[row - 1][col++].glyph = glyph;
        }
    }
    return format_screen(notice);
}

bool shows_notice(const CapturedScreen& screen, PaneSize size) {
    return format_screen(screen) == expected_notice(size, screen);
}

// Waits for the notice; reports the difference if it does not come.
bool expect_notice(const TmuxPane& pane, PaneSize size) {
    auto [seen, shown] = pane.wait_for([&](const CapturedScreen& s) { return shows_notice(s, size); });
    EXPECT_TRUE(shown) << "the notice for " << size_text(size) << " differs from the screen:\n"
                       << describe_difference(expected_notice(size, seen), format_screen(seen));
    return shown;
}

// The screen settled: the same capture several polls in a row.
CapturedScreen settled_screen(const TmuxPane& pane) {
    std::string previous;
    int same = 0;
    return pane
        .wait_for([&](const CapturedScreen& s) {
            const std::string now = format_screen(s);
            same = now == previous ? same + 1 : 0;
            previous = now;
            return same >= 5;
        })
        .first;
}

void expect_same_screen(const TmuxPane& pane, const CapturedScreen& expected) {
    const std::string wanted = format_screen(expected);
    auto [seen, same] = pane.wait_for([&](const CapturedScreen& s) { return format_screen(s) == wanted; });
    EXPECT_TRUE(same) << "the screen differs from the one before:\n"
                      << describe_difference(wanted, format_screen(seen));
}

void resize_pane(ProgramRun& run, PaneSize size) {
    run.resize(size);
    ASSERT_EQ(run.pane().size(), size) << "tmux did not resize the pane";
}

void to_flow_menu(ProgramRun& run) {
    through_the_defaults(run, "45");
    run.expect("04-flow-menu", kFlowMenu, "");
}

void end_with_a_break(ProgramRun& run) {
    run.press("C-c");
    run.wait_text(kExitPrompt);
    run.wait_until_reading_keys();
    run.type("q");
    run.expect_normal_exit();
}

TEST(Resize, TooSmallShowsTheNoticeAndLargeAgainTheSameScreen) {
    // Smaller step by step, as a window dragged smaller: too narrow and too
    // low, one column short, one row short, then so narrow that the lines
    // wrap at words. (tmux holds back a resize that follows another within a quarter
    // of a second, so every step costs that much.)
    const PaneSize sizes[] = {{60, 20}, {79, 25}, {80, 24}, {20, 12}};
    ProgramRun run("student-45");
    to_flow_menu(run);
    const CapturedScreen before = settled_screen(run.pane());
    for (const PaneSize size : sizes) {
        SCOPED_TRACE("window " + size_text(size));
        resize_pane(run, size);
        expect_notice(run.pane(), size);
    }
    resize_pane(run, kFullSize);
    expect_same_screen(run.pane(), before);
    end_with_a_break(run);
}

TEST(Resize, KeysTypedWhileTooSmallAreHandledOnceLargeAgain) {
    const PaneSize small{60, 20};
    ProgramRun run("student-45");
    to_flow_menu(run);
    resize_pane(run, small);
    ASSERT_TRUE(expect_notice(run.pane(), small));
    run.wait_until_reading_keys();
    // Counter flow: the program takes the keys but shows nothing of them.
    ASSERT_TRUE(run.type_and_wait_until_read("2\r"));
    const CapturedScreen meanwhile = settled_screen(run.pane());
    EXPECT_TRUE(shows_notice(meanwhile, small))
        << "after the keys:\n"
        << describe_difference(expected_notice(small, meanwhile), format_screen(meanwhile));
    resize_pane(run, kFullSize);
    run.expect("05-tube-menu", kTubeMenu, "");
    run.enter("5");
    run.expect("06-velocity-prompt", kVelocityPrompt, "");
    end_with_a_break(run);
}

TEST(Resize, ARunStartedTooSmallShowsTheNoticeThenItsFirstScreen) {
    const PaneSize small{60, 20};
    ProgramRun run("student-45", "{program}", small);
    ASSERT_TRUE(expect_notice(run.pane(), small));
    resize_pane(run, kFullSize);
    run.expect("01-student-prompt", kStudentPrompt, "");
    run.enter("0");
    run.expect("12-farewell", kFarewell, "");
    run.expect_normal_exit();
}

}  // namespace
}  // namespace zelvaronic::e2e
