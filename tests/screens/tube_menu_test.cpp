#include "screens/tube_menu.hpp"

#include <gtest/gtest.h>

#include <bit>

#include "numeric/number_text.hpp"
#include "support/sizing_support.hpp"

namespace zelvaronic::testing {
namespace {

struct TubeRun {
    TubeRun() { console.screen.set_view_rows(2, 25); }
    MemoryTerminal terminal;
    Console console{terminal};
    ProgramState state;
};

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
    choose_tube(run.console, run.state);
    expect_menu_from(run.console.screen, 2);
    EXPECT_EQ(row_utf8(run.console.screen, 16), "Hangi boru kullanılsın? : 5");
    EXPECT_EQ(run.console.screen.row(), 17);
}

struct CatalogueCase {
    const char* typed;
    const char* label;
    const char* d_out;  // as the result screen shows them
    const char* d_in;
};

// Numbers off the menu, negative or above 9, take the 1 ½" pipe.
TEST(TubeChoice, MenuNumberSelectsTheCatalogueRow) {
    const CatalogueCase cases[] = {
        {"1\r", "1/2\"", " .021336", " .0157988"},   {"2\r", "3/4\"", " .02667", " .0209296"},
        {"3\r", "1\"", " .033528", " .0266446"},     {"4\r", "1 ¼\"", " .042164", " .035052"},
        {"5\r", "1 ½\"", " .04826", " .040894"},     {"6\r", "2\"", " .060452", " .0525018"},
        {"7\r", "2 ½\"", " 7.315201E-02", " .0627126"}, {"8\r", "3\"", " .0889", " .0779272"},
        {"9\r", "4\"", " .1143", " .1022604"},       {"12\r", "1 ½\"", " .04826", " .040894"},
        {"-1\r", "1 ½\"", " .04826", " .040894"},    {"9.5\r", "1 ½\"", " .04826", " .040894"},
    };
    for (const CatalogueCase& c : cases) {
        SCOPED_TRACE(c.typed);
        TubeRun run;
        run.terminal.type(c.typed);
        choose_tube(run.console, run.state);
        EXPECT_EQ(cp857_to_utf8(run.state.tube.tube_label), c.label);
        EXPECT_EQ(number_text(run.state.tube.d_out), c.d_out);
        EXPECT_EQ(number_text(run.state.tube.d_in), c.d_in);
    }
    TubeRun run;
    run.terminal.type("12\r");
    choose_tube(run.console, run.state);
    EXPECT_EQ(run.state.tube.menu_number, 5.0f);
}

// An empty line reads as 0: the student's own tube.
TEST(TubeChoice, EmptyLineAsksForTheDiametersOfAUserDefinedTube) {
    TubeRun run;
    run.terminal.type("\r0.05\r0.04\r");
    choose_tube(run.console, run.state);
    const Screen& screen = run.console.screen;
    EXPECT_EQ(row_utf8(screen, 16), "Hangi boru kullanılsın? :");
    EXPECT_EQ(row_utf8(screen, 17), "");
    EXPECT_EQ(row_utf8(screen, 18), "Dış capı giriniz (m) :0.05");
    EXPECT_EQ(row_utf8(screen, 19), "İç capı giriniz  (m) :0.04");
    EXPECT_EQ(run.state.tube.tube_label, "User defined");
    EXPECT_EQ(run.state.tube.d_out, 0.05f);
    EXPECT_EQ(run.state.tube.d_in, 0.04f);
    EXPECT_EQ(run.terminal.bells, 0);
}

TEST(TubeChoice, ZeroDiameterIsRefusedWithABlinkingWordABellAndTheMenuBelow) {
    for (const char* diameters : {"0.05\r0\r", "0.05\r\r", "0\r0.04\r"}) {
        SCOPED_TRACE(diameters);
        TubeRun run;
        run.terminal.type("0\r").type(diameters).type("3\r");
        choose_tube(run.console, run.state);
        const Screen& screen = run.console.screen;
        EXPECT_EQ(row_utf8(screen, 2), "");
        EXPECT_EQ(row_utf8(screen, 3), "Saçmaladınız!!, seçiminizi tekrarlayın!");
        for (int col = 1; col <= 27; ++col) EXPECT_EQ(screen.cell(3, col).attribute, 0x07) << col;
        for (int col = 28; col <= 39; ++col) EXPECT_EQ(screen.cell(3, col).attribute, 0x87) << col;
        EXPECT_EQ(run.terminal.bells, 1);
        expect_menu_from(screen, 4);
        EXPECT_EQ(row_utf8(screen, 18), "Hangi boru kullanılsın? : 3");
        EXPECT_EQ(screen.attribute(), 0x07);
        EXPECT_EQ(cp857_to_utf8(run.state.tube.tube_label), "1\"");
    }
}

// A fraction between 0 and 9 settles nothing: the previous tube stays.
TEST(TubeChoice, FractionKeepsThePreviousTube) {
    TubeRun run;
    run.terminal.type("7\r2.5\r");
    choose_tube(run.console, run.state);
    choose_tube(run.console, run.state);
    EXPECT_EQ(cp857_to_utf8(run.state.tube.tube_label), "2 ½\"");
    EXPECT_EQ(number_text(run.state.tube.d_out), " 7.315201E-02");
    EXPECT_EQ(number_text(run.state.tube.d_in), " .0627126");

    TubeRun first;  // on the first design there is nothing to keep
    first.terminal.type("2.5\r");
    choose_tube(first.console, first.state);
    EXPECT_EQ(first.state.tube.tube_label, "");
    EXPECT_EQ(first.state.tube.d_out, 0.0f);
    EXPECT_EQ(first.state.tube.d_in, 0.0f);
}

}  // namespace
}  // namespace zelvaronic::testing
