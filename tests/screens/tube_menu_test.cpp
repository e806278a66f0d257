/*
 * Types whole scripts at choose_tube and choose_tube_again and checks the menu drawn, the cursor
 * row and the answer returned. The positions follow from the menu's 14 rows, blank first and last
 * rows included: drawn from row 2, it puts the question on row 16, and below a two-row refusal it
 * starts at row 4 with the question on row 18.
 */
#include "screens/tube_menu.hpp"

#include <gtest/gtest.h>

#include "support/sizing_support.hpp"

namespace zelvaronic::testing {
namespace {

struct TubeRun {
    TubeRun() { console.screen.set_view_rows(2, 25); }
    MemoryTerminal terminal;
    Console console{terminal};
};

const ScreenTexts& kTurkish = screen_texts(Language::tr);

constexpr const char* kMenuRows[] = {
    "",
    "Standart boru çeşitleri:",
    "======================[]==",
    "1)      1/2\"",
    "2)      3/4\"",
    "3)      1\"",
    "4)      1 ¼\"",
    "5)      1 ½\"",
    "6)      2\"",
    "7)      2 ½\"",
    "8)      3\"",
    "9)      4\"",
    "0)      Diğer",
    "",
};

void expect_menu_from(const Screen& screen, int first_row) {
    int row = first_row;
    for (const char* text : kMenuRows) EXPECT_EQ(row_utf8(screen, row++), text) << "row " << row - 1;
}

TEST(TubeChoice, MenuFollowsTheClearedViewAndTakesTheNumberOnTheQuestionRow) {
    TubeRun run;
    run.console.screen.put_text("left over", Separator::None);
    run.terminal.type("5\r");
    const std::optional<TubeAnswer> answer = choose_tube(run.console, kTurkish);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->menu_number, 5.0f);
    expect_menu_from(run.console.screen, 2);
    EXPECT_EQ(row_utf8(run.console.screen, 16), "Hangi boru kullanılsın? : 5");
    // Enter has moved the cursor below the question; the velocity prompt's tests start from this
    // same row.
    EXPECT_EQ(run.console.screen.row(), 17);
}

// Numbers off the menu, 0 after them, ask for no diameters.
TEST(TubeChoice, OnlyTheOtherRowAsksForDiameters) {
    // The script ends after the number, so a question for diameters would find no key and the
    // terminal would throw.
    for (const char* typed : {"12\r", "-1\r", "2.5\r"}) {
        SCOPED_TRACE(typed);
        TubeRun run;
        run.terminal.type(typed);
        ASSERT_TRUE(choose_tube(run.console, kTurkish));
        EXPECT_EQ(run.console.screen.row(), 17);
        EXPECT_EQ(row_utf8(run.console.screen, 17), "");
    }
}

// An empty line reads as 0: the student's own tube.
TEST(TubeChoice, EmptyLineAsksForTheDiametersOfAUserDefinedTube) {
    TubeRun run;
    // Three lines: nothing for the menu number, then the outer and the inner diameter.
    run.terminal.type("\r0.05\r0.04\r");
    const std::optional<TubeAnswer> answer = choose_tube(run.console, kTurkish);
    const Screen& screen = run.console.screen;
    EXPECT_EQ(row_utf8(screen, 16), "Hangi boru kullanılsın? :");
    EXPECT_EQ(row_utf8(screen, 17), "");
    EXPECT_EQ(row_utf8(screen, 18), "Dış capı giriniz (m) :0.05");
    EXPECT_EQ(row_utf8(screen, 19), "İç capı giriniz  (m) :0.04");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->menu_number, 0.0f);
    EXPECT_EQ(answer->own.d_out, 0.05f);
    EXPECT_EQ(answer->own.d_in, 0.04f);
    EXPECT_EQ(run.terminal.bells, 0);
}

TEST(TubeChoice, RefusalHasABlinkingWordABellAndTheMenuBelow) {
    TubeRun run;
    // The first three lines answer choose_tube, which returns the zero inner diameter as typed;
    // the refusal appears only when choose_tube_again is called, and that call reads the 3.
    run.terminal.type("0\r0.05\r0\r").type("3\r");
    ASSERT_TRUE(choose_tube(run.console, kTurkish));
    const std::optional<TubeAnswer> again = choose_tube_again(run.console, kTurkish);
    const Screen& screen = run.console.screen;
    EXPECT_EQ(row_utf8(screen, 2), "");
    EXPECT_EQ(row_utf8(screen, 3), "Saçmaladınız!!, seçiminizi tekrarlayın!");
    for (int col = 1; col <= 27; ++col) EXPECT_EQ(screen.cell(3, col).attribute, 0x07) << col;
    // The word "tekrarlayın!" takes columns 28 to 39. 0x87 is the normal 0x07 with the blink bit
    // 0x80 set.
    for (int col = 28; col <= 39; ++col) EXPECT_EQ(screen.cell(3, col).attribute, 0x87) << col;
    EXPECT_EQ(run.terminal.bells, 1);
    expect_menu_from(screen, 4);
    EXPECT_EQ(row_utf8(screen, 18), "Hangi boru kullanılsın? : 3");
    EXPECT_EQ(screen.attribute(), 0x07);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->menu_number, 3.0f);
}

TEST(TubeChoice, RunEndingDuringTheDiametersGivesNoAnswer) {
    TubeRun run;
    // Makes the end of the script read as the end of input instead of an exception. The inner
    // diameter is still due then, so the number and outer diameter already typed are dropped.
    run.terminal.redirected_input = true;
    run.terminal.type("0\r0.05\r");
    EXPECT_EQ(choose_tube(run.console, kTurkish), std::nullopt);
}

}  // namespace
}  // namespace zelvaronic::testing
