#pragma once
// The colour pairs the screens are drawn in, foreground first, as PC text
// colours (16 to 31 blink).

namespace zelvaronic {

struct ColourPair {
    int fg;
    int bg;
};

inline constexpr ColourPair kPlainColours{7, 0};      // light grey on black: the text of every screen
inline constexpr ColourPair kTitleColours{15, 12};    // white on red: the title bar
inline constexpr ColourPair kBarColours{0, 7};        // black on light grey: the header and footer bars
inline constexpr ColourPair kBlinkingColours{23, 0};  // blinking light grey on black: a word that must be read

}  // namespace zelvaronic
