#pragma once
// The screen as the terminal emulator reports it: tmux's own capture of the
// pane (text with SGR attributes) turned into 25 rows of 80 cells, each with
// its glyph and its colours mapped back to the PC palette numbers.

#include <array>
#include <string>
#include <string_view>

namespace zelvaronic::e2e {

inline constexpr int kRows = 25;
inline constexpr int kColumns = 80;

// Colour values besides the PC numbers 0-15.
inline constexpr int kDefaultColour = -1;  // the terminal's default (SGR 39 / 49)
// Colours with no PC equivalent are kept as 0x1000000 + 0xRRGGBB.
inline constexpr int kRgbColour = 0x1000000;

struct CapturedCell {
    std::string glyph = " ";  // one UTF-8 character
    int fg = kDefaultColour;
    int bg = kDefaultColour;
    bool blink = false;
    bool operator==(const CapturedCell&) const = default;
};

struct CapturedScreen {
    std::array<std::array<CapturedCell, kColumns>, kRows> cells{};
    int cursor_row = 1;  // 1-based
    int cursor_col = 1;
    bool cursor_shown = false;

    const CapturedCell& cell(int row, int col) const { return cells[row - 1][col - 1]; }
    std::string row_text(int row) const;  // the 80 glyphs of a row
    bool contains(std::string_view utf8) const;
};

// Parses the output of `capture-pane -p -e -N` (attributes carry over from
// one line to the next, as tmux writes them).
CapturedScreen parse_capture(std::string_view capture);

// The PC palette number of an ANSI colour index 0-15 (ANSI 1 is red, PC 4).
int pc_colour_of_ansi(int ansi);
// The PC palette number of an RGB colour, or kRgbColour + rgb when none matches.
int pc_colour_of_rgb(int red, int green, int blue);

// "light-grey", "white", "default", "rgb(1,2,3)"...
std::string colour_name(int colour);

}  // namespace zelvaronic::e2e
