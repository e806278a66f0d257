/*
 * Turns a renderer's byte stream into a grid of cells that a test can read back. Bytes enter
 * through feed, which splits them into glyphs, control bytes and CSI sequences; glyphs go to print
 * and sequences to csi, which hands colours to sgr. They share the cursor, the margins and the
 * pen, so the order of sequences decides where and in what colours a glyph lands. Rows and columns
 * count from 1, while cells_ counts from 0. A sequence csi does not know is recorded in errors,
 * and reading goes on.
 */
#include "support/vt_emulator.hpp"

#include <algorithm>
#include <array>
#include <sstream>

namespace zelvaronic::testing {

namespace {

// ANSI counts red as 1 and blue as 4, the PC palette the other way round: SGR 31 looks up index 1
// and gives PC colour 4.
constexpr std::array<int, 8> kPcOfAnsi = {0, 4, 2, 6, 1, 5, 3, 7};

constexpr std::array<std::array<int, 3>, 16> kRgb = {{
    {0x00, 0x00, 0x00},
    {0x00, 0x00, 0xAA},
    {0x00, 0xAA, 0x00},
    {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00},
    {0xAA, 0x00, 0xAA},
    {0xAA, 0x55, 0x00},
    {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55},
    {0x55, 0x55, 0xFF},
    {0x55, 0xFF, 0x55},
    {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55},
    {0xFF, 0x55, 0xFF},
    {0xFF, 0xFF, 0x55},
    {0xFF, 0xFF, 0xFF},
}};

int pc_of_rgb(int r, int g, int b) {
    for (int i = 0; i < 16; ++i)
        if (kRgb[i] == std::array<int, 3>{r, g, b}) return i;
    return -1;
}

// An empty item counts as 0 and empty parameters give one 0, so callers can read n[0] without a
// check: "1;25" gives 1 and 25, ";5" gives 0 and 5.
std::vector<int> numbers(std::string_view parameters) {
    std::vector<int> out;
    std::string item;
    std::stringstream stream{std::string(parameters)};
    while (std::getline(stream, item, ';')) out.push_back(item.empty() ? 0 : std::stoi(item));
    if (out.empty()) out.push_back(0);
    return out;
}

}  // namespace

VtEmulator::VtEmulator(int rows, int columns)
    : scroll_bottom(rows), rows_(rows), columns_(columns), cells_(rows, std::vector<VtCell>(columns)) {}

VtCell VtEmulator::blank() const {
    VtCell blank = pen_;
    blank.blink = false;
    return blank;
}

void VtEmulator::erase(int row, int from_col, int to_col) {
    for (int col = from_col; col <= to_col; ++col) cells_[row - 1][col - 1] = blank();
}

// Only the rows between the margins move, and the column stays. On the last row below the bottom
// margin nothing happens: with margins 1 to 25 on 40 rows, a line feed in row 40 changes nothing.
void VtEmulator::line_feed() {
    if (row_ == scroll_bottom) {
        for (int r = scroll_top; r < scroll_bottom; ++r) cells_[r - 1] = cells_[r];
        cells_[scroll_bottom - 1].assign(columns_, blank());
    } else if (row_ < rows_) {
        ++row_;
    }
}

// Up and down stop at the scroll margins when the cursor is between them,
// else at the screen's edges; left and right stop at the edges.
void VtEmulator::cursor_step(char final_byte, int n) {
    const bool inside = row_ >= scroll_top && row_ <= scroll_bottom;
    switch (final_byte) {
        case 'A': row_ = std::max(row_ - n, inside ? scroll_top : 1); break;
        case 'B': row_ = std::min(row_ + n, inside ? scroll_bottom : rows_); break;
        case 'C': col_ = std::min(col_ + n, columns_); break;
        case 'D': col_ = std::max(col_ - n, 1); break;
        case 'G': col_ = std::min(n, columns_); break;
    }
}

// IL and DL work from the cursor's row down to the bottom margin, fill with
// blanks, put the cursor in column 1, and do nothing with the cursor outside
// the margins.
void VtEmulator::insert_or_delete_lines(bool insert, int n) {
    if (row_ < scroll_top || row_ > scroll_bottom) return;
    // Without this limit the rotation would run past the bottom margin: in row 23 with the margin
    // at 25, an n of 9 becomes 3.
    n = std::min(n, scroll_bottom - row_ + 1);
    const VtCell blank = this->blank();
    const auto first = cells_.begin() + (row_ - 1);
    const auto end = cells_.begin() + scroll_bottom;
    // Rotating brings the lines that drop out to the place where the blanks belong, so they are
    // overwritten next. Inserting 2 in row 3 with the margin at 25 brings the old rows 24 and 25
    // up to rows 3 and 4.
    if (insert)
        std::rotate(first, end - n, end);
    else
        std::rotate(first, first + n, end);
    const auto blanked = insert ? first : end - n;
    for (auto line = blanked; line != blanked + n; ++line) line->assign(columns_, blank);
    col_ = 1;
}

// With autowrap on, the last column wraps at once, as on terminals without
// the deferred wrap: the harshest case for the bottom-right cell.
void VtEmulator::print(const std::string& glyph) {
    VtCell cell = pen_;
    cell.glyph = glyph;
    cells_[row_ - 1][col_ - 1] = cell;
    // With autowrap off the cursor stays in the last column, and the next glyph overwrites this
    // one.
    if (col_ < columns_) {
        ++col_;
    } else if (autowrap) {
        col_ = 1;
        line_feed();
    }
}

void VtEmulator::sgr(std::string_view parameters) {
    const std::vector<int> n = numbers(parameters);
    for (std::size_t i = 0; i < n.size(); ++i) {
        const int p = n[i];
        if (p == 0) {
            pen_ = VtCell{};
        } else if (p == 5) {
            pen_.blink = true;
        } else if (p == 25) {
            pen_.blink = false;
        } else if (p >= 30 && p <= 37) {
            pen_.fg = kPcOfAnsi[p - 30];
        } else if (p >= 90 && p <= 97) {
            pen_.fg = 8 + kPcOfAnsi[p - 90];
        } else if (p >= 40 && p <= 47) {
            pen_.bg = kPcOfAnsi[p - 40];
        } else if ((p == 38 || p == 48) && i + 4 < n.size() && n[i + 1] == 2) {
            const int colour = pc_of_rgb(n[i + 2], n[i + 3], n[i + 4]);
            if (colour < 0) errors.push_back("rgb not in the palette");
            (p == 38 ? pen_.fg : pen_.bg) = colour;
            // The mode and the three colour parts belong to this code; without the skip they would
            // be read as SGR codes of their own, a 5 turning on blink.
            i += 4;
        } else {
            errors.push_back("SGR " + std::to_string(p));
        }
    }
}

void VtEmulator::csi(std::string_view parameters, char final_byte) {
    const std::string text(parameters);
    // Empty parameters pass too, as they hold no character that is not a digit; a private "?25" or
    // a list "1;2" fails and goes on to the later branches.
    const bool one_number = text.find_first_not_of("0123456789") == std::string::npos;
    if (final_byte == 'H') {
        const std::vector<int> n = numbers(parameters);
        row_ = std::max(1, n[0]);
        col_ = n.size() > 1 ? std::max(1, n[1]) : 1;
        if (row_ > rows_ || col_ > columns_) errors.push_back("cursor outside: " + text);
    } else if (one_number && std::string_view("ABCDG").find(final_byte) != std::string_view::npos) {
        cursor_step(final_byte, std::max(1, numbers(parameters)[0]));
    } else if (one_number && (final_byte == 'J' || final_byte == 'K')) {
        // ED and EL: 0 from the cursor on, 1 up to it, 2 all; scroll margins
        // play no part, and the cursor stays where it is.
        const int part = numbers(parameters)[0];
        if (part > 2) errors.push_back("CSI " + text + final_byte);
        // From row 5, column 10: J with 0 clears row 5 from column 10 on and the rows below it
        // whole; K with 1 clears columns 1 to 10 of row 5 alone.
        const int first_row = final_byte == 'K' || part == 0 ? row_ : 1;
        const int last_row = final_byte == 'K' || part == 1 ? row_ : rows_;
        for (int row = first_row; row <= last_row; ++row) {
            const bool cursor_row = row == row_;
            const int from = cursor_row && part == 0 ? col_ : 1;
            const int to = cursor_row && part == 1 ? col_ : columns_;
            erase(row, from, to);
        }
    } else if (one_number && (final_byte == 'L' || final_byte == 'M')) {
        insert_or_delete_lines(final_byte == 'L', std::max(1, numbers(parameters)[0]));
    } else if (final_byte == 'm') {
        sgr(parameters);
    } else if (text == "?7" && (final_byte == 'l' || final_byte == 'h')) {
        autowrap = final_byte == 'h';
    } else if (text == "?25" && (final_byte == 'l' || final_byte == 'h')) {
        cursor_visible = final_byte == 'h';
    } else if (final_byte == 'q' && !text.empty() && text.back() == ' ') {
        cursor_shape = std::stoi(text);
    } else if (final_byte == 'r') {
        const std::vector<int> n = numbers(parameters);
        // A missing or zero margin means the screen's edge. Setting the margins also homes the
        // cursor, so the sender must place it again afterwards.
        scroll_top = n[0] == 0 ? 1 : n[0];
        scroll_bottom = n.size() > 1 && n[1] != 0 ? n[1] : rows_;
        row_ = col_ = 1;
    } else {
        errors.push_back("CSI " + text + final_byte);
    }
}

void VtEmulator::feed(std::string_view bytes) {
    std::string data = partial_ + std::string(bytes);
    partial_.clear();
    std::size_t at = 0;
    while (at < data.size()) {
        const auto byte = static_cast<unsigned char>(data[at]);
        if (byte == 0x1B) {
            if (at + 1 < data.size() && data[at + 1] == '[') {
                std::size_t end = at + 2;
                while (end < data.size() && !(data[end] >= 0x40 && data[end] <= 0x7E)) ++end;
                // The sequence has not ended within these bytes: it is kept from its ESC on and
                // read again together with the next ones, so it may be split between calls.
                if (end >= data.size()) {
                    partial_ = data.substr(at);
                    return;
                }
                csi(std::string_view(data).substr(at + 2, end - at - 2), data[end]);
                at = end + 1;
            } else {
                errors.push_back("ESC without CSI");
                ++at;
            }
        } else if (byte == '\r') {
            col_ = 1;
            ++at;
        } else if (byte == '\n') {
            line_feed();
            ++at;
        } else if (byte == 7) {
            ++at;
        } else if (byte < 0x20 || byte == 0x7F) {
            errors.push_back("control byte " + std::to_string(byte));
            ++at;
        } else {
            // The lead byte tells the glyph's length: 0xC4 gives 2 bytes, 0xE2 gives 3. The whole
            // glyph fills one cell.
            const std::size_t length = byte < 0x80 ? 1 : byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
            print(data.substr(at, length));
            at += length;
        }
    }
}

}  // namespace zelvaronic::testing
