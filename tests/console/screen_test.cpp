// The text screen's placement rules: character step and pending wrap, the fit
// rule, print zones, tab_to, scrolling inside the view rows, clearing.

#include "console/screen.hpp"

#include <gtest/gtest.h>

#include "console/cp857.hpp"

namespace zelvaronic {
namespace {

// Rows and columns count from 1. Column 81 is a real value here: it marks the pending wrap after a
// character in column 80.
struct Cursor {
    int row;
    int col;
    bool operator==(const Cursor&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Cursor; without it a failed comparison would print raw bytes.
void PrintTo(const Cursor& cursor, std::ostream* out) { *out << "row " << cursor.row << ", column " << cursor.col; }

Cursor cursor_of(const Screen& screen) { return {screen.row(), screen.col()}; }

std::string trimmed_row(const Screen& screen, int row) {
    std::string text = screen.row_text(row);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// The screen as the program runs it: title bar on row 1, view rows 2 to 25.
class ProgramScreen : public ::testing::Test {
protected:
    // The order matters: the view is cleared and the title written while the whole screen is still
    // the view, and only then are rows 2 to 25 set apart. Afterwards the colours are 7 on 0, and
    // the next text lands on row 2, which the tests that never call move_cursor rely on.
    void SetUp() override {
        screen.set_colours(7, 0);
        screen.clear_view();
        screen.set_colours(15, 12);
        screen.put_text(repeat_char(80, 'T'));
        screen.set_colours(7, 0);
        screen.set_view_rows(2, 25);
    }
    Screen screen;
};

TEST(ScreenStart, ANewScreenIsBlankInLightGreyOnBlack) {
    const Screen screen;
    // ASSERT stops at the first wrong cell, so a bad start state gives one message and not one for
    // each cell.
    for (int row = 1; row <= kScreenRows; ++row)
        for (int col = 1; col <= kScreenColumns; ++col)
            ASSERT_EQ(screen.cell(row, col), (Cell{' ', 0x07})) << "row " << row << ", column " << col;
    EXPECT_EQ(cursor_of(screen), (Cursor{1, 1}));
}

// The foreground's low four bits stay in place, the background's low three bits move up by four,
// and blink is bit 7. So 15 on 12 gives 0x0F + (4 << 4) = 0x4F, and 23 is 16 + 7, giving 0x80 +
// 0x07.
TEST(ScreenColours, AttributeCombinesBlinkBackgroundAndForeground) {
    EXPECT_EQ(attribute_of(7, 0), 0x07);
    EXPECT_EQ(attribute_of(15, 12), 0x4F);  // background 12 shows as red
    EXPECT_EQ(attribute_of(23, 0), 0x87);   // 16-31 blink
    EXPECT_EQ(attribute_of(0, 7), 0x70);
}

TEST(ScreenClearing, BeforeViewRowsAreSetTheWholeScreenIsBlanked) {
    Screen screen;
    // Marks on the last and the first row make the test fail if clearing spares either edge.
    screen.move_cursor(25, 1);
    screen.put_text("x");
    screen.move_cursor(1, 1);
    screen.put_text("y");
    screen.set_colours(0, 7);
    screen.clear_view();
    for (int row = 1; row <= 25; ++row) {
        EXPECT_EQ(screen.row_text(row), blanks(80)) << "row " << row;
        EXPECT_EQ(screen.cell(row, 40).attribute, 0x70) << "row " << row;
    }
    EXPECT_EQ(cursor_of(screen), (Cursor{1, 1}));
}

TEST_F(ProgramScreen, ClearingKeepsTheTitleBarAndStartsAtRowTwo) {
    screen.move_cursor(25, 3);
    screen.put_text("abc");
    screen.clear_view();
    EXPECT_EQ(screen.row_text(1), repeat_char(80, 'T'));
    // The current colours are 7 on 0 by now, so 0x4F shows that the title cells were not
    // repainted.
    EXPECT_EQ(screen.cell(1, 1).attribute, 0x4F);
    EXPECT_EQ(screen.row_text(25), blanks(80));
    EXPECT_EQ(cursor_of(screen), (Cursor{2, 1}));
}

// The end of line uses up the pending wrap left by the 80th character; if both counted, the cursor
// would end on row 4.
TEST_F(ProgramScreen, EightyCharactersAndEndOfLineAdvanceOneRow) {
    screen.put_text(repeat_char(80, '='), Separator::EndOfLine);
    EXPECT_EQ(cursor_of(screen), (Cursor{3, 1}));
    EXPECT_EQ(screen.row_text(2), repeat_char(80, '='));
    EXPECT_EQ(trimmed_row(screen, 3), "");
}

TEST_F(ProgramScreen, PendingWrapAtRow25ScrollsOnlyWhenTheNextCharacterComes) {
    screen.move_cursor(24, 1);
    // This text is the scroll detector: it stays on row 24 until the view moves, then shows up on
    // row 23.
    screen.put_text("above");
    screen.move_cursor(25, 1);
    screen.put_text(repeat_char(80, 'x'));
    EXPECT_EQ(cursor_of(screen), (Cursor{25, 81}));
    EXPECT_EQ(trimmed_row(screen, 24), "above");  // nothing scrolled yet

    screen.put_text("");  // an empty text changes nothing, even in the pending wrap
    EXPECT_EQ(cursor_of(screen), (Cursor{25, 81}));

    screen.put_text("y");
    EXPECT_EQ(trimmed_row(screen, 23), "above");
    EXPECT_EQ(screen.row_text(24), repeat_char(80, 'x'));
    EXPECT_EQ(trimmed_row(screen, 25), "y");
    EXPECT_EQ(cursor_of(screen), (Cursor{25, 2}));
    EXPECT_EQ(screen.row_text(1), repeat_char(80, 'T'));
}

TEST_F(ProgramScreen, EndOfLineOnRow25ScrollsInTheCurrentColours) {
    screen.move_cursor(2, 1);
    screen.put_text("first");
    screen.move_cursor(25, 1);
    screen.put_text("last");
    // The colours change after the texts are written, so the 0x70 found on row 25 can only come
    // from the scroll's fill.
    screen.set_colours(0, 7);
    // The text is empty but the separator still acts, unlike an empty text with no separator.
    screen.put_text("", Separator::EndOfLine);
    EXPECT_EQ(screen.row_text(1), repeat_char(80, 'T'));  // the title bar never scrolls
    EXPECT_EQ(trimmed_row(screen, 2), "");                // "first" went up into nothing
    EXPECT_EQ(trimmed_row(screen, 24), "last");
    EXPECT_EQ(screen.row_text(25), blanks(80));
    EXPECT_EQ(screen.cell(25, 1).attribute, 0x70);
    EXPECT_EQ(cursor_of(screen), (Cursor{25, 1}));
}

TEST(ScreenPlacement, BlanksAfterAFullTitleRowContinueOnTheNextRow) {
    Screen screen;
    screen.set_colours(7, 0);
    screen.clear_view();
    screen.set_colours(15, 12);
    screen.put_text(repeat_char(80, 'T'));
    // The 53 blanks don't fit behind column 80, so they fill columns 1 to 53 of row 2. They are
    // written as cells in the title colours, while column 54 keeps the attribute from the clear.
    screen.put_text(blanks(53));
    EXPECT_EQ(cursor_of(screen), (Cursor{2, 54}));
    EXPECT_EQ(screen.cell(2, 53).attribute, 0x4F);
    EXPECT_EQ(screen.cell(2, 54).attribute, 0x07);
}

TEST_F(ProgramScreen, FitRuleMovesAnItemThatDoesNotFitToTheNextRow) {
    // From column 46 there are 80 - 46 + 1 = 35 columns left. An item of 45 moves down whole and
    // leaves row 5 untouched, and one of 35 stays.
    screen.move_cursor(5, 46);
    screen.put_text(repeat_char(45, 'a'));
    EXPECT_EQ(screen.cell(6, 1).character, 'a');
    EXPECT_EQ(trimmed_row(screen, 5), "");

    screen.move_cursor(8, 46);
    screen.put_text(repeat_char(35, 'b'));  // fits exactly: ends in column 80
    EXPECT_EQ(screen.cell(8, 80).character, 'b');
    EXPECT_EQ(cursor_of(screen), (Cursor{8, 81}));

    screen.move_cursor(10, 1);
    screen.put_text(repeat_char(100, 'c'));  // longer than a row: from column 1 on
    EXPECT_EQ(screen.row_text(10), repeat_char(80, 'c'));
    EXPECT_EQ(trimmed_row(screen, 11), repeat_char(20, 'c'));
}

TEST_F(ProgramScreen, TextOverSeveralRowsWrapsAndScrollsTheViewRows) {
    screen.move_cursor(24, 1);
    screen.set_colours(14, 1);
    // The a's fill row 24 and the b's row 25; the first c then forces a single scroll, which lifts
    // them to rows 23 and 24.
    screen.put_text(repeat_char(80, 'a') + repeat_char(80, 'b') + repeat_char(5, 'c'));
    EXPECT_EQ(screen.row_text(1), repeat_char(80, 'T'));
    EXPECT_EQ(screen.row_text(23), repeat_char(80, 'a'));
    EXPECT_EQ(screen.row_text(24), repeat_char(80, 'b'));
    EXPECT_EQ(trimmed_row(screen, 25), "ccccc");
    // The row scrolled in is blank in the colours of the text.
    EXPECT_EQ(screen.cell(25, 5), (Cell{'c', attribute_of(14, 1)}));
    EXPECT_EQ(screen.cell(25, 80), (Cell{' ', attribute_of(14, 1)}));
    EXPECT_EQ(cursor_of(screen), (Cursor{25, 6}));
}

TEST_F(ProgramScreen, NumberItemsAreNeverSplit) {
    // Three columns are left (78 to 80), so the six-column item starts at column 1 of row 5 and
    // leaves the cursor in column 7.
    screen.move_cursor(4, 78);
    screen.put_number(12.5f, Separator::None);  // " 12.5 " needs 6 columns
    EXPECT_EQ(trimmed_row(screen, 4), "");
    EXPECT_EQ(trimmed_row(screen, 5), " 12.5");
    EXPECT_EQ(cursor_of(screen), (Cursor{5, 7}));
}

TEST_F(ProgramScreen, ZoneStepsGoToTheNextWholeZone) {
    struct Case {
        int written;
        int zone_column;
    };
    // Zones start at columns 1, 15, 29, 43 and 57. A cursor already on a zone start still moves
    // on: 14 characters leave it in column 15 and the step goes to 29, just as 23 characters do
    // from column 24.
    for (const Case c : {Case{23, 29}, Case{14, 29}, Case{0, 15}, Case{41, 43}, Case{42, 57}, Case{50, 57}}) {
        screen.move_cursor(4, 1);
        screen.put_text(repeat_char(c.written, 'z'), Separator::NextZone);
        EXPECT_EQ(cursor_of(screen), (Cursor{4, c.zone_column})) << c.written << " characters";
    }
    screen.move_cursor(6, 29);
    screen.put_text("", Separator::NextZone);
    EXPECT_EQ(cursor_of(screen), (Cursor{6, 43}));
    // A zone from column 71 would have only 10 of its 14 columns, so from 57 on the step is a new
    // line. Column 81 checks that the pending wrap doesn't add a second one.
    for (const int column : {57, 60, 80, 81}) {
        screen.move_cursor(6, column);
        screen.put_text("", Separator::NextZone);
        EXPECT_EQ(cursor_of(screen), (Cursor{7, 1})) << "from column " << column;
    }
}

TEST_F(ProgramScreen, ZoneAndTabBlanksTakeTheCurrentColours) {
    screen.set_colours(0, 7);
    screen.move_cursor(16, 1);
    screen.put_text("ab", Separator::NextZone);
    screen.tab_to(40);
    // The range covers both sources of blanks: the zone step fills columns 3 to 14 and tab_to
    // fills 15 to 39.
    for (int col = 3; col < 40; ++col) EXPECT_EQ(screen.cell(16, col).attribute, 0x70) << col;
}

TEST_F(ProgramScreen, TabToWritesBlanksOrMakesANewLine) {
    screen.move_cursor(17, 40);
    screen.tab_to(55);
    EXPECT_EQ(cursor_of(screen), (Cursor{17, 55}));
    // Being on the target column already is no reason for a new line; only a cursor past it is, as
    // from column 60 below.
    screen.tab_to(55);
    EXPECT_EQ(cursor_of(screen), (Cursor{17, 55}));
    screen.move_cursor(17, 60);
    screen.tab_to(55);
    EXPECT_EQ(cursor_of(screen), (Cursor{18, 55}));
    EXPECT_EQ(screen.row_text(18).substr(0, 54), blanks(54));
}

TEST_F(ProgramScreen, BeepLeavesScreenAndCursorAlone) {
    int bells = 0;
    screen.set_bell_handler([&] { ++bells; });
    screen.move_cursor(3, 1);
    screen.put_text("ab");
    // The grid is copied before the beep and indexed from 0, so [2][2] is row 3, column 3. It is
    // blank here, and the "c" must land exactly there afterwards.
    const CellGrid before = screen.cells();
    screen.beep();
    screen.put_text("c");
    EXPECT_EQ(bells, 1);
    EXPECT_EQ(trimmed_row(screen, 3), "abc");
    EXPECT_EQ(before[2][2].character, ' ');
}

TEST_F(ProgramScreen, FunctionKeyLegendStaysOnRow25ThroughClears) {
    screen.set_function_key_legend(true);
    std::string legend;
    for (int key = 1; key <= 10; ++key) {
        const std::string label = std::to_string(key);
        // Ten labels of 8 columns fill the 80 exactly: "1" gets 7 blanks, "10" gets 6.
        legend += label + blanks(8 - static_cast<int>(label.size()));
    }
    EXPECT_EQ(screen.row_text(25), legend);
    screen.clear_view();
    EXPECT_EQ(screen.row_text(25), legend);
    screen.set_function_key_legend(false);
    EXPECT_EQ(screen.row_text(25), blanks(80));
}

TEST_F(ProgramScreen, PlainOutputScrollsTheWholeScreen) {
    screen.move_cursor(25, 1);
    // Plain output ignores the view rows. The first line end scrolls row 1 away and "Overflow" is
    // written on row 25; the second lifts it to row 24.
    screen.write_plain("\r\nOverflow\r\n");
    EXPECT_EQ(screen.row_text(1), blanks(80));  // the title bar went up and out
    EXPECT_EQ(trimmed_row(screen, 24), "Overflow");
    EXPECT_EQ(cursor_of(screen), (Cursor{25, 1}));
}

TEST(Cp857Literals, SystemTextsBecomeCodePageBytes) {
    EXPECT_EQ("ığşçöüİ°│½¼"_cp, "\x8D\xA7\x9F\x87\x94\x81\x98\xF8\xB3\xAB\xAC");
    EXPECT_EQ("α iç"_cp, "\xE0 i\x87");
    // Bytes in the control range stand for glyphs here, so 0x01 and 0x7F come out as visible
    // characters.
    EXPECT_EQ(cp857_to_utf8("\xE0\x01\x7F"), "α☺⌂");
    EXPECT_EQ(utf8_to_cp857("Öß€"), "\x99\xE1\xD5");
}

}  // namespace
}  // namespace zelvaronic
