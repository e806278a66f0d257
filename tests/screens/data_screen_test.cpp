#include <gtest/gtest.h>

#include <array>
#include <string>

#include "console/console.hpp"
#include "console/cp857.hpp"
#include "model/design_case.hpp"
#include "screens/data_screen.hpp"
#include "support/memory_terminal.hpp"

namespace zelvaronic {
namespace {

using testing::MemoryTerminal;
using testing::row_utf8;

const std::array<std::string, 5> kLabels = {
    "Soğuk su giriş sıcaklığı.(Tc_giriş)..........", "Soğuk su çıkış sıcaklığı.(Tc_çıkış)..........",
    "Sıcak su giriş sıcaklığı.(Tg_giriş)..........", "Sıcak su çıkış sıcaklığı.(Tg_çıkış)..........",
    "Soğuk su giriş debisi....(Mc)................",
};
const std::string kRule(80, '=');
const ScreenTexts& kTurkish = screen_texts(Language::tr);

// The design case as the student leaves the data screen of student number n.
std::optional<DesignCase> enter(Console& console, float n) {
    DesignCase design;
    set_defaults(design, n);
    return enter_assignment(console, kTurkish, design);
}
const std::string kQuestion = "Manuel giriş için [ENTER] tuşuna, devam etmek için herhangi bir tuşa basınız...";

class Assignment : public ::testing::Test {
protected:
    Assignment() {
        console.screen.set_view_rows(2, 25);
        console.screen.move_cursor(3, 1);  // below the student-number prompt
    }

    void enter(float student_number) { design = *zelvaronic::enter(console, student_number); }

    MemoryTerminal terminal;
    Console console{terminal};
    DesignCase design;
};

// The defaults of each student number, in the display format with the sign
// position in column 46.
TEST(AssignmentDefaults, DataScreenShowsTheDefaultsOfTheStudentNumber) {
    struct Case {
        float N;
        std::array<std::string, 5> values;
        DesignCase design;
    };
    const Case cases[] = {
        {45, {" 20 °C", " 45 °C", " 67.5 °C", " 47.5 °C", " 22500 kg/h"}, {20, 45, 67.5f, 47.5f, 22500, 40}},
        {40, {" 20 °C", " 40 °C", " 60 °C", " 40 °C", " 20000 kg/h"}, {20, 40, 60, 40, 20000, 40}},
        {-10, {" 20 °C", "-10 °C", "-15 °C", "-35 °C", "-5000 kg/h"}, {20, -10, -15, -35, -5000, 40}},
        {1.5f, {" 20 °C", " 1.5 °C", " 2.25 °C", "-17.75 °C", " 750 kg/h"}, {20, 1.5f, 2.25f, -17.75f, 750, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.N);
        MemoryTerminal terminal;
        Console console{terminal};
        console.screen.set_view_rows(2, 25);
        terminal.press_extended(scan::Up).type("x");  // an arrow key does not answer the question
        const std::optional<DesignCase> design = enter(console, c.N);
        ASSERT_TRUE(design);
        EXPECT_EQ(terminal.keys_left(), 0u);

        // As shown while the program waits for the key.
        const Screen& shown = terminal.screen();
        EXPECT_EQ(row_utf8(shown, 3), "");
        EXPECT_EQ(row_utf8(shown, 4), "Eşanjör tasarımı için gerekli ön bilgiler");
        EXPECT_EQ(row_utf8(shown, 5), kRule);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(row_utf8(shown, 6 + i), kLabels[i] + c.values[i]);
        EXPECT_EQ(row_utf8(shown, 11), kRule);
        EXPECT_EQ(row_utf8(shown, 12), "");
        EXPECT_EQ(row_utf8(shown, 13), kQuestion);
        EXPECT_EQ(shown.cell(8, 46).character, c.values[2][0]);

        // Afterwards the second rule and the question are gone and the cursor
        // waits on row 12 for the property screen.
        const Screen& after = console.screen;
        for (int i = 0; i < 5; ++i) EXPECT_EQ(row_utf8(after, 6 + i), kLabels[i] + c.values[i]);
        EXPECT_EQ(row_utf8(after, 11), "");
        EXPECT_EQ(row_utf8(after, 13), "");
        EXPECT_EQ(after.row(), 12);
        EXPECT_EQ(after.col(), 1);

        EXPECT_EQ(design->Tc_in, c.design.Tc_in);
        EXPECT_EQ(design->Tc_out, c.design.Tc_out);
        EXPECT_EQ(design->Th_in, c.design.Th_in);
        EXPECT_EQ(design->Th_out, c.design.Th_out);
        EXPECT_EQ(design->Mc, c.design.Mc);
        EXPECT_EQ(design->k_wall, c.design.k_wall);
    }
}

TEST_F(Assignment, CorrectionRewritesOnlyTheRowsThatGetANewValue) {
    terminal.type("\r").type("25\r").type("\r\r\r\r");
    enter(45);
    EXPECT_EQ(terminal.keys_left(), 0u);
    const Screen& screen = console.screen;
    EXPECT_EQ(row_utf8(screen, 6), kLabels[0] + " 25 °C");
    EXPECT_EQ(row_utf8(screen, 7), kLabels[1] + " 45 °C");
    EXPECT_EQ(row_utf8(screen, 8), kLabels[2] + " 67.5 °C");
    EXPECT_EQ(row_utf8(screen, 9), kLabels[3] + " 47.5 °C");
    EXPECT_EQ(row_utf8(screen, 10), kLabels[4] + " 22500 kg/h");
    EXPECT_EQ(design.Tc_in, 25.0f);
    EXPECT_EQ(design.Tc_out, 45.0f);
    EXPECT_EQ(design.Th_out, 47.5f);  // the defaults are not formed again
    EXPECT_EQ(row_utf8(screen, 11), "");
    EXPECT_EQ(row_utf8(screen, 13), "");
}

// A typed 0 cannot be told from the wish to keep the value: the row is not
// rewritten and what was typed stays visible from column 70.
TEST_F(Assignment, TypedZeroKeepsTheValueAndTheTypedText) {
    terminal.type("\r").type("\r").type("0\r").type("\r").type("-1.5E3\r").type("\r");
    enter(45);
    const Screen& screen = console.screen;
    EXPECT_EQ(row_utf8(screen, 7), kLabels[1] + " 45 °C" + std::string(18, ' ') + "0");
    EXPECT_EQ(row_utf8(screen, 9), kLabels[3] + "-1500 °C");
    EXPECT_EQ(design.Tc_out, 45.0f);
    EXPECT_EQ(design.Th_out, -1500.0f);
}

// "Redo from start" costs rows: the refusal lands on row 8 and the entry is
// asked again at column 1 of row 9, over the data rows; the value goes to row 6.
TEST_F(Assignment, RefusedCorrectionIsAskedAgainBelow) {
    terminal.type("\r").type("abc\r").type("30\r").type("\r\r\r\r");
    enter(45);
    EXPECT_EQ(terminal.keys_left(), 0u);
    const Screen& screen = console.screen;
    EXPECT_EQ(row_utf8(screen, 6), kLabels[0] + " 30 °C");  // "abc" at column 70 is blanked too
    EXPECT_EQ(row_utf8(screen, 7), kLabels[1] + " 45 °C");
    EXPECT_EQ(row_utf8(screen, 8), "Redo from startsıcaklığı.(Tg_giriş).......... 67.5 °C");
    EXPECT_EQ(row_utf8(screen, 9), "30cak su çıkış sıcaklığı.(Tg_çıkış).......... 47.5 °C");
    EXPECT_EQ(design.Tc_in, 30.0f);
    EXPECT_EQ(design.Th_in, 67.5f);
}

}  // namespace
}  // namespace zelvaronic
