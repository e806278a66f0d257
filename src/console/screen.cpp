/*
 * Keeps the cell grid and moves the cursor through it. Column 81 means the row is full and the
 * next character starts a new one. Text, numbers and tabs come down to filling cells and one
 * shared new-line step, which scrolls at the bottom of the view; plain writes wrap and scroll by
 * themselves over all 25 rows. Blanked rows take the current colours, so colours are set before
 * clearing.
 */
#include "console/screen.hpp"

#include <algorithm>

#include "numeric/number_text.hpp"

namespace zelvaronic {

namespace {
constexpr int kLegendField = 8;
}  // namespace

Screen::Screen() {
    for (int row = 1; row <= kScreenRows; ++row) blank_row(row);
}

void Screen::set_colours(int fg, int bg) { attribute_ = attribute_of(fg, bg); }

void Screen::clear_view() {
    for (int r = view_top_; r <= view_bottom_; ++r) blank_row(r);
    // Row 25 is emptied even when the view ends above it, so a legend that is on has to be written
    // again.
    blank_row(kScreenRows);
    if (legend_shown_) write_legend();
    row_ = view_top_;
    col_ = 1;
}

void Screen::move_cursor(int row, int col) {
    row_ = row;
    col_ = col;
}

void Screen::set_view_rows(int top, int bottom) {
    view_top_ = top;
    view_bottom_ = bottom;
    row_ = top;
    col_ = 1;
}

void Screen::put_text(std::string_view text, Separator mode) {
    const int length = static_cast<int>(text.size());
    // An item that does not fit in the rest of the row starts on the next one.
    if (col_ > 1 && length > kPendingWrapColumn - col_) new_line();
    // The character step, a row's worth at a time.
    while (!text.empty()) {
        // A text of 100 characters from column 1 writes 80, wraps here and ends at column 21; one
        // of exactly 80 stops at column 81 with no new line yet.
        if (col_ == kPendingWrapColumn) new_line();
        const std::size_t room = static_cast<std::size_t>(kPendingWrapColumn - col_);
        const std::string_view run = text.substr(0, room);
        put_on_row(run);
        text.remove_prefix(run.size());
    }
    switch (mode) {
        case Separator::None: break;
        case Separator::EndOfLine: new_line(); break;
        case Separator::NextZone: zone_step(); break;
    }
}

void Screen::put_number(float value, Separator mode) { put_text(number_text(value) + ' ', mode); }

void Screen::put_value_line(std::string_view label, float value, std::string_view unit) {
    put_text(label);
    put_number(value, Separator::None);
    put_text(unit, Separator::EndOfLine);
}

void Screen::tab_to(int target) {
    // Targets past 80 wrap round: 85 gives 84 % 80 = 4, which is column 5. Zero and below give
    // column 1.
    const int t = std::max(target - 1, 0) % kScreenColumns;
    int p = col_ - 1;
    // The target is already behind, so it is reached on the next row; in the pending wrap p is 80
    // and this is always taken.
    if (t < p) {
        new_line();
        p = 0;
    }
    for (; p < t; ++p) put_char(' ');
}

void Screen::beep() {
    if (bell_handler_) bell_handler_();
}

void Screen::put_char(std::uint8_t character) {
    if (col_ == kPendingWrapColumn) new_line();
    cells_[row_ - 1][col_ - 1] = Cell{character, attribute_};
    ++col_;
}

// Characters that all fit on the cursor's row.
void Screen::put_on_row(std::string_view run) {
    Cell* cell = &cells_[row_ - 1][col_ - 1];
    const std::uint8_t attribute = attribute_;
    for (const char byte : run) *cell++ = Cell{static_cast<std::uint8_t>(byte), attribute};
    col_ += static_cast<int>(run.size());
}

void Screen::new_line() {
    col_ = 1;
    // On row 25 the scroll reaches down to 25 even if the view ends at 24; going by view_bottom_
    // alone would move the cursor to row 26, outside the grid.
    const int bottom = row_ == kScreenRows ? kScreenRows : view_bottom_;
    if (row_ == bottom)
        scroll(view_top_, bottom);
    else
        ++row_;
}

// Print zones start at columns 1, 15, 29, 43 and 57; only a zone whose 14
// columns all lie on the row is a target, otherwise a new line is made.
void Screen::zone_step() {
    const int p = col_ - 1;
    // From column 20, p is 19 and q is 28, so 9 blanks lead to column 29. From column 57, q is 70,
    // and 84 exceeds 80, so a new line is made.
    const int q = kZoneWidth * (p / kZoneWidth + 1);
    if (q + kZoneWidth <= kScreenColumns)
        for (int i = p; i < q; ++i) put_char(' ');
    else
        new_line();
}

void Screen::set_function_key_legend(bool shown) {
    legend_shown_ = shown;
    if (shown)
        write_legend();
    else
        blank_row(kScreenRows);
}

void Screen::write_plain(std::string_view bytes) {
    for (const char byte : bytes) {
        if (byte == '\r') {
            col_ = 1;
        } else if (byte == '\n') {
            if (row_ == kScreenRows)
                scroll(1, kScreenRows);
            else
                ++row_;
        } else {
            if (col_ == kPendingWrapColumn) {
                col_ = 1;
                if (row_ == kScreenRows)
                    scroll(1, kScreenRows);
                else
                    ++row_;
            }
            cells_[row_ - 1][col_ - 1] = Cell{static_cast<std::uint8_t>(byte), attribute_};
            ++col_;
        }
    }
}

std::string Screen::row_text(int row) const {
    std::string text;
    for (const Cell& cell : cells_[row - 1]) text += static_cast<char>(cell.character);
    return text;
}

void Screen::scroll(int top, int bottom) {
    // Going down from the top reads each row before it is overwritten; the other way would copy
    // the bottom row into all of them.
    for (int r = top; r < bottom; ++r) cells_[r - 1] = cells_[r];
    blank_row(bottom);
    // EntryEcho takes the growth of this count off its origin row.
    ++scroll_count_;
}

void Screen::blank_row(int row) { cells_[row - 1].fill(Cell{' ', attribute_}); }

// "1" to "10", each at the start of an 8-column field, in the current colours.
void Screen::write_legend() {
    blank_row(kScreenRows);
    for (int key = 1; key <= 10; ++key) {
        const std::string label = std::to_string(key);
        for (std::size_t i = 0; i < label.size(); ++i)
            cells_[kScreenRows - 1][(key - 1) * kLegendField + i].character = static_cast<std::uint8_t>(label[i]);
    }
}

std::string blanks(int n) { return std::string(static_cast<std::size_t>(std::max(n, 0)), ' '); }

std::string repeat_char(int n, char character) {
    return std::string(static_cast<std::size_t>(std::max(n, 0)), character);
}

}  // namespace zelvaronic
