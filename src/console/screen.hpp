#pragma once
// The text screen: a 25 x 80 grid of code page 857 cells in the 16 PC colours,
// a cursor that every write moves on, and the band of view rows inside which
// output scrolls and which clearing empties. A pure model: the terminal layer
// draws it, the tests read it.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "console/colour_pairs.hpp"

namespace zelvaronic {

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenColumns = 80;
inline constexpr int kZoneWidth = 14;
// The cursor column after a write that filled column 80 (the pending wrap).
inline constexpr int kPendingWrapColumn = kScreenColumns + 1;

// No defaults of its own: a new screen is blanked row by row in the starting
// colours, a plain fill, rather than set cell by cell first.
struct Cell {
    std::uint8_t character;
    std::uint8_t attribute;  // bits 0-3 foreground, 4-6 background, 7 blink
    bool operator==(const Cell&) const = default;
};

// cells[row - 1][col - 1]
using CellGrid = std::array<std::array<Cell, kScreenColumns>, kScreenRows>;

// What follows a written item.
enum class Separator { None, NextZone, EndOfLine };

// How the terminal cursor shows: hidden while the program writes, a thin line
// (overwrite) or half a cell (insert) during line entry, and the terminal's own
// cursor once the run is over.
enum class CursorStyle { Hidden, Overwrite, Insert, Restored };

// The attribute byte of a foreground 0-31 (16-31 blink) and a background 0-15.
constexpr std::uint8_t attribute_of(int fg, int bg) {
    return static_cast<std::uint8_t>((fg >= 16 ? 128 : 0) + 16 * (bg % 8) + fg % 16);
}

class Screen {
public:
    Screen();

    // The console operations of every screen.
    void set_colours(int fg, int bg);
    void set_colours(ColourPair pair) { set_colours(pair.fg, pair.bg); }
    void clear_view();
    void move_cursor(int row, int col);
    void set_view_rows(int top, int bottom);
    void put_text(std::string_view text, Separator mode = Separator::None);
    void put_number(float value, Separator mode);
    // The line form of every value screen: the label, the number, then the
    // unit ending the line (an empty unit ends it right after the number).
    void put_value_line(std::string_view label, float value, std::string_view unit = {});
    void tab_to(int target);
    void beep();

    // Lower-level steps, shared with line entry.
    void put_char(std::uint8_t character);  // the character step
    void new_line();
    void zone_step();

    // The function-key legend on row 25 (Ctrl+T during line entry).
    void set_function_key_legend(bool shown);
    bool function_key_legend() const { return legend_shown_; }

    // Writes bytes the way a plain terminal shows them: CR, LF, autowrap, and
    // scrolling of the whole screen at the bottom. Used for the fault report,
    // "*Break*" and the exit prompt, which bypass the view rows.
    void write_plain(std::string_view bytes);

    void set_cursor_style(CursorStyle style) { cursor_style_ = style; }
    void set_bell_handler(std::function<void()> handler) { bell_handler_ = std::move(handler); }

    const CellGrid& cells() const { return cells_; }
    const Cell& cell(int row, int col) const { return cells_[row - 1][col - 1]; }
    std::string row_text(int row) const;  // the 80 code page bytes of a row
    int row() const { return row_; }
    int col() const { return col_; }  // 81 in the pending wrap
    std::uint8_t attribute() const { return attribute_; }
    int view_top() const { return view_top_; }
    int view_bottom() const { return view_bottom_; }
    CursorStyle cursor_style() const { return cursor_style_; }
    // How many times the view rows have scrolled; line entry follows its text up.
    long scroll_count() const { return scroll_count_; }

private:
    void put_on_row(std::string_view run);
    void scroll(int top, int bottom);
    void blank_row(int row);
    void write_legend();

    CellGrid cells_;
    int row_ = 1;
    int col_ = 1;
    std::uint8_t attribute_ = 0x07;
    int view_top_ = 1;
    int view_bottom_ = 24;
    bool legend_shown_ = false;
    CursorStyle cursor_style_ = CursorStyle::Hidden;
    long scroll_count_ = 0;
    std::function<void()> bell_handler_;
};

// n blanks; repeat_char(n, ch) is n copies of ch.
std::string blanks(int n);
std::string repeat_char(int n, char character);

}  // namespace zelvaronic
