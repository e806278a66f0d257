/*
 * Draws the five inputs of a design case on fixed rows, then, if the student presses ENTER, walks
 * down the same rows and overwrites the values that are retyped. kDataRows drives both passes, so
 * its order, the order of the labels and the row constants have to agree. The edits go into a
 * by-value copy, so the caller sees them only in the returned case, and loses them when the run
 * ends halfway.
 */
#include "screens/data_screen.hpp"

#include <array>

#include "console/cp857.hpp"

namespace zelvaronic {

namespace {

// The heading on row 4 and the rule on row 5 put the first value on row 6; if show_data starts
// elsewhere, this has to move with it.
constexpr int kFirstValueRow = 6;
constexpr int kValueColumn = 46;       // right after the 45-character labels
constexpr int kCorrectionColumn = 70;  // where a new value is typed

// The rows in the order of the labels.
struct DataRow {
    float DesignCase::*value;
    std::string_view unit;
};

constexpr std::array<DataRow, 5> kDataRows = {{
    {&DesignCase::Tc_in, "°C"_cp},
    {&DesignCase::Tc_out, "°C"_cp},
    {&DesignCase::Th_in, "°C"_cp},
    {&DesignCase::Th_out, "°C"_cp},
    {&DesignCase::Mc, "kg/h"},
}};

void show_data(Screen& screen, const DataTexts& texts, const DesignCase& design) {
    screen.move_cursor(4, 1);
    screen.put_text(texts.heading, Separator::EndOfLine);
    screen.put_text(repeat_char(80, '='), Separator::EndOfLine);
    for (std::size_t i = 0; i < kDataRows.size(); ++i)
        screen.put_value_line(texts.labels[i], design.*kDataRows[i].value, kDataRows[i].unit);
    screen.put_text(repeat_char(80, '='), Separator::EndOfLine);
}

// 0, and so an empty line, keeps the value: a typed 0 cannot be told from
// the wish to keep the default.
bool correct_values(Console& console, DesignCase& design) {
    Screen& screen = console.screen;
    int row_number = kFirstValueRow;
    for (const DataRow& row : kDataRows) {
        screen.move_cursor(row_number, kCorrectionColumn);
        const std::optional<float> typed = console.read_number("");
        if (!typed) return false;
        const float x = *typed;
        if (x != 0.0f) {
            design.*row.value = x;
            screen.move_cursor(row_number, kValueColumn);
            // From column 46, 34 blanks reach column 79, which wipes the old value, its unit and
            // the digits typed at column 70; without them a shorter new value would leave old
            // characters behind it.
            screen.put_text(blanks(34), Separator::EndOfLine);
            screen.move_cursor(row_number, kValueColumn);
            screen.put_number(x, Separator::None);
            screen.put_text(row.unit, Separator::EndOfLine);
        }
        ++row_number;
    }
    return true;
}

}  // namespace

std::optional<DesignCase> enter_assignment(Console& console, const ScreenTexts& texts, DesignCase design) {
    Screen& screen = console.screen;
    show_data(screen, texts.data, design);

    screen.move_cursor(13, 1);
    screen.put_text(texts.data.question, Separator::EndOfLine);
    const std::optional<std::string> key = console.wait_key();
    if (!key) return std::nullopt;
    if (*key == "\r" && !correct_values(console, design)) return std::nullopt;

    // Row 13 goes first and row 11 last, because the line end after row 11 is what leaves the
    // cursor on row 12.
    screen.move_cursor(13, 1);
    screen.put_text(blanks(80), Separator::EndOfLine);
    screen.move_cursor(11, 1);
    screen.put_text(blanks(80), Separator::EndOfLine);
    return design;
}

}  // namespace zelvaronic
