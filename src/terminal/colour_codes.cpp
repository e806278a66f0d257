/*
 * Turns a change of PC text attribute into one terminal escape sequence. colour_change splits the
 * attribute byte into foreground, background and blink, and collects parameters for the parts that
 * differ, or for all of them when the old state is unknown. The colour depth decides whether a
 * colour goes out as an ANSI number or as its palette RGB values.
 */
#include "terminal/colour_codes.hpp"

#include <array>

namespace zelvaronic {

namespace {

struct Rgb {
    int red, green, blue;
};

// The PC text palette in PC order (1 is blue, 4 is red).
constexpr std::array<Rgb, 16> kPalette = {{
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
}};

// ANSI numbers its colours with red and blue (and cyan and brown) swapped.
constexpr std::array<int, 8> kAnsiOfPc = {0, 4, 2, 6, 1, 5, 3, 7};

// Selector 38 with colour 4 gives "38;2;170;0;0".
std::string rgb_params(int selector, int pc_colour) {
    const Rgb& c = kPalette[pc_colour];
    return std::to_string(selector) + ";2;" + std::to_string(c.red) + ";" + std::to_string(c.green) + ";" +
           std::to_string(c.blue);
}

std::string foreground_params(int pc_colour, ColourDepth depth) {
    if (depth == ColourDepth::TrueColour) return rgb_params(38, pc_colour);
    // Colours 8 to 15 use the bright range: 12 gives 90 + kAnsiOfPc[4] = 91.
    const int base = pc_colour < 8 ? 30 : 90;
    return std::to_string(base + kAnsiOfPc[pc_colour % 8]);
}

std::string background_params(int pc_colour, ColourDepth depth) {
    if (depth == ColourDepth::TrueColour) return rgb_params(48, pc_colour);
    // The index has no modulo, so the colour must be 0 to 7; colour_change ensures that with its
    // three-bit mask.
    return std::to_string(40 + kAnsiOfPc[pc_colour]);
}

void append_param(std::string& params, const std::string& param) {
    if (!params.empty()) params += ';';
    params += param;
}

}  // namespace

std::string colour_change(std::optional<std::uint8_t> from, std::uint8_t to, ColourDepth depth) {
    const int fg = to & 0x0F;
    const int bg = (to >> 4) & 0x07;
    const bool blink = (to & 0x80) != 0;
    std::string params;
    // With nothing known, a reset comes first and both colours follow: 0x1F in ANSI depth gives
    // "0;97;44".
    if (!from) {
        params = "0";
        if (blink) append_param(params, "5");
        append_param(params, foreground_params(fg, depth));
        append_param(params, background_params(bg, depth));
    } else {
        if (((*from & 0x80) != 0) != blink) append_param(params, blink ? "5" : "25");
        if ((*from & 0x0F) != fg) append_param(params, foreground_params(fg, depth));
        if (((*from >> 4) & 0x07) != bg) append_param(params, background_params(bg, depth));
        // An empty list must not reach the return below, because a sequence without parameters is
        // itself a reset.
        if (params.empty()) return {};
    }
    return "\x1b[" + params + "m";
}

}  // namespace zelvaronic
