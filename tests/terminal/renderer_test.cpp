/*
 * Checks that what the renderer sends makes a terminal show the same cells, colours and cursor as
 * the Screen model. A test changes a Screen, lets Drawn turn it into bytes and feed them to the
 * emulator, then compares the two cell by cell; where economy matters it also compares the bytes
 * themselves. The renderer remembers what it has sent, so several tests show title_screen first
 * and look at the second frame, which holds just the differences.
 */
#include "terminal/renderer.hpp"

#include <gtest/gtest.h>

#include <string>

#include "console/cp857.hpp"
#include "terminal/vt_emulator.hpp"

namespace zelvaronic {
namespace {

using testing::VtEmulator;

int count_of(const std::string& text, std::string_view part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// The terminal a renderer draws on, checked cell by cell against the model.
struct Drawn {
    explicit Drawn(RenderOptions options = {}) : renderer(options), terminal(options.rows, options.columns) {}

    // Feeds the frame to the emulator before returning its bytes, so the renderer's record and the
    // terminal stay in step even when a test looks only at the bytes.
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
                // The attribute holds the foreground in bits 0 to 3, the background in bits 4 to 6
                // and blink in bit 7: 0x4F is 15 on 4 without blink.
                ASSERT_EQ(shown.fg, cell.attribute & 15) << row << "," << col;
                ASSERT_EQ(shown.bg, (cell.attribute >> 4) & 7) << row << "," << col;
                ASSERT_EQ(shown.blink, (cell.attribute & 0x80) != 0) << row << "," << col;
            }
        EXPECT_EQ(terminal.row(), screen.row());
        // After a full row the model's column is 81, where no terminal cursor can stand.
        EXPECT_EQ(terminal.col(), std::min(screen.col(), kScreenColumns));
    }

    Renderer renderer;
    VtEmulator terminal;
};

// The program's start: the title bar white on red, a prompt below it.
Screen title_screen() {
    // The title is 14 characters and 66 blanks, which fills row 1 exactly. The prompt's 16
    // characters leave the cursor in row 2, column 17, which later tests build on.
    Screen screen;
    screen.set_colors(7, 0);
    screen.clear_view();
    screen.set_colors(15, 12);
    screen.put_text(std::string(" Zelvaronic │ "_cp) + blanks(66));
    screen.set_colors(7, 0);
    screen.set_view_rows(2, 25);
    screen.put_text("Okul numaranız: "_cp);
    return screen;
}

TEST(Renderer, FirstFrameDrawsEveryCellAndTheTerminalShowsTheScreen) {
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
    // Autowrap off while drawing: the bottom-right cell scrolled nothing.
    EXPECT_EQ(drawn.terminal.cell(1, 2).glyph, "Z");
}

TEST(Renderer, NothingChangedSendsNothing) {
    Drawn drawn;
    const Screen screen = title_screen();
    drawn.show(screen);
    EXPECT_EQ(drawn.show(screen), "");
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
    EXPECT_EQ(bytes, "\x1b[?7l42\x1b[?7h");
    drawn.expect_matches(screen);
}

TEST(Renderer, CellsApartGetOneMoveEachAndColoursChangeOnlyWhenTheyDiffer) {
    Drawn drawn;
    Screen screen = title_screen();
    // This frame leaves the pen at 7 on 0, so a and b need no colour change; c follows b directly
    // and needs no move. Counting H and m works because none of the texts drawn below contains
    // these letters.
    drawn.show(screen);
    screen.move_cursor(5, 1);
    screen.put_text("a");
    screen.move_cursor(5, 10);
    screen.put_text("b");
    screen.set_colors(0, 7);
    screen.put_text("cd");
    const std::string bytes = drawn.show(screen);
    EXPECT_EQ(count_of(bytes, "H"), 2) << "moves to a and to b; the cursor ends after d by itself";
    EXPECT_EQ(count_of(bytes, "m"), 1) << "one colour change, for c and d together";
    EXPECT_NE(bytes.find("\x1b[30;47mcd"), std::string::npos);
    drawn.expect_matches(screen);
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
    // title_screen leaves 7 on 0 and each case changes both, so both numbers appear in the
    // sequence. PC colour 14 is 8 plus 6, and 6 is ANSI 3, hence 93.
    for (const Case& c : cases) {
        RenderOptions options;
        options.depth = c.depth;
        Drawn drawn(options);
        Screen screen = title_screen();
        drawn.show(screen);
        screen.set_colors(c.fg, c.bg);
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
    // 23 is 16 plus 7: the 16 turns on blink and the colour stays 7, so only the blink codes may
    // be sent.
    screen.set_colors(23, 0);
    screen.put_text("a");
    screen.set_colors(7, 0);
    screen.put_text("b");
    const std::string bytes = drawn.show(screen);
    EXPECT_NE(bytes.find("\x1b[5ma\x1b[25mb"), std::string::npos) << bytes;
    drawn.expect_matches(screen);
}

TEST(Renderer, ControlBytesAndCodePageBytesAreShownAsGlyphs) {
    Drawn drawn;
    Screen screen = title_screen();
    drawn.show(screen);
    // Built from a list of characters, as a zero byte would end a plain literal. put_char stores
    // each one as a cell, so the line feed and the escape among them do not act.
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

    // Each step starts from the style before it, so the expected bytes depend on the order: from
    // hidden, both shape and visibility are sent; from Overwrite to Insert, only the shape.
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
    // Used without the emulator, which would record the ?2c and ?4c sequences as errors. The first
    // frame is dropped, so that the next ones hold just the cursor change.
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
    // rfind from position 0 matches only at the start. The region has to come first because
    // setting it homes the cursor.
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
    // The size is the same as before, yet the whole screen must come again. redraw takes no
    // screen: the picture comes from what the renderer kept of the last frame.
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
    // The restore leaves a visible cursor with shape 0. For Hidden the redraw only has to hide it
    // again, which is why the expected shape there is 0.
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
        // When the style was Overwrite already, this frame changes nothing, so the cursor must be
        // right from the redraw.
        drawn.show(screen);
        EXPECT_TRUE(drawn.terminal.cursor_visible);
        EXPECT_EQ(drawn.terminal.cursor_shape, 4) << static_cast<int>(c.style);
    }
}

// expect_matches cannot be used here, as it reads 25 rows and 80 columns and the emulator has only
// 20 and 60. A cursor move beyond them would be in errors, and a scroll would take the title from
// row 1.
TEST(Renderer, ASmallerTerminalGetsOnlyTheCellsThatFit) {
    RenderOptions options;
    options.rows = 20;
    options.columns = 60;
    Drawn drawn(options);
    drawn.show(title_screen());
    EXPECT_TRUE(drawn.terminal.errors.empty()) << drawn.terminal.errors.front();
    EXPECT_EQ(drawn.terminal.cell(1, 2).glyph, "Z");
}

// Plain output (the fault report, "*Break*", the exit prompt) must land on
// the terminal exactly where the model's write_plain puts it, so that the
// next frame has nothing to repair.
TEST(Renderer, PlainOutputLandsWhereTheModelPutsIt) {
    struct Case {
        const char* name;
        int row, col;
        std::string text;
    };
    // From column 75 the text fills columns 75 to 80 with 123456 and puts 7890 into row 8. On row
    // 25 the two line breaks scroll twice, so row 1 ends up with "row 3".
    const Case cases[] = {
        {"after typed text", 2, 18, "*Break*"},
        {"report from column 1", 10, 1, "\r\nOverflow in module ZELVA    at address 0000:0000\r\n"},
        {"line breaks on row 25 scroll all 25 rows", 25, 5, "\r\nHit any key to return to system\r\n"},
        {"wrap from column 80", 7, 75, "1234567890"},
    };
    for (const Case& c : cases) {
        Drawn drawn;
        Screen screen = title_screen();
        for (int row = 2; row <= 25; ++row) {
            screen.move_cursor(row, 1);
            screen.put_text("row " + std::to_string(row));
        }
        screen.move_cursor(c.row, c.col);
        drawn.show(screen);
        // plain_output returns the bytes and also brings the renderer's record up to date; without
        // that, the frame below would send the same cells again.
        drawn.terminal.feed(drawn.renderer.plain_output(c.text));
        screen.write_plain(c.text);
        drawn.expect_matches(screen);
        EXPECT_EQ(drawn.show(screen), "") << c.name << ": the front already matches";
    }
}

TEST(Renderer, PlainOutputAtThePendingWrapGoesOnInTheNextRow) {
    Drawn drawn;
    Screen screen = title_screen();
    screen.move_cursor(4, 1);
    screen.put_text(repeat_char(80, '-'));
    drawn.show(screen);
    // The terminal's cursor stands in column 80 while the model's is in 81, so the text sent as it
    // is would overwrite the last dash; the renderer has to move to row 5 first.
    drawn.terminal.feed(drawn.renderer.plain_output("*Break*"));
    screen.write_plain("*Break*");
    drawn.expect_matches(screen);
    EXPECT_EQ(drawn.terminal.cell(5, 1).glyph, "*");
    EXPECT_EQ(drawn.terminal.cell(4, 80).glyph, "-");
}

}  // namespace
}  // namespace zelvaronic
