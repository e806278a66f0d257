#include "vt/renderer.hpp"

#include <gtest/gtest.h>

#include <string>

#include "console/cp857.hpp"
#include "support/vt_emulator.hpp"

namespace zelvaronic {
namespace {

using testing::VtEmulator;

int count_of(const std::string& text, std::string_view part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// Cursor moves in a frame: CSI sequences ending in A, B, C, D, G or H, and
// line breaks and carriage returns of their own.
int cursor_moves(const std::string& bytes) {
    int moves = 0;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        if (bytes.compare(at, 2, "\r\n") == 0) {
            ++moves;
            ++at;
        } else if (bytes[at] == '\r') {
            ++moves;
        } else if (bytes.compare(at, 2, "\x1b[") == 0) {
            std::size_t end = at + 2;
            while (end < bytes.size() && !(bytes[end] >= 0x40 && bytes[end] <= 0x7E)) ++end;
            if (end < bytes.size() && std::string_view("ABCDGH").find(bytes[end]) != std::string_view::npos) ++moves;
            at = end;
        }
    }
    return moves;
}

// The UTF-8 bytes of the cells that differ between two screens: what any
// frame between them must at least carry when rows are not moved.
std::size_t changed_cell_bytes(const Screen& before, const Screen& after) {
    std::size_t bytes = 0;
    for (int row = 1; row <= kScreenRows; ++row)
        for (int col = 1; col <= kScreenColumns; ++col)
            if (!(before.cell(row, col) == after.cell(row, col)))
                bytes += utf8_of(kCp857Glyphs[after.cell(row, col).character]).size();
    return bytes;
}

// The terminal a renderer draws on, checked cell by cell against the model.
struct Drawn {
    explicit Drawn(RenderOptions options = {}) : renderer(options), terminal(options.rows, options.columns) {}

    std::string show(const Screen& screen) {
        const std::string bytes = renderer.frame(screen);
        terminal.feed(bytes);
        return bytes;
    }

    void expect_matches(const Screen& screen) const {
        EXPECT_TRUE(terminal.errors.empty()) << terminal.errors.front();
        for (int row = 1; row <= kScreenRows; ++row)
            for (int col = 1; col <= kScreenColumns; ++col) {
                const Cell& cell = screen.cell(row, col);
                const testing::VtCell& shown = terminal.cell(row, col);
                ASSERT_EQ(shown.glyph, utf8_of(kCp857Glyphs[cell.character])) << row << "," << col;
                ASSERT_EQ(shown.fg, cell.attribute & 15) << row << "," << col;
                ASSERT_EQ(shown.bg, (cell.attribute >> 4) & 7) << row << "," << col;
                ASSERT_EQ(shown.blink, (cell.attribute & 0x80) != 0) << row << "," << col;
            }
        EXPECT_EQ(terminal.row(), screen.row());
        EXPECT_EQ(terminal.col(), std::min(screen.col(), kScreenColumns));
    }

    Renderer renderer;
    VtEmulator terminal;
};

// The program's start: the title bar white on red, a prompt below it.
Screen title_screen() {
    Screen screen;
    screen.set_colours(7, 0);
    screen.clear_view();
    screen.set_colours(15, 12);
    screen.put_text(std::string(" Zelvaronic │ "_cp) + blanks(66));
    screen.set_colours(7, 0);
    screen.set_view_rows(2, 25);
    screen.put_text("Okul numaranız: "_cp);
    return screen;
}

TEST(Renderer, FirstFrameErasesDrawsWhatIsNotBlankAndTheTerminalShowsTheScreen) {
    Drawn drawn;
    const Screen screen = title_screen();
    const std::string bytes = drawn.show(screen);
    drawn.expect_matches(screen);
    EXPECT_EQ(drawn.terminal.cell(1, 1).fg, 15);
    EXPECT_EQ(drawn.terminal.cell(1, 1).bg, 4);  // red, not blue
    EXPECT_EQ(drawn.terminal.cell(1, 13).glyph, "│");
    EXPECT_EQ(drawn.terminal.cell(2, 13).glyph, "ı");
    EXPECT_FALSE(drawn.terminal.cursor_visible);
    EXPECT_TRUE(drawn.terminal.autowrap) << "autowrap is back on after the frame";
    EXPECT_EQ(drawn.terminal.cell(1, 2).glyph, "Z") << "nothing scrolled";
    // Erased in the blank's colours, light grey on black; the 23 blank rows
    // and the blanks after the prompt are not drawn one by one.
    EXPECT_NE(bytes.find("\x1b[0;37;40m\x1b[2J"), std::string::npos) << bytes;
    EXPECT_LT(bytes.size(), 200u) << bytes;
}

// The first frame, and the redraw after a resize or a stop, may find
// anything on the terminal: other text, other colours, a scrolled screen.
TEST(Renderer, AWholeFrameShowsExactlyTheScreenWhateverTheTerminalShowedBefore) {
    std::string mess = "\x1b[44;93m";
    for (int row = 1; row <= kScreenRows; ++row) mess += "\x1b[" + std::to_string(row) + "Hxx" + repeat_char(70, '#');
    mess += "\x1b[5;31;46m\r\n\r\n";  // a scroll too, in other colours
    Drawn drawn;
    drawn.terminal.feed(mess);
    const Screen screen = title_screen();
    drawn.show(screen);
    drawn.expect_matches(screen);

    drawn.terminal.feed(mess);
    drawn.renderer.resize(kScreenRows, kScreenColumns);
    drawn.terminal.feed(drawn.renderer.redraw());
    drawn.expect_matches(screen);
}

TEST(Renderer, NothingChangedSendsNothing) {
    Drawn drawn;
    const Screen screen = title_screen();
    drawn.show(screen);
    EXPECT_EQ(drawn.show(screen), "");
}

// Screens wanted between two frames are never drawn: a frame is the net
// change, so a cursor hidden and shown again, or a change undone, costs
// nothing, and several changes cost what the last screen differs by.
TEST(Renderer, AFrameIsTheNetChangeOfTheScreensWantedSinceTheLast) {
    Drawn drawn;
    Screen screen = title_screen();
    screen.set_cursor_style(CursorStyle::Overwrite);
    drawn.show(screen);

    screen.set_cursor_style(CursorStyle::Hidden);
    drawn.renderer.want(screen);
    screen.put_text("4"_cp);
    drawn.renderer.want(screen);
    screen.move_cursor(2, 17);
    screen.put_text(" "_cp);
    screen.move_cursor(2, 17);
    screen.set_cursor_style(CursorStyle::Overwrite);
    EXPECT_EQ(drawn.show(screen), "") << "changes undone before the frame";

    screen.set_cursor_style(CursorStyle::Hidden);
    drawn.renderer.want(screen);
    screen.put_text("45"_cp);
    screen.set_cursor_style(CursorStyle::Overwrite);
    EXPECT_EQ(drawn.show(screen), "45");
    drawn.expect_matches(screen);
}

TEST(Renderer, OnlyChangedCellsAreSentAndAdjacentOnesNeedNoCursorMove) {
    Drawn drawn;
    Screen screen = title_screen();
    drawn.show(screen);
    screen.put_text("42");
    const std::string bytes = drawn.show(screen);
    // Two cells side by side where the cursor already stood: no cursor move,
    // no colour change (same colours as the cell before), and the cursor ends
    // after them, where the model has it.
    EXPECT_EQ(bytes, "42");
    drawn.expect_matches(screen);
}

TEST(Renderer, CellsApartGetOneMoveEachAndColoursChangeOnlyWhenTheyDiffer) {
    Drawn drawn;
    Screen screen = title_screen();
    drawn.show(screen);
    screen.move_cursor(5, 1);
    screen.put_text("a");
    screen.move_cursor(5, 10);
    screen.put_text("b");
    screen.set_colours(0, 7);
    screen.put_text("cd");
    const std::string bytes = drawn.show(screen);
    EXPECT_EQ(cursor_moves(bytes), 2) << "moves to a and to b; the cursor ends after d by itself";
    EXPECT_EQ(count_of(bytes, "m"), 1) << "one colour change, for c and d together";
    EXPECT_NE(bytes.find("\x1b[30;47mcd"), std::string::npos);
    drawn.expect_matches(screen);
}

// One changed cell, the cursor where the last frame left it (after the
// prompt, row 2 column 17): the shortest way there, or the unchanged blanks
// in between written again when they are shorter still.
TEST(Renderer, TheCursorTakesTheShortestWayToAChange) {
    struct Case {
        int row, col;
        std::string_view expected;
    };
    const Case cases[] = {
        {2, 20, "   x"},         // three blanks are shorter than a step
        {2, 40, "\x1b[23Cx"},    // a step to the right
        {3, 1, "\r\nx"},         // a line break
        {3, 5, "\x1b[3;5Hx"},    // a position is as short as a line break and a step
        {20, 17, "\x1b[18Bx"},   // straight down
        {2, 3, "\x1b[3Gx"},      // back to a column
        {1, 17, "\x1b[Ax"},      // straight up
        {1, 40, "\x1b[1;40Hx"},  // a position is shorter than a step up and one right
    };
    for (const Case& c : cases) {
        Drawn drawn;
        Screen screen = title_screen();
        drawn.show(screen);
        screen.set_colours(7, 0);
        screen.move_cursor(c.row, c.col);
        screen.put_text("x");
        const std::string bytes = drawn.show(screen);
        EXPECT_EQ(bytes, c.expected) << c.row << "," << c.col;
        drawn.expect_matches(screen);
    }
}

// Changed blanks at the end of a row, in the blank's colours, are erased
// when there are more than the three bytes of an erase; with the rest of the
// screen when all of that is blank too. The terminal must show exactly the
// screen either way.
TEST(Renderer, ChangedBlanksAtTheEndOfARowAreErasedWhenThatIsShorter) {
    struct Case {
        const char* name;
        std::string before, after;  // row 5
        bool text_below;            // row 10 holds text in both frames
        int erase_lines, erase_below;
    };
    const Case cases[] = {
        {"a line cut short, text below it", repeat_char(60, '='), "abc", true, 1, 0},
        {"a line cut short, blank below it", repeat_char(60, '='), "abc", false, 0, 1},
        {"three changed blanks are drawn", "abcdefgh", "abcde", true, 0, 0},
        {"a whole line blanked", repeat_char(80, '='), "", true, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Drawn drawn;
        Screen screen = title_screen();
        if (c.text_below) {
            screen.move_cursor(10, 1);
            screen.put_text("below");
        }
        screen.move_cursor(5, 1);
        screen.put_text(c.before);
        drawn.show(screen);
        screen.move_cursor(5, 1);
        screen.put_text(c.after + blanks(80 - static_cast<int>(c.after.size())));
        screen.move_cursor(2, 17);
        const std::string bytes = drawn.show(screen);
        drawn.expect_matches(screen);
        EXPECT_EQ(count_of(bytes, "\x1b[K"), c.erase_lines) << bytes;
        EXPECT_EQ(count_of(bytes, "\x1b[J"), c.erase_below) << bytes;
        EXPECT_EQ(bytes.find("    "), std::string::npos) << "no run of blanks drawn: " << bytes;
    }
}

// An erase leaves blanks in the blank's colours only: blanks in other colours
// are drawn, and so is the bottom row's end.
TEST(Renderer, BlanksInOtherColoursAreDrawnAndTheBottomRowIsErasedToo) {
    Drawn drawn;
    Screen screen = title_screen();
    screen.move_cursor(25, 1);
    screen.put_text(repeat_char(80, '-'));
    screen.move_cursor(6, 1);
    screen.put_text(repeat_char(70, '-'));
    drawn.show(screen);
    screen.set_colours(15, 1);
    screen.move_cursor(6, 1);
    screen.put_text(blanks(70));  // white on blue
    screen.move_cursor(25, 1);
    screen.put_text("end");
    screen.set_colours(7, 0);
    screen.put_text(blanks(77));
    screen.move_cursor(2, 17);
    const std::string bytes = drawn.show(screen);
    drawn.expect_matches(screen);
    EXPECT_EQ(drawn.terminal.cell(6, 70).bg, 1);
    EXPECT_NE(bytes.find(blanks(70)), std::string::npos) << bytes;
    EXPECT_EQ(count_of(bytes, "\x1b[J") + count_of(bytes, "\x1b[K"), 1) << bytes;
    EXPECT_EQ(bytes.find("\x1b[?7l"), std::string::npos) << "the bottom-right cell is erased, not drawn";
}

TEST(Renderer, AFullRowRunsOnIntoTheNextWithoutAMove) {
    Drawn drawn;
    Screen screen = title_screen();
    drawn.show(screen);
    screen.move_cursor(5, 1);
    screen.put_text(repeat_char(80, '='));
    screen.put_text("next");
    const std::string bytes = drawn.show(screen);
    EXPECT_NE(bytes.find(repeat_char(80, '=') + "next"), std::string::npos) << bytes;
    EXPECT_EQ(cursor_moves(bytes), 1) << "only the move to row 5";
    drawn.expect_matches(screen);
}

// The bottom-right cell alone is drawn with autowrap off: on a terminal that
// wraps at once it would scroll the whole screen.
TEST(Renderer, TheBottomRightCellScrollsNothing) {
    Drawn drawn;
    Screen screen = title_screen();
    drawn.show(screen);
    screen.set_colours(0, 7);
    screen.move_cursor(24, 1);
    screen.put_text(repeat_char(80, 'a'));
    screen.move_cursor(25, 1);
    screen.put_text(repeat_char(80, 'b'));
    const std::string bytes = drawn.show(screen);
    drawn.expect_matches(screen);
    EXPECT_EQ(drawn.terminal.cell(1, 2).glyph, "Z");
    EXPECT_EQ(count_of(bytes, "\x1b[?7l"), 1);
    EXPECT_LT(bytes.find("\x1b[?7l"), bytes.rfind('b'));
    EXPECT_TRUE(drawn.terminal.autowrap);
}

// Rows the model scrolled are moved by the terminal itself; only what comes
// in at the bottom and what else changed is drawn. The terminal must still
// show exactly the screen, colours of the moved rows included.
TEST(Renderer, ScrolledRowsAreMovedByTheTerminal) {
    struct Case {
        const char* name;
        int terminal_rows;
        int view_bottom;  // the view starts on row 2
        int break_row;    // where the line breaks are made
        int line_breaks;
        bool cleared;  // the view is cleared after the breaks
    };
    const Case cases[] = {
        {"one line break at the bottom", 25, 25, 25, 1, false},
        {"three line breaks", 25, 25, 25, 3, false},
        {"a view above a footer row", 25, 24, 24, 2, false},
        {"a line break on row 25 below the view", 25, 24, 25, 1, false},
        {"a taller terminal", 40, 25, 25, 2, false},
        {"scrolled, then cleared", 25, 25, 25, 2, true},
    };
    for (const Case& c : cases) {
        RenderOptions options;
        options.rows = c.terminal_rows;
        Drawn drawn(options);
        Screen screen = title_screen();
        screen.set_view_rows(2, c.view_bottom);
        for (int row = 2; row <= c.view_bottom; ++row) {
            // Colours and blink that differ from row to row.
            screen.set_colours(row % 3 == 0 ? 14 : row % 3 == 1 ? 7 : 23, row % 2);
            screen.move_cursor(row, 1);
            screen.put_text(std::string("Satır "_cp) + std::to_string(row) + " " + repeat_char(row * 2, '.'));
        }
        if (c.view_bottom < kScreenRows) {
            screen.set_colours(0, 7);
            screen.move_cursor(25, 1);
            screen.put_text(repeat_char(79, '-'));
        }
        screen.set_colours(7, 0);
        drawn.show(screen);
        const Screen before = screen;

        screen.move_cursor(c.break_row, 1);
        for (int i = 0; i < c.line_breaks; ++i) screen.new_line();
        if (c.cleared) screen.clear_view();
        screen.put_text("Yeni satır"_cp);
        const std::string bytes = drawn.show(screen);
        SCOPED_TRACE(c.name);
        drawn.expect_matches(screen);
        if (!c.cleared) {
            EXPECT_LT(bytes.size() * 2, changed_cell_bytes(before, screen)) << bytes;
            // The rows that came in are erased in the blank's colours: of
            // them only the new text is drawn, no blank.
            EXPECT_NE(bytes.find("Yeni satır"), std::string::npos) << bytes;
            EXPECT_EQ(bytes.find("Yeni satır "), std::string::npos) << bytes;
            EXPECT_EQ(bytes.find("  "), std::string::npos) << bytes;
        }
    }
}

TEST(Renderer, SixteenColoursUseAnsiNumbersAndTrueColourUsesThePaletteRgb) {
    struct Case {
        ColourDepth depth;
        int fg, bg;
        std::string_view expected;
    };
    const Case cases[] = {
        {ColourDepth::Ansi16, 1, 4, "\x1b[34;41m"},    // blue on red
        {ColourDepth::Ansi16, 14, 6, "\x1b[93;43m"},   // yellow on brown
        {ColourDepth::Ansi16, 8, 3, "\x1b[90;46m"},    // dark grey on cyan
        {ColourDepth::Ansi16, 15, 12, "\x1b[97;41m"},  // background 12 shows as 4
        {ColourDepth::TrueColour, 6, 1, "\x1b[38;2;170;85;0;48;2;0;0;170m"},
        {ColourDepth::TrueColour, 9, 4, "\x1b[38;2;85;85;255;48;2;170;0;0m"},
    };
    for (const Case& c : cases) {
        RenderOptions options;
        options.depth = c.depth;
        Drawn drawn(options);
        Screen screen = title_screen();
        drawn.show(screen);
        screen.set_colours(c.fg, c.bg);
        screen.put_text("x");
        const std::string bytes = drawn.show(screen);
        EXPECT_NE(bytes.find(c.expected), std::string::npos) << c.fg << " on " << c.bg << ": " << bytes;
        drawn.expect_matches(screen);
    }
}

TEST(Renderer, BlinkIsSetAndClearedWithoutResettingTheColours) {
    Drawn drawn;
    Screen screen = title_screen();
    drawn.show(screen);
    screen.set_colours(23, 0);
    screen.put_text("a");
    screen.set_colours(7, 0);
    screen.put_text("b");
    const std::string bytes = drawn.show(screen);
    EXPECT_NE(bytes.find("\x1b[5ma\x1b[25mb"), std::string::npos) << bytes;
    drawn.expect_matches(screen);
}

TEST(Renderer, ControlBytesAndCodePageBytesAreShownAsGlyphs) {
    Drawn drawn;
    Screen screen = title_screen();
    drawn.show(screen);
    const std::string typed = {'\x01', '\x07', '\x0A', '\x0D', '\x1B', '\x7F', '\x00', '\xE0', '\xB3', '\xF8'};
    for (const char byte : typed) screen.put_char(static_cast<std::uint8_t>(byte));
    const std::string bytes = drawn.show(screen);
    EXPECT_NE(bytes.find("☺•◙♪←⌂ α│°"), std::string::npos) << bytes;
    // Nothing that came from a cell is a control byte on the wire.
    for (const char byte : bytes.substr(bytes.find("☺")))
        EXPECT_TRUE(byte == '\x1b' || static_cast<unsigned char>(byte) >= 0x20) << int(byte);
    drawn.expect_matches(screen);
}

TEST(Renderer, CursorShapesFollowTheStyle) {
    Drawn drawn;
    Screen screen = title_screen();
    drawn.show(screen);
    EXPECT_FALSE(drawn.terminal.cursor_visible);

    screen.set_cursor_style(CursorStyle::Overwrite);
    EXPECT_EQ(drawn.show(screen), "\x1b[4 q\x1b[?25h");
    EXPECT_TRUE(drawn.terminal.cursor_visible);

    screen.set_cursor_style(CursorStyle::Insert);
    EXPECT_EQ(drawn.show(screen), "\x1b[2 q");

    screen.set_cursor_style(CursorStyle::Hidden);
    EXPECT_EQ(drawn.show(screen), "\x1b[?25l");

    screen.set_cursor_style(CursorStyle::Restored);
    EXPECT_EQ(drawn.show(screen), "\x1b[0 q\x1b[?25h");
    EXPECT_EQ(drawn.terminal.cursor_shape, 0);
}

TEST(Renderer, LinuxConsoleCursorShapes) {
    RenderOptions options;
    options.shapes = CursorShapes::LinuxConsole;
    Renderer renderer(options);
    Screen screen = title_screen();
    renderer.frame(screen);
    screen.set_cursor_style(CursorStyle::Overwrite);
    EXPECT_EQ(renderer.frame(screen), "\x1b[?2c\x1b[?25h");
    screen.set_cursor_style(CursorStyle::Insert);
    EXPECT_EQ(renderer.frame(screen), "\x1b[?4c");
}

TEST(Renderer, CursorInThePendingWrapStandsInColumn80) {
    Drawn drawn;
    Screen screen = title_screen();
    screen.move_cursor(3, 1);
    screen.put_text(repeat_char(80, 'x'));
    ASSERT_EQ(screen.col(), 81);
    screen.set_cursor_style(CursorStyle::Overwrite);
    drawn.show(screen);
    EXPECT_EQ(drawn.terminal.row(), 3);
    EXPECT_EQ(drawn.terminal.col(), 80);
}

TEST(Renderer, ATallerTerminalGetsAScrollRegionOfTheTwentyFiveRows) {
    RenderOptions options;
    options.rows = 40;
    Drawn drawn(options);
    const Screen screen = title_screen();
    const std::string bytes = drawn.show(screen);
    EXPECT_EQ(bytes.rfind("\x1b[1;25r", 0), 0u);
    EXPECT_EQ(drawn.terminal.scroll_bottom, 25);
    drawn.expect_matches(screen);

    const std::string restore = drawn.renderer.restore_sequence();
    drawn.terminal.feed(restore);
    EXPECT_EQ(drawn.terminal.scroll_bottom, 40) << "region reset";
    EXPECT_EQ(drawn.terminal.row(), screen.row()) << "cursor put back after the reset homed it";
    EXPECT_EQ(drawn.terminal.col(), screen.col());
}

TEST(Renderer, RestoreShowsTheCursorAndResetsWhatTheDrawingChanged) {
    Renderer untouched;
    EXPECT_EQ(untouched.restore_sequence(), "") << "nothing drawn, nothing to undo";

    Drawn drawn;
    Screen screen = title_screen();
    screen.set_cursor_style(CursorStyle::Insert);
    drawn.show(screen);
    drawn.terminal.feed(drawn.renderer.restore_sequence());
    EXPECT_TRUE(drawn.terminal.cursor_visible);
    EXPECT_EQ(drawn.terminal.cursor_shape, 0);
    EXPECT_TRUE(drawn.terminal.autowrap);
    EXPECT_EQ(drawn.terminal.row(), 2);
    EXPECT_EQ(drawn.terminal.col(), 17);
}

TEST(Renderer, ResizeRedrawsEverything) {
    Drawn drawn;
    const Screen screen = title_screen();
    drawn.show(screen);
    drawn.renderer.resize(25, 80);
    drawn.terminal = VtEmulator(25, 80);  // the terminal lost its content
    drawn.terminal.feed(drawn.renderer.redraw());
    drawn.expect_matches(screen);
}

// A stop restores the terminal (cursor shown in its own shape) and the
// continue redraws: the cursor must then be as the screen wants it again.
TEST(Renderer, RedrawAfterTheRestoreOfAStopSetsTheCursorAgain) {
    struct Case {
        CursorStyle style;
        bool visible;
        int shape;
    };
    const Case cases[] = {
        {CursorStyle::Hidden, false, 0},
        {CursorStyle::Overwrite, true, 4},
        {CursorStyle::Insert, true, 2},
    };
    for (const Case& c : cases) {
        Drawn drawn;
        Screen screen = title_screen();
        screen.set_cursor_style(c.style);
        drawn.show(screen);
        drawn.terminal.feed(drawn.renderer.restore_sequence());
        drawn.terminal.feed(drawn.renderer.redraw());
        EXPECT_EQ(drawn.terminal.cursor_visible, c.visible) << static_cast<int>(c.style);
        EXPECT_EQ(drawn.terminal.cursor_shape, c.shape) << static_cast<int>(c.style);
        drawn.expect_matches(screen);
        // The next line entry shows its cursor in its own shape.
        screen.set_cursor_style(CursorStyle::Overwrite);
        drawn.show(screen);
        EXPECT_TRUE(drawn.terminal.cursor_visible);
        EXPECT_EQ(drawn.terminal.cursor_shape, 4) << static_cast<int>(c.style);
    }
}

TEST(Renderer, ASmallerTerminalGetsOnlyTheCellsThatFit) {
    RenderOptions options;
    options.rows = 20;
    options.columns = 60;
    Drawn drawn(options);
    drawn.show(title_screen());
    EXPECT_TRUE(drawn.terminal.errors.empty()) << drawn.terminal.errors.front();
    EXPECT_EQ(drawn.terminal.cell(1, 2).glyph, "Z");
}

// Plain output (the fault report, "*Break*", the exit prompt) goes into the
// model, which wraps and scrolls it; the next frame brings the terminal there
// with little more than the text itself, rows the model scrolled moved by
// the terminal.
TEST(Renderer, PlainOutputIsDrawnAsTheModelPutsIt) {
    struct Case {
        const char* name;
        int row, col;
        std::string text;
        std::size_t most_bytes;
    };
    const Case cases[] = {
        {"after typed text", 2, 18, "*Break*", 20},
        {"report from column 1", 10, 1, "\r\nOverflow in module ZELVA    at address 0000:0000\r\n", 70},
        {"line breaks on row 25 scroll all 25 rows", 25, 5, "\r\nHit any key to return to system\r\n", 60},
        {"wrap from column 80", 7, 75, "1234567890", 25},
        {"at the pending wrap", 4, 81, "*Break*", 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Drawn drawn;
        Screen screen = title_screen();
        for (int row = 2; row <= 25; ++row) {
            screen.move_cursor(row, 1);
            screen.put_text("row " + std::to_string(row));
        }
        if (c.col > kScreenColumns) {
            screen.move_cursor(c.row, 1);
            screen.put_text(repeat_char(80, '-'));
        } else {
            screen.move_cursor(c.row, c.col);
        }
        drawn.show(screen);
        screen.write_plain(c.text);
        EXPECT_LE(drawn.show(screen).size(), c.most_bytes);
        drawn.expect_matches(screen);
    }
}

}  // namespace
}  // namespace zelvaronic
