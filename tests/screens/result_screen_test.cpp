/*
 * Runs show_result on a console over a terminal in memory and compares the rows, columns and
 * colour attributes it leaves, and the AfterResult it returns, with reference values. Each test
 * builds a fresh ResultRun, puts a design into its state and queues a key before the call, because
 * the terminal throws when the program waits with an empty script. Several cases then change one
 * number or label, so that an item grows and pushes later text to another column or row.
 */
#include "screens/result_screen.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "support/sizing_support.hpp"

namespace zelvaronic::testing {
namespace {

const ScreenTexts& kTurkish = screen_texts(Language::tr);

struct ResultRun {
    ResultRun() { console.screen.set_view_rows(2, 25); }
    // Must stay declared before console: members are initialised in this order, and the console is
    // built on the terminal.
    MemoryTerminal terminal;
    Console console{terminal};
    ProgramState state = student_45_state();
};

// Both footer texts start with a blank that counts in the comparison, since row_utf8 strips blanks
// only at the end of a row.
constexpr const char* kFooterTop = " Sonuç uygun değilse `akış yönü-boru tipi-hız' değerlerini değiştirmek için";
constexpr const char* kFooterBottom = " ENTER tuşuna, geçiş sayısının yorumu için diğer herhangi bir tuşa basınız...";

// Holds for every design, however far the values above have moved. The attributes are checked over
// all 80 columns because the text comparison drops trailing blanks and would miss a bar that stops
// where its text ends. Row 23 shows that the bar starts no higher, and the last check that the
// drawing attribute is back to 0x07 for whatever is written next.
void expect_footer(const Screen& screen) {
    EXPECT_EQ(row_utf8(screen, 24), kFooterTop);
    EXPECT_EQ(row_utf8(screen, 25), kFooterBottom);
    for (int col = 1; col <= 80; ++col) {
        EXPECT_EQ(screen.cell(23, col).attribute, 0x07) << "row 23 is not painted, col " << col;
        EXPECT_EQ(screen.cell(24, col).attribute, 0x70) << col;
        EXPECT_EQ(screen.cell(25, col).attribute, 0x70) << col;
    }
    EXPECT_EQ(screen.attribute(), 0x07);
}

// The state gets flow_choice, while flow_label is only the text expected on the screen for it, so
// the pair also checks how the choice is turned into words.
struct ShownDesign {
    Expected values;
    float flow_choice;
    const char* flow_label;
    const char* tube_label;
};

TEST(ResultScreen, ShowsEveryValueRowByRow) {
    const ShownDesign designs[] = {{kCounterFlowTube5, kCounterFlow, "Zıt yönlü akış", "1 ½\""},
                                   {kParallelFlowTube3, kParallelFlow, "Eş yönlü (paralel) akış", "1\""}};
    for (const ShownDesign& design : designs) {
        SCOPED_TRACE(design.flow_label);
        ResultRun run;
        take_design_utf8(run.state, design.values, design.flow_choice, design.tube_label);
        // Old text in the view makes the row comparisons fail if show_result does not clear the
        // view before it writes.
        run.console.screen.put_text("left over", Separator::None);
        run.terminal.type("x");
        show_result(run.console, kTurkish, run.state);
        const Screen& screen = run.console.screen;
        int row = 2;
        // Rows are taken one after another from row 2, the top of the view, so one line too many
        // or too few shifts all the later comparisons.
        for (const std::string& text : expected_rows(design.values, design.flow_label, design.tube_label))
            EXPECT_EQ(row_utf8(screen, row++), text) << "row " << row - 1;
        EXPECT_EQ(row_utf8(screen, 23), "");
        expect_footer(screen);
        // Both labels reach column 43 after two zone steps.
        EXPECT_EQ(screen.cell(2, 43).character, 'Q');
        EXPECT_EQ(screen.cell(6, 57).character, 'M');
        EXPECT_EQ(screen.cell(7, 57).character, 'M');
    }
}

// The heat duty is per hour; the shell-side length is a diameter, 4 A / P.
TEST(ResultScreen, HeatDutyUnitAndHydraulicDiameterLabel) {
    ResultRun run;
    take_design_utf8(run.state, kCounterFlowTube5, kCounterFlow, "1 ½\"");
    run.terminal.type("x");
    show_result(run.console, kTurkish, run.state);
    EXPECT_TRUE(row_utf8(run.console.screen, 2).ends_with("kcal/h"));
    // Compared in code page 857, where a character is one byte and 30 bytes are 30 columns; in
    // UTF-8 the ç takes two bytes and would shift the cut.
    EXPECT_EQ(run.console.screen.row_text(15).substr(0, 30), utf8_to_cp857("Hidrolik çap................: "));
}

// v_c sets the length of the item before Mc=, N_tubes that of the item before Mh=. Rows and
// columns count from 1.
struct ZoneCase {
    const char* name;
    float v_c;
    float N_tubes;
    int mc_row, mc_col;
    int mh_row, mh_col;
    int last_row;  // the row of "Eşanjör boyu"
};

// Mc= and Mh= stand in column 57 while the value item before the unit is at
// most 7 characters; a longer one starts them on the next row and moves every
// later line down.
TEST(ResultScreen, ZoneStepsPlaceTheRightHandValues) {
    // A number takes a sign place, its digits and a trailing blank: 0.1234 is " .1234 ", 7
    // characters, and 0.12345 is " .12345 ", 8. In the second case Mc= therefore drops to row 7,
    // column 1, Mh= follows on row 8, and the last row moves from 22 to 23. In the fourth only Mh=
    // drops, and the end moves by the same one row.
    const ZoneCase cases[] = {
        {"7-character velocity", 0.1234f, 9, 6, 57, 7, 57, 22},
        {"8-character velocity", 0.12345f, 9, 7, 1, 8, 57, 23},
        {"7-character count", 0.5f, 12345, 6, 57, 7, 57, 22},
        {"8-character count", 0.5f, 123456, 6, 57, 8, 1, 23},
    };
    for (const ZoneCase& c : cases) {
        SCOPED_TRACE(c.name);
        ResultRun run;
        take_design_utf8(run.state, kCounterFlowTube5, kCounterFlow, "1 ½\"");
        // Set after the design is taken, so that the case's numbers replace the reference ones.
        run.state.sizing.v_c = c.v_c;
        run.state.sizing.N_tubes = c.N_tubes;
        run.terminal.type("x");
        show_result(run.console, kTurkish, run.state);
        const Screen& screen = run.console.screen;
        EXPECT_EQ(screen.row_text(c.mc_row).substr(c.mc_col - 1, 3), "Mc=");
        EXPECT_EQ(screen.row_text(c.mh_row).substr(c.mh_col - 1, 3), "Mh=");
        EXPECT_TRUE(row_utf8(screen, c.last_row).starts_with("Eşanjör boyu")) << row_utf8(screen, c.last_row);
        expect_footer(screen);
    }
}

// The 2 ½" row is exactly 80 characters (d_out in exponent form) and moves nothing.
TEST(ResultScreen, FullTubeRowAdvancesOneRowOnly) {
    ResultRun run;
    take_design_utf8(run.state, kCounterFlowTube7, kCounterFlow, "2 ½\"");
    run.terminal.type("x");
    show_result(run.console, kTurkish, run.state);
    const std::string row4 = "Boru........................:  2 ½\"     d_dış=" + item_of(kCounterFlowTube7, "d_out") +
                             "m   d_iç=" + item_of(kCounterFlowTube7, "d_in") + "m";
    // Guards the premise of the test: only a row that fills column 80 exactly can show a second,
    // unwanted line advance, which would put T(logaritmik) on row 6.
    EXPECT_EQ(utf8_to_cp857(row4).size(), 80u);
    EXPECT_EQ(row_utf8(run.console.screen, 4), row4);
    EXPECT_TRUE(row_utf8(run.console.screen, 5).starts_with("T(logaritmik)"));
    EXPECT_TRUE(row_utf8(run.console.screen, 22).starts_with("Eşanjör boyu"));
}

// Long diameters of a tube of one's own carry the row past column 80: the
// inner diameter, which does not fit, starts the next row.
TEST(ResultScreen, UserDefinedTubeRowBreaksByTheFitRule) {
    ResultRun run;
    take_design_utf8(run.state, kCounterFlowTube5, kCounterFlow, "User defined");
    // Seven significant digits force the exponent form, " 1.234568E-02 ", 14 columns. The row is
    // 77 columns long after "d_iç=", so the second item cannot fit into the 3 that are left and
    // goes whole to row 5.
    run.state.tube.d_out = 0.0123456789f;
    run.state.tube.d_in = 0.0123456789f;
    run.terminal.type("x");
    show_result(run.console, kTurkish, run.state);
    EXPECT_EQ(row_utf8(run.console.screen, 4),
              "Boru........................:  User defined     d_dış= 1.234568E-02 m   d_iç=");
    EXPECT_EQ(row_utf8(run.console.screen, 5), " 1.234568E-02 m");
    EXPECT_TRUE(row_utf8(run.console.screen, 6).starts_with("T(logaritmik)"));
    EXPECT_TRUE(row_utf8(run.console.screen, 23).starts_with("Eşanjör boyu"));
}

// Each script holds a single key, so an empty queue afterwards shows that the screen took it, and
// the returned value that only code 13 leads back to the design. F1 is an extended key and has to
// count as any other key too.
TEST(ResultScreen, OnlyEnterAsksForAnotherDesign) {
    struct KeyCase {
        const char* name;
        Key key;
        bool again;
    };
    const KeyCase cases[] = {
        {"Enter", Key::character(13), true},
        {"a letter", Key::character('x'), false},
        {"Esc", Key::character(27), false},
        {"F1", Key::extended(scan::F1), false},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        ResultRun run;
        take_design_utf8(run.state, kCounterFlowTube5, kCounterFlow, "1 ½\"");
        run.terminal.press(c.key);
        EXPECT_EQ(show_result(run.console, kTurkish, run.state),
                  c.again ? AfterResult::DesignAgain : AfterResult::SearchPasses);
        EXPECT_EQ(run.terminal.keys_left(), 0u);
    }
}

}  // namespace
}  // namespace zelvaronic::testing
