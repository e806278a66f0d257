#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "console/console.hpp"
#include "console/cp857.hpp"
#include "model/state.hpp"
#include "screens/property_screen.hpp"
#include "support/memory_terminal.hpp"
#include "support/property_screen_of_45.hpp"

namespace zelvaronic {
namespace {

using testing::MemoryTerminal;
using testing::row_of;
using testing::row_utf8;

class PropertyScreen : public ::testing::Test {
protected:
    PropertyScreen() {
        console.screen.set_view_rows(2, 25);
        state.Tc_avg = 32.5f;
        state.Th_avg = 57.5f;
        state.cold = {994.825f, 0.998f, 0.531f, 0.000761f, 5.16f};
        state.hot = {984.4f, 0.999175f, 0.55775f, 0.00048725f, 3.1425f};
    }

    // The screen as the student sees it while the program waits for the key.
    const Screen& show() {
        terminal.type("x");
        console.screen.move_cursor(12, 1);  // where the data screen leaves it
        show_properties(console, screen_texts(Language::tr), state, 45);
        return terminal.screen();
    }

    MemoryTerminal terminal;
    Console console{terminal};
    ProgramState state;
};

TEST_F(PropertyScreen, ShowsMeansFilmTemperatureAndBothColumns) {
    const Screen& screen = show();
    testing::expect_property_screen_of_45(screen);
    EXPECT_EQ(terminal.keys_left(), 0u);
}

TEST_F(PropertyScreen, HeaderRowIsBlackOnLightGrey) {
    const Screen& screen = show();
    // From the label through the hot unit, zone blanks included ...
    for (int col = 1; col <= 64; ++col) EXPECT_EQ(screen.cell(16, col).attribute, 0x70) << "column " << col;
    // ... and nothing after it; the rows below are back to light grey on black.
    EXPECT_EQ(screen.cell(16, 65).attribute, 0x07);
    EXPECT_EQ(screen.cell(17, 1).attribute, 0x07);
    EXPECT_EQ(screen.cell(17, 60).attribute, 0x07);
}

// The hot mean goes two zones on from the cold one: column 57 while the cold
// item (sign, numeral, blank) takes at most 10 columns, else the next row.
TEST_F(PropertyScreen, HotMeanMovesToTheNextRowAfterALongColdMean) {
    struct Case {
        float Tc_avg;
        std::string cold_text;
        int hot_row, hot_col, first_property_row;
    };
    const Case cases[] = {
        {-123456.25f, "-123456.3 °C", 16, 57, 17},
        {12345678.0f, " 1.234568E+07 °C", 17, 1, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cold_text);
        state.Tc_avg = c.Tc_avg;
        const Screen& screen = show();
        const std::string cold_item = utf8_to_cp857(c.cold_text);
        EXPECT_EQ(screen.row_text(16).substr(29, cold_item.size()), cold_item);
        EXPECT_EQ(screen.row_text(c.hot_row).substr(c.hot_col - 1, 6), " 57.5 ");
        EXPECT_EQ(screen.cell(c.hot_row, c.hot_col + 1).attribute, 0x70);
        EXPECT_TRUE(row_utf8(screen, c.first_property_row).starts_with("Yoğunluk"));
        EXPECT_TRUE(row_utf8(screen, c.first_property_row + 4).starts_with("Prandtl"));
        EXPECT_EQ(row_utf8(screen, c.first_property_row + 6), "Devam etmek için bir tuşa basınız...");
        console.screen.clear_view();
    }
}

// Even the widest cold item (14 columns) with the longest unit ends in column
// 49, so every hot value stays on its row at column 55.
TEST_F(PropertyScreen, HotValuesStartInColumn55) {
    const float wide = -1.234568E-05f;  // "-1.234568E-05 "
    state.cold = {wide, wide, wide, wide, wide};
    state.hot = {wide, wide, wide, wide, wide};
    const Screen& screen = show();
    EXPECT_EQ(row_utf8(screen, 18),
              row_of({{1, "Spesifik ısı............: -1.234568E-05 kcal/kg°C"}, {55, "-1.234568E-05 kcal/kg°C"}}));
    for (int row = 17; row <= 21; ++row) EXPECT_EQ(screen.row_text(row).substr(54, 14), "-1.234568E-05 ") << row;
    EXPECT_EQ(row_utf8(screen, 23), "Devam etmek için bir tuşa basınız...");
}

}  // namespace
}  // namespace zelvaronic
