#include "vt/size_notice.hpp"

#include <gtest/gtest.h>

#include <string>

#include "support/vt_emulator.hpp"

namespace zelvaronic {
namespace {

// The rows of the notice as a window of that size shows it, trailing blanks
// cut; a line wider than the window would wrap onto the next row mid-word.
std::vector<std::string> shown_rows(int rows, int columns) {
    testing::VtEmulator shown(rows, columns);
    shown.feed(size_notice(rows, columns));
    EXPECT_EQ(shown.errors, std::vector<std::string>{});
    std::vector<std::string> lines;
    for (int row = 1; row <= rows; ++row) {
        std::string line;
        for (int col = 1; col <= columns; ++col) line += shown.cell(row, col).glyph;
        line.erase(line.find_last_not_of(' ') + 1);
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : " ") + line;
    return text;
}

TEST(SizeNotice, OnlyEightyByTwentyFiveOrMoreFits) {
    EXPECT_TRUE(fits_screen(25, 80));
    EXPECT_TRUE(fits_screen(50, 132));
    EXPECT_FALSE(fits_screen(24, 80));
    EXPECT_FALSE(fits_screen(25, 79));
    EXPECT_FALSE(fits_screen(20, 60));
}

// The usual window of a terminal emulator: one row short.
TEST(SizeNotice, SaysInBothLanguagesWhatTheWindowLacks) {
    EXPECT_EQ(shown_rows(24, 80), (std::vector<std::string>{
                                      "Pencere çok küçük: 80x25 gerekir, şu an 80x24. Pencereyi 1 satır büyütün.",
                                      "Window too small: needs 80x25, has 80x24. Enlarge it by 1 row.",
                                  }));
    EXPECT_NE(joined(shown_rows(20, 60)).find("Pencereyi 5 satır ve 20 sütun büyütün."), std::string::npos);
    EXPECT_NE(joined(shown_rows(20, 60)).find("Enlarge it by 5 rows and 20 columns."), std::string::npos);
    EXPECT_NE(joined(shown_rows(30, 79)).find("Enlarge it by 1 column."), std::string::npos);
}

// Down to 20 columns every line breaks between words, and nothing is lost.
TEST(SizeNotice, WrapsAtWordsInNarrowWindows) {
    for (const int columns : {20, 21, 27, 33, 40, 52, 78}) {
        const std::vector<std::string> lines = shown_rows(24, columns);
        const std::string text = joined(lines);
        EXPECT_EQ(text, "Pencere çok küçük: 80x25 gerekir, şu an " + std::to_string(columns) +
                            "x24. Pencereyi 1 satır ve " + std::to_string(80 - columns) +
                            " sütun büyütün. Window too small: needs 80x25, has " + std::to_string(columns) +
                            "x24. Enlarge it by 1 row and " + std::to_string(80 - columns) + " columns.")
            << columns << " columns";
        EXPECT_GT(lines.size(), 2u) << "wrapped";
    }
}

}  // namespace
}  // namespace zelvaronic
