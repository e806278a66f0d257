#pragma once
// A small terminal emulator for the renderer tests: it understands exactly the
// sequences a VT-style terminal would act on (cursor position and steps, SGR
// colours and blink, autowrap, cursor visibility and shape, scroll region,
// inserting and deleting lines, erasing the screen or a line, CR, LF, UTF-8)
// and fails the test on anything else, so a frame can be checked by what a
// terminal would show rather than byte by byte.
//
// It starts in colours of its own, which no PC colour matches, so a cell the
// renderer never coloured shows up. What it erases, scrolls in or inserts is
// blanks in the current colours without blink: terminals keep the current
// background there, and some the foreground too (tmux its own default
// instead); on a blank no foreground shows, so the strictest choice is taken.

#include <string>
#include <string_view>
#include <vector>

namespace zelvaronic::testing {

inline constexpr int kTerminalColour = -1;  // the terminal's own, before any SGR colour

struct VtCell {
    std::string glyph = " ";
    int fg = kTerminalColour;  // PC palette numbers, mapped back from the ANSI or RGB codes
    int bg = kTerminalColour;
    bool blink = false;
    bool operator==(const VtCell&) const = default;
};

class VtEmulator {
public:
    VtEmulator(int rows, int columns);

    void feed(std::string_view bytes);

    const VtCell& cell(int row, int col) const { return cells_[row - 1][col - 1]; }
    int rows() const { return rows_; }
    int row() const { return row_; }
    int col() const { return col_; }
    bool cursor_visible = true;
    int cursor_shape = 0;  // the DECSCUSR number last set
    bool autowrap = true;
    int scroll_top = 1;
    int scroll_bottom;
    std::vector<std::string> errors;  // sequences it did not understand

private:
    void csi(std::string_view parameters, char final_byte);
    void sgr(std::string_view parameters);
    void print(const std::string& glyph);
    void line_feed();
    void cursor_step(char final_byte, int n);
    void insert_or_delete_lines(bool insert, int n);
    void erase(int row, int from_col, int to_col);  // columns from_col..to_col of a row
    VtCell blank() const;

    int rows_, columns_;
    std::vector<std::vector<VtCell>> cells_;
    int row_ = 1, col_ = 1;
    VtCell pen_;
    std::string partial_;
};

}  // namespace zelvaronic::testing
