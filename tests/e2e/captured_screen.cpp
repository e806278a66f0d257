/*
 * Turns a terminal capture into a grid of cells that tests can compare by glyph and PC colour
 * number. parse_capture walks the bytes once, and a single pen carries the SGR state from cell to
 * cell and across line ends. Escape sequences change that pen through apply_sgr, and each glyph is
 * stored with the colours the pen shows at that moment. Colours outside the 16-entry palette are
 * kept as values from kRgbColour up, so they can't be mistaken for palette numbers.
 */
#include "captured_screen.hpp"

#include <cstdlib>
#include <vector>

namespace zelvaronic::e2e {

namespace {

// ANSI numbers have red in bit 0 and blue in bit 2, PC numbers the other way round. So 1 becomes 4
// and 3 becomes 6, while 2 and 5 stay.
constexpr std::array<int, 8> kPcOfAnsi = {0, 4, 2, 6, 1, 5, 3, 7};

// Indexed by PC number, like the names below. The match is exact, so a shade that is off by one
// counts as no palette colour.
constexpr std::array<int, 16> kPaletteRgb = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

constexpr std::array<const char*, 16> kPaletteNames = {
    "black",     "blue",       "green",       "cyan",       "red",       "magenta",       "brown",  "light-grey",
    "dark-grey", "light-blue", "light-green", "light-cyan", "light-red", "light-magenta", "yellow", "white",
};

// What the SGR state says about the next cells.
struct Pen {
    int fg = kDefaultColour;
    int bg = kDefaultColour;
    bool bold = false;
    bool blink = false;
    bool reverse = false;

    // Brightening comes before the swap, so with bold and reverse together the bright colour ends
    // up as the background: 7 on 4 gives foreground 4, background 15. The default colour, -1, is
    // not brightened.
    CapturedCell cell(std::string glyph) const {
        int shown_fg = fg;
        // A bold basic colour is the bright one, as PC-minded terminals show it.
        if (bold && shown_fg >= 0 && shown_fg < 8) shown_fg += 8;
        CapturedCell result{std::move(glyph), shown_fg, bg, blink};
        if (reverse) std::swap(result.fg, result.bg);
        return result;
    }
};

// Extended colour: 5;n or 2;r;g;b after a 38 or 48. Advances i past it.
int extended_colour(const std::vector<int>& p, std::size_t& i) {
    if (i + 2 < p.size() && p[i + 1] == 5) {
        const int index = p[i + 2];
        // Leaves i on the last parameter used, because the loop in apply_sgr adds the final step.
        i += 2;
        // A kept index is no real RGB value: 196 becomes kRgbColour + 196, which colour_name
        // prints as rgb(0,0,196).
        return index < 16 ? pc_colour_of_ansi(index) : kRgbColour + index;  // 256-colour cube: kept raw
    }
    if (i + 4 < p.size() && p[i + 1] == 2) {
        const int colour = pc_colour_of_rgb(p[i + 2], p[i + 3], p[i + 4]);
        i += 4;
        return colour;
    }
    return kDefaultColour;
}

void apply_sgr(Pen& pen, std::string_view parameters) {
    std::vector<int> p;
    std::size_t start = 0;
    // With <=, an empty parameter list still yields one entry, which atoi turns into 0, so a bare
    // ESC[m resets the pen.
    while (start <= parameters.size()) {
        std::size_t end = parameters.find_first_of(";:", start);
        if (end == std::string_view::npos) end = parameters.size();
        p.push_back(std::atoi(std::string(parameters.substr(start, end - start)).c_str()));
        start = end + 1;
    }
    for (std::size_t i = 0; i < p.size(); ++i) {
        const int code = p[i];
        if (code == 0)
            pen = Pen{};
        else if (code == 1)
            pen.bold = true;
        else if (code == 22)
            pen.bold = false;
        else if (code == 5 || code == 6)
            pen.blink = true;
        else if (code == 25)
            pen.blink = false;
        else if (code == 7)
            pen.reverse = true;
        else if (code == 27)
            pen.reverse = false;
        else if (code >= 30 && code <= 37)
            pen.fg = pc_colour_of_ansi(code - 30);
        else if (code >= 90 && code <= 97)
            pen.fg = pc_colour_of_ansi(code - 90 + 8);
        else if (code == 39)
            pen.fg = kDefaultColour;
        else if (code >= 40 && code <= 47)
            pen.bg = pc_colour_of_ansi(code - 40);
        else if (code >= 100 && code <= 107)
            pen.bg = pc_colour_of_ansi(code - 100 + 8);
        else if (code == 49)
            pen.bg = kDefaultColour;
        else if (code == 38)
            pen.fg = extended_colour(p, i);
        else if (code == 48)
            pen.bg = extended_colour(p, i);
        // Underline, italics and the like carry no meaning on this screen.
    }
}

// A stray continuation byte counts as length 1, so the parser moves on whatever it reads.
std::size_t utf8_length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

}  // namespace

int pc_colour_of_ansi(int ansi) {
    if (ansi < 0 || ansi > 15) return kDefaultColour;
    // The bright half uses the same table shifted by 8: ANSI 9 becomes 8 + 4 = 12.
    return ansi < 8 ? kPcOfAnsi[ansi] : 8 + kPcOfAnsi[ansi - 8];
}

int pc_colour_of_rgb(int red, int green, int blue) {
    const int rgb = (red << 16) | (green << 8) | blue;
    for (int i = 0; i < 16; ++i)
        if (kPaletteRgb[i] == rgb) return i;
    return kRgbColour + rgb;
}

std::string colour_name(int colour) {
    if (colour >= 0 && colour < 16) return kPaletteNames[colour];
    if (colour == kDefaultColour) return "default";
    const int rgb = colour - kRgbColour;
    return "rgb(" + std::to_string((rgb >> 16) & 0xFF) + "," + std::to_string((rgb >> 8) & 0xFF) + "," +
           std::to_string(rgb & 0xFF) + ")";
}

// The row counts from 1 and must lie in 1 to kRows. The result can be longer than 80 bytes, since
// glyphs are UTF-8.
std::string CapturedScreen::row_text(int row) const {
    std::string text;
    for (const auto& cell : cells[row - 1]) text += cell.glyph;
    return text;
}

// Searches row by row, so a text that runs over a row end is not found.
bool CapturedScreen::contains(std::string_view utf8) const {
    for (int row = 1; row <= kRows; ++row)
        if (row_text(row).find(utf8) != std::string::npos) return true;
    return false;
}

// Cells the capture doesn't reach stay blank in default colours, and rows after the 25th are not
// read. The cursor fields keep their defaults, as the capture text doesn't carry them.
CapturedScreen parse_capture(std::string_view capture) {
    CapturedScreen screen;
    Pen pen;
    int row = 0;
    int col = 0;
    std::size_t i = 0;
    while (i < capture.size() && row < kRows) {
        const auto byte = static_cast<unsigned char>(capture[i]);
        if (byte == '\n') {
            ++row;
            col = 0;
            ++i;
        } else if (byte == 0x1B) {
            // CSI ... final byte; only SGR (final 'm') changes the pen.
            std::size_t end = i + 1;
            if (end < capture.size() && capture[end] == '[') {
                ++end;
                while (end < capture.size() && !(capture[end] >= 0x40 && capture[end] <= 0x7E)) ++end;
                // Passes what lies between '[' and 'm': for ESC[1;31m, end is i + 6 and the four
                // characters "1;31" are handed over.
                if (end < capture.size() && capture[end] == 'm') apply_sgr(pen, capture.substr(i + 2, end - i - 2));
                i = end + 1;
            } else {
                i = end + 1;  // a two-byte escape: nothing tmux writes here
            }
        } else {
            const std::size_t length = utf8_length(byte);
            // Glyphs past column 80 are still consumed but not stored.
            if (col < kColumns) screen.cells[row][col] = pen.cell(std::string(capture.substr(i, length)));
            ++col;
            i += length;
        }
    }
    return screen;
}

}  // namespace zelvaronic::e2e
