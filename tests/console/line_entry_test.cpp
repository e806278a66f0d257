// Line entry at a number prompt: the editing keys, the echo on the screen and
// the rows a refused entry costs.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "console/console.hpp"
#include "support/memory_terminal.hpp"

namespace zelvaronic {
namespace {

using testing::MemoryTerminal;
using testing::row_utf8;

using Keys = std::vector<Key>;

// One key per byte, so "\r" is Enter and "\b" is backspace. The cast keeps bytes above 0x7F from
// turning negative where char is signed.
Keys typed(std::string_view text) {
    Keys keys;
    for (const char c : text) keys.push_back(Key::character(static_cast<std::uint8_t>(c)));
    return keys;
}
Keys ext(std::uint8_t scan_code) { return {Key::extended(scan_code)}; }
// Keeps the low five bits, as a keyboard does with Ctrl: 'R' is 0x52 and becomes 0x12, ']' is 0x5D
// and becomes 0x1D.
Keys ctrl(char letter) { return {Key::character(static_cast<std::uint8_t>(letter & 0x1F))}; }
// The left operand is taken by value, so the shared constants such as kTab stay unchanged when key
// sequences are chained.
Keys operator+(Keys a, const Keys& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
const Keys kEnter = typed("\r");
const Keys kBackspace = typed("\b");
const Keys kTab = typed("\t");
const Keys kEsc = typed("\x1B");

// A console after start-up: view rows 2 to 25, light grey on black.
class LineEntry : public ::testing::Test {
protected:
    LineEntry() {
        screen().set_colours(7, 0);
        screen().clear_view();
        screen().set_view_rows(2, 25);
    }
    Screen& screen() { return console.screen; }
    // Only adds to the script; the keys are read once read_number() runs.
    void press(const Keys& keys) {
        for (const Key& key : keys) terminal.press(key);
    }
    // The prompt at row, col with the keys scripted; returns the value read.
    float enter(const Keys& keys, std::string_view prompt = "P:", int row = 2, int col = 1) {
        screen().move_cursor(row, col);
        press(keys);
        // value() throws std::bad_optional_access if the console ended instead of reading a
        // number. That is no runtime_error, so waiting_after() does not mistake it for a wait.
        return console.read_number(prompt).value();
    }
    // Types keys without Enter: the entry then waits, and the screen the
    // terminal shows at that moment is what the student sees.
    const Screen& waiting_after(const Keys& keys, std::string_view prompt = "P:", int row = 2, int col = 1) {
        // The runtime_error comes from the terminal when a key is wanted and the script is empty.
        // The keys may hold an Enter if that line is refused, since the console then asks again
        // and waits.
        EXPECT_THROW(enter(keys, prompt, row, col), std::runtime_error);
        return terminal.screen();
    }
    // Fills all 80 columns, so that a check can tell a cell left alone from one that was blanked.
    // It moves the cursor, which enter() then places again.
    void fill_row(int row, char c) {
        screen().move_cursor(row, 1);
        screen().put_text(std::string(80, c));
    }

    MemoryTerminal terminal;
    Console console{terminal};
};

// One row of the table below. A case that leaves bells out expects no beep.
struct EditCase {
    const char* name;
    Keys keys;         // Enter follows
    const char* echo;  // row 2 after the prompt "P:", trailing blanks dropped
    float value;
    int bells = 0;
};

class EditingKeys : public LineEntry, public ::testing::WithParamInterface<EditCase> {};

TEST_P(EditingKeys, EditTheLine) {
    const EditCase& c = GetParam();
    const float value = enter(c.keys + kEnter);
    EXPECT_EQ(row_utf8(screen(), 2), std::string("P:") + c.echo);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(terminal.bells, c.bells);
}

// Typing overwrites until Ins or Ctrl+R: 45, Home, 6 gives 65, or 645 when inserting. Blanks
// inside a number do not count for the value, so "12 3" reads as 123. Tab stops lie every eight
// places from the start of the text, not of the row: after "1" a tab adds seven blanks, after
// eight digits a full eight. Several control letters double a cursor key, such as Ctrl+K for Home
// and Ctrl+N for End.
INSTANTIATE_TEST_SUITE_P(
    Table, EditingKeys,
    ::testing::Values(
        EditCase{"Typed", typed("123"), "123", 123},
        EditCase{"OverwriteAtStart", typed("45") + ext(scan::Home) + typed("6"), "65", 65},
        EditCase{"InsertWithIns", typed("45") + ext(scan::Home) + ext(scan::Insert) + typed("6"), "645", 645},
        EditCase{"InsertWithCtrlR", typed("45") + ext(scan::Home) + ctrl('R') + typed("6"), "645", 645},
        EditCase{"InsTwiceIsOverwrite",
                 typed("45") + ext(scan::Home) + ext(scan::Insert) + ext(scan::Insert) + typed("6"), "65", 65},
        EditCase{"BackspaceBeforeCursor", typed("12345") + ext(scan::Left) + ext(scan::Left) + kBackspace, "1245",
                 1245},
        EditCase{"BackspaceAtStartDeletesUnderCursor", typed("123") + ext(scan::Home) + kBackspace, "23", 23},
        EditCase{"BackspaceOnEmptyText", kBackspace + typed("7"), "7", 7},
        EditCase{"Del", typed("12345") + ext(scan::Home) + ext(scan::Delete), "2345", 2345},
        EditCase{"DelAtEnd", typed("12") + ext(scan::Delete), "12", 12},
        EditCase{"Esc", typed("123") + kEsc + typed("4"), "4", 4},
        EditCase{"CtrlU", typed("123") + ctrl('U') + typed("4"), "4", 4},
        EditCase{"HomeEnd", typed("12") + ext(scan::Home) + ext(scan::End) + typed("3"), "123", 123},
        EditCase{"CtrlKCtrlN", typed("12") + ctrl('K') + typed("9") + ctrl('N') + typed("3"), "923", 923},
        EditCase{"LeftAtStart", ext(scan::Left) + typed("5"), "5", 5},
        EditCase{"CtrlBracket", typed("12") + ctrl(']') + typed("9"), "19", 19},
        EditCase{"RightAtEndTypesBlank", typed("12") + ext(scan::Right), "12", 12},
        EditCase{"RightThenDigit", typed("12") + ext(scan::Right) + typed("3"), "12 3", 123},
        EditCase{"CtrlBackslash", typed("12") + ext(scan::Home) + ctrl('\\') + typed("9"), "19", 19},
        EditCase{"CtrlEnd", typed("12345") + ext(scan::Home) + ext(scan::Right) + ext(scan::Right) + ext(scan::CtrlEnd),
                 "12", 12},
        EditCase{"CtrlE", typed("12345") + ext(scan::Home) + ext(scan::Right) + ctrl('E'), "1", 1},
        EditCase{"CtrlLeftOnce", typed("12 34 56") + ext(scan::CtrlLeft) + typed("9"), "12 34 96", 123496},
        EditCase{"CtrlBTwice", typed("12 34 56") + ctrl('B') + ctrl('B') + typed("9"), "12 94 56", 129456},
        EditCase{"CtrlRight", typed("12 34 56") + ext(scan::Home) + ext(scan::CtrlRight) + typed("9"), "12 94 56",
                 129456},
        EditCase{"CtrlFToEnd", typed("12 34") + ext(scan::Home) + ctrl('F') + ctrl('F') + typed("9"), "12 349", 12349},
        EditCase{"TabFromStart", kTab + typed("1"), "        1", 1},
        EditCase{"TabStopsCountFromText", typed("1") + kTab + typed("2"), "1       2", 12},
        EditCase{"TabAtStop", typed("12345678") + kTab + typed("9"), "12345678        9", 123456789.0f},
        EditCase{"CtrlEnterIgnored", typed("1\n2"), "12", 12},
        EditCase{"FunctionKeysIgnored", typed("1") + ext(scan::F1) + ext(scan::F10) + ext(scan::F12) + typed("2"), "12",
                 12},
        EditCase{"UpBeeps", typed("1") + ext(scan::Up) + typed("2"), "12", 12, 1},
        EditCase{"CtrlGAndCtrlLBeep", typed("1") + ctrl('G') + ctrl('L') + typed("2"), "12", 12, 2},
        EditCase{"PageDownBeeps", ext(scan::PageDown) + typed("3"), "3", 3, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LineEntry, TypedControlCharactersAreStoredAsTheirBytes) {
    // The control bytes make the first line no number, so it is refused; the 0 answers the second
    // prompt, without which enter() would run out of keys.
    enter(typed("1") + ctrl('A') + typed("\x7F\r") + typed("0\r"));
    // The prompt takes columns 1 and 2 and the digit column 3, so the control byte stands in
    // column 4.
    EXPECT_EQ(screen().cell(2, 4).character, 0x01);
    EXPECT_EQ(screen().cell(2, 5).character, 0x7F);
    EXPECT_EQ(row_utf8(screen(), 4), "Redo from start");
}

TEST_F(LineEntry, CellsTheTextLeavesBecomeBlanksAndOthersStay) {
    fill_row(2, 'Z');
    // Ctrl+End cuts 2345 after the 1. Those four cells, columns 4 to 7, turn blank, and the Z
    // cells from column 8 on were never part of the text.
    enter(typed("12345") + ext(scan::Home) + ext(scan::Right) + ext(scan::CtrlEnd) + kEnter);
    EXPECT_EQ(screen().row_text(2).substr(0, 12), "P:1    ZZZZZ");
}

TEST_F(LineEntry, TheCursorShowsOnlyWhileWaitingInTheModeInForce) {
    // This screen is checked before the next wait, because both references come from
    // terminal.screen() and the second wait changes what it shows.
    const Screen& overwrite = waiting_after(typed("12"));
    EXPECT_EQ(overwrite.cursor_style(), CursorStyle::Overwrite);
    EXPECT_EQ(overwrite.row(), 2);
    EXPECT_EQ(overwrite.col(), 5);

    const Screen& insert = waiting_after(typed("12") + ext(scan::Left) + ext(scan::Insert), "P:", 5);
    EXPECT_EQ(insert.cursor_style(), CursorStyle::Insert);
    EXPECT_EQ(insert.row(), 5);
    // Two characters after "P:" put the cursor in column 5, and Left takes it back onto the 2 in
    // column 4.
    EXPECT_EQ(insert.col(), 4);
}

TEST_F(LineEntry, TheCursorIsHiddenOnceTheEntryIsDone) {
    enter(typed("7\r"));
    // Brings the terminal up to the state after the entry, so that the check is not made on a
    // frame from the wait.
    console.present();
    EXPECT_EQ(terminal.screen().cursor_style(), CursorStyle::Hidden);
}

TEST_F(LineEntry, InsertModeDoesNotCarryToTheNextEntry) {
    EXPECT_EQ(enter(typed("45") + ext(scan::Home) + ext(scan::Insert) + typed("6\r")), 645);
    EXPECT_EQ(enter(typed("45") + ext(scan::Home) + typed("6\r"), "P:", 4), 65);
}

TEST_F(LineEntry, The256thCharacterIsRefusedWithOneBeep) {
    // 255 characters are kept and the last is dropped, but the line is still accepted. The empty
    // prompt lets the text start in column 1.
    const float value = enter(typed(std::string(256, '0')) + kEnter, "");
    EXPECT_EQ(value, 0);
    EXPECT_EQ(terminal.bells, 1);
    // 255 characters from row 2, column 1: three full rows and 15 more.
    EXPECT_EQ(row_utf8(screen(), 4), std::string(80, '0'));
    EXPECT_EQ(row_utf8(screen(), 5), std::string(15, '0'));
    EXPECT_EQ(screen().row(), 6);
}

TEST_F(LineEntry, ATabThatDoesNotFitStopsAtTheLimitWithOneBeep) {
    enter(typed(std::string(250, '0')) + kTab + typed("\r"), "");
    EXPECT_EQ(terminal.bells, 1);
    // From 250 characters the next tab stop is at 256, six blanks on, but only five fit below the
    // limit of 255. Row 5 holds characters 241 to 255: ten zeros and those five blanks.
    EXPECT_EQ(screen().row_text(5).substr(0, 16), std::string(10, '0') + "     " + " ");
}

TEST_F(LineEntry, ATextEndingInColumn80ShowsTheCursorOnABlankBelow) {
    fill_row(3, 'X');
    fill_row(4, 'Y');
    // 78 prompt characters and two digits fill row 2 exactly, so the cursor has to wait on row 3.
    // Only the cell under it is blanked, and the X beside it stays.
    const Screen& shown = waiting_after(typed("12"), std::string(78, 'p'));
    EXPECT_EQ(shown.row(), 3);
    EXPECT_EQ(shown.col(), 1);
    EXPECT_EQ(shown.cell(3, 1).character, ' ');
    EXPECT_EQ(shown.cell(3, 2).character, 'X');
}

TEST_F(LineEntry, EnterAfterColumn80MakesItsNewLineFromTheRowBelow) {
    fill_row(3, 'X');
    EXPECT_EQ(enter(typed("12\r"), std::string(78, 'p')), 12);
    EXPECT_EQ(screen().row_text(2).substr(76), "pp12");
    EXPECT_EQ(screen().cell(3, 1).character, ' ');
    // The cursor had already wrapped to row 3, so Enter leads to row 4; after a shorter line on
    // row 2 it would be row 3.
    EXPECT_EQ(screen().row(), 4);
    EXPECT_EQ(screen().col(), 1);
}

TEST_F(LineEntry, APromptEndingInColumn80StartsTheEntryOnABlankBelow) {
    fill_row(3, 'X');
    // The prompt fills row 2 to the last column, so the 7 lands in column 1 of row 3 and Enter
    // leads to row 4.
    EXPECT_EQ(enter(typed("7\r"), std::string(80, 'p')), 7);
    EXPECT_EQ(row_utf8(screen(), 3).substr(0, 2), "7X");
    EXPECT_EQ(screen().row(), 4);
}

TEST_F(LineEntry, BackspaceOverTheWrapRedrawsBothRows) {
    // The 1 and 2 stand in columns 79 and 80 and the 3 wraps to row 3. The two backspaces delete
    // the 3 and then the 2, so cells on both rows must be blanked and the cursor returns to column
    // 80.
    const Screen& shown = waiting_after(typed("123") + kBackspace + kBackspace, std::string(78, 'p'));
    EXPECT_EQ(shown.row_text(2).substr(78), "1 ");
    EXPECT_EQ(shown.cell(3, 1).character, ' ');
    EXPECT_EQ(shown.row(), 2);
    EXPECT_EQ(shown.col(), 80);
}

TEST_F(LineEntry, TheEntryMovesUpWhenTheViewRowsScroll) {
    fill_row(24, 'A');
    // From row 25, column 3: 80 characters push the view up once.
    const Screen& shown = waiting_after(typed(std::string(80, '1')) + ext(scan::Home) + typed("9"), "P:", 25);
    // 78 ones fit after the prompt and two wrap, which moves everything up one row. The entry's
    // starting point must move along: Home then finds row 24, where the 9 replaces the first 1,
    // and not row 25.
    EXPECT_EQ(shown.row_text(23), std::string(80, 'A'));
    EXPECT_EQ(shown.row_text(24), "P:9" + std::string(77, '1'));
    EXPECT_EQ(row_utf8(shown, 25), "11");
    EXPECT_EQ(shown.row(), 24);
    EXPECT_EQ(shown.col(), 4);
}

TEST_F(LineEntry, CtrlTShowsAndHidesTheFunctionKeyLegend) {
    const Screen& shown = waiting_after(typed("1") + ctrl('T'));
    EXPECT_EQ(row_utf8(shown, 25), "1       2       3       4       5       6       7       8       9       10");
    EXPECT_EQ(shown.col(), 4);
    // The legend is still on from the first wait, so one Ctrl+T takes it away. Unlike insert mode,
    // it outlasts the entry in which it was switched on.
    const Screen& hidden = waiting_after(ctrl('T'), "", 10);
    EXPECT_EQ(row_utf8(hidden, 25), "");
}

// The rows a refusal costs: with Enter on row r, row r + 1 stays as it was.
TEST_F(LineEntry, NotANumberIsAskedAgainTwoRowsLower) {
    fill_row(3, 'K');
    // Enter on row 2 leads to row 3, which is passed over untouched; the message takes row 4 and
    // the repeated prompt row 5.
    EXPECT_EQ(enter(typed("abc\r5\r"), "Okul no: "), 5);
    EXPECT_EQ(row_utf8(screen(), 2), "Okul no: abc");
    EXPECT_EQ(screen().row_text(3), std::string(80, 'K'));
    EXPECT_EQ(row_utf8(screen(), 4), "Redo from start");
    EXPECT_EQ(row_utf8(screen(), 5), "Okul no: 5");
}

TEST_F(LineEntry, TheCursorWaitsAfterTheRepeatedPrompt) {
    const Screen& shown = waiting_after(typed("abc\r"), "Okul no: ");
    EXPECT_EQ(shown.row(), 5);
    // The prompt is nine characters long, so the entry starts in column 10.
    EXPECT_EQ(shown.col(), 10);
}

TEST_F(LineEntry, AFaultMessageComesBeforeRedoFromStart) {
    fill_row(3, 'K');
    // 1E39 is beyond the largest single, about 3.4E38. The message for the fault adds a row, so
    // such a refusal moves the prompt four rows down, from 2 to 6 and from 6 to 10, instead of
    // three.
    EXPECT_EQ(enter(typed("1E39\r12.5%\r3\r")), 3);
    EXPECT_EQ(screen().row_text(3), std::string(80, 'K'));
    EXPECT_EQ(row_utf8(screen(), 4), "Overflow");
    EXPECT_EQ(row_utf8(screen(), 5), "Redo from start");
    EXPECT_EQ(row_utf8(screen(), 6), "P:12.5%");
    EXPECT_EQ(row_utf8(screen(), 8), "Type mismatch");
    EXPECT_EQ(row_utf8(screen(), 9), "Redo from start");
    EXPECT_EQ(row_utf8(screen(), 10), "P:3");
}

TEST_F(LineEntry, ARefusalOnRow25ScrollsThreeTimes) {
    fill_row(1, 'T');
    fill_row(21, 'A');
    const Screen& shown = waiting_after(typed("x\r"), "P:", 25);
    EXPECT_EQ(shown.row_text(1), std::string(80, 'T'));  // outside the view rows
    // Three scrolls, one for each row a plain refusal takes: the A row goes from 21 to 18 and the
    // refused line from 25 to 22. Row 1 lies outside the view and does not move.
    EXPECT_EQ(shown.row_text(18), std::string(80, 'A'));
    EXPECT_EQ(row_utf8(shown, 22), "P:x");
    EXPECT_EQ(row_utf8(shown, 23), "");
    EXPECT_EQ(row_utf8(shown, 24), "Redo from start");
    EXPECT_EQ(row_utf8(shown, 25), "P:");
    EXPECT_EQ(shown.row(), 25);
    EXPECT_EQ(shown.col(), 3);
}

TEST_F(LineEntry, AnEmptyPromptAtColumn70IsAskedAgainFromColumn1) {
    fill_row(8, 'O');
    fill_row(9, 'N');
    const Screen& shown = waiting_after(typed("x\r"), "", 6, 70);
    EXPECT_EQ(shown.cell(6, 70).character, 'x');
    // The message overwrites only its own 15 cells; the rest of the row is not cleared.
    EXPECT_EQ(shown.row_text(8), "Redo from start" + std::string(65, 'O'));
    EXPECT_EQ(shown.row(), 9);
    // The message ends its line, so the second prompt starts in column 1 whatever column the first
    // had. Being empty, it writes nothing, and row 9 keeps its text while the entry waits on it.
    EXPECT_EQ(shown.col(), 1);
    EXPECT_EQ(shown.row_text(9), std::string(80, 'N'));
}

TEST_F(LineEntry, AnEmptyLineOrBlanksAreZero) {
    EXPECT_EQ(enter(kEnter), 0);
    EXPECT_EQ(enter(typed("   \r"), "P:", 5), 0);
    // Enter on row 5 leads straight to row 6, which shows that the blanks were accepted at once; a
    // refusal would have moved the cursor further down.
    EXPECT_EQ(screen().row(), 6);
}

}  // namespace
}  // namespace zelvaronic
