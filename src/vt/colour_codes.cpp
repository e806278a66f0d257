#include "vt/colour_codes.hpp"

#include <array>

namespace zelvaronic {

namespace {

struct Rgb {
    int red, green, blue;
};

// The PC text palette in PC order (1 is blue, 4 is red).
// clang-format off
constexpr std::array<Rgb, 16> kPalette = {{
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
}};
// clang-format on

// ANSI numbers its colours with red and blue (and cyan and brown) swapped.
constexpr std::array<int, 8> kAnsiOfPc = {0, 4, 2, 6, 1, 5, 3, 7};

// The parameters gather in a buffer long enough for the longest change:
// a reset, blink, and two RGB colours.
class Parameters {
public:
    void add(int n) {
        if (size_ > 2) bytes_[size_++] = ';';
        char digits[4];
        int count = 0;
        do {
            digits[count++] = static_cast<char>('0' + n % 10);
            n /= 10;
        } while (n > 0);
        while (count > 0) bytes_[size_++] = digits[--count];
    }
    void add_colour(int selector, int pc_colour, ColourDepth depth, int ansi_base, int bright_base) {
        if (depth == ColourDepth::TrueColour) {
            const Rgb& c = kPalette[pc_colour];
            for (const int n : {selector, 2, c.red, c.green, c.blue}) add(n);
        } else {
            add((pc_colour < 8 ? ansi_base : bright_base) + kAnsiOfPc[pc_colour % 8]);
        }
    }
    void append_to(std::string& out) {
        if (size_ == 2) return;
        bytes_[size_++] = 'm';
        out.append(bytes_, size_);
    }

private:
    char bytes_[64] = {'\x1b', '['};
    std::size_t size_ = 2;
};

}  // namespace

void append_colour_change(std::string& out, std::optional<std::uint8_t> from, std::uint8_t to, ColourDepth depth) {
    const int fg = to & 0x0F;
    const int bg = (to >> 4) & 0x07;
    const bool blink = (to & 0x80) != 0;
    Parameters params;
    if (!from) {
        params.add(0);
        if (blink) params.add(5);
        params.add_colour(38, fg, depth, 30, 90);
        params.add_colour(48, bg, depth, 40, 40);
    } else {
        if (((*from & 0x80) != 0) != blink) params.add(blink ? 5 : 25);
        if ((*from & 0x0F) != fg) params.add_colour(38, fg, depth, 30, 90);
        if (((*from >> 4) & 0x07) != bg) params.add_colour(48, bg, depth, 40, 40);
    }
    params.append_to(out);
}

}  // namespace zelvaronic
