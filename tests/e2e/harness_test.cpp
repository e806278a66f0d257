// The harness reads tmux's own report of the cells; these cases make sure the
// colours it reports come back as the PC palette numbers the screens use.

#include <gtest/gtest.h>

#include "captured_screen.hpp"
#include "golden_screen.hpp"
#include "tmux_pane.hpp"

namespace zelvaronic::e2e {
namespace {

TEST(Harness, ColoursReportedByTheEmulatorMapToThePcPalette) {
    // Each line: an escape sequence as a program would send it, then an X.
    struct Case {
        const char* sgr;
        int fg, bg;
        bool blink;
    };
    const Case cases[] = {
        {"37;40", 7, 0, false},                         // light grey on black
        {"97;41", 15, 4, false},                        // white on red (ANSI 1 is PC 4)
        {"30;47", 0, 7, false},                         // black on light grey
        {"5;37;40", 7, 0, true},                        // blinking light grey
        {"34;44", 1, 1, false},                         // ANSI 4 is PC 1, blue
        {"33;46", 6, 3, false},                         // brown on cyan
        {"38;2;255;85;85;48;2;170;0;0", 12, 4, false},  // RGB of light red on red
        {"1;33;40", 14, 0, false},                      // bold brown is yellow
    };
    std::string script = "printf '\\033[2J\\033[H";
    for (const auto& c : cases) script += "\\033[0;" + std::string(c.sgr) + "mX\\033[0m\\r\\n";
    script += "'; sleep 30";
    TmuxPane pane(script);
    auto [screen, done] = pane.wait_for([](const CapturedScreen& s) { return s.cell(8, 1).glyph == "X"; });
    ASSERT_TRUE(done) << format_screen(screen);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& cell = screen.cell(static_cast<int>(i) + 1, 1);
        EXPECT_EQ(cell.fg, cases[i].fg) << cases[i].sgr;
        EXPECT_EQ(cell.bg, cases[i].bg) << cases[i].sgr;
        EXPECT_EQ(cell.blink, cases[i].blink) << cases[i].sgr;
    }
}

// tmux reports erased cells in its default foreground, and those at the end
// of a row not at all. Seen as the screen's blank, a screen drawn with erases
// compares equal with one drawn cell by cell, while a blank in the wrong
// background or a letter in the wrong colour still shows.
TEST(Harness, ErasedCellsAreSeenAsBlanksAndWrongColoursStillShow) {
    const std::string script =
        "printf '\\033[0;37;40m\\033[2J"                             // erased in light grey on black
        "\\033[1;1H\\033[0;97;41m Title \\033[0;37;40m\\033[K"       // the rest of the row erased
        "\\033[2;10HX"                                               // the erased cells before it are reported
        "\\033[4;3H\\033[0;37;44m "                                  // wrong: a blank on blue
        "\\033[5;1H\\033[0;31;40mY"                                  // wrong: a red letter
        "\\033[6;1H\\033[0;37;44m\\033[K\\033[6;20H\\033[0;37;40mZ"  // wrong: erased on blue
        "'; sleep 30";
    TmuxPane pane(script);
    auto [seen, done] = pane.wait_for([](const CapturedScreen& s) { return s.cell(6, 20).glyph == "Z"; });
    ASSERT_TRUE(done) << format_screen(seen);

    CapturedScreen meant;
    for (auto& row : meant.cells)
        for (auto& cell : row) cell = {" ", 7, 0, false};
    for (int col = 1; col <= 7; ++col) meant.cells[0][col - 1] = {std::string(1, " Title "[col - 1]), 15, 4, false};
    meant.cells[1][9].glyph = "X";
    meant.cells[4][0].glyph = "Y";
    meant.cells[5][19].glyph = "Z";
    meant.cursor_row = seen.cursor_row;
    meant.cursor_col = seen.cursor_col;
    meant.cursor_shown = seen.cursor_shown;

    const std::string diff = describe_difference(format_screen(meant), format_screen(seen));
    EXPECT_EQ(diff.find(" 1|"), std::string::npos) << diff;
    EXPECT_EQ(diff.find(" 2|"), std::string::npos) << diff;
    EXPECT_NE(diff.find(" 4| 1-2 light-grey on black, 3-3 light-grey on blue, 4-80 light-grey on black"),
              std::string::npos)
        << diff;
    EXPECT_NE(diff.find(" 5| 1-1 red on black, 2-80 light-grey on black"), std::string::npos) << diff;
    EXPECT_NE(diff.find(" 6| 1-19 light-grey on blue, 20-80 light-grey on black"), std::string::npos) << diff;
}

TEST(Harness, AChangedCellIsReportedWithItsRowAndColumn) {
    CapturedScreen screen;
    for (auto& row : screen.cells)
        for (auto& cell : row) cell = {" ", 7, 0, false};
    const std::string expected = format_screen(screen);
    screen.cells[3][9].glyph = "x";
    screen.cells[15][0].bg = 7;
    const std::string diff = describe_difference(expected, format_screen(screen));
    EXPECT_NE(diff.find("actual:    4|         x"), std::string::npos) << diff;
    EXPECT_NE(diff.find("                    ^"), std::string::npos) << diff;
    EXPECT_NE(diff.find("16| 1-1 light-grey on light-grey, 2-80 light-grey on black"), std::string::npos) << diff;
}

}  // namespace
}  // namespace zelvaronic::e2e
