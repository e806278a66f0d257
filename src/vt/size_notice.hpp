#pragma once
// What a terminal too small for the 80 x 25 screen shows instead of it: a
// notice in its top-left corner, in Turkish and English, of the size needed,
// the size it has and how much larger the window must be, wrapped at words
// to the window's width.

#include <string>

namespace zelvaronic {

bool fits_screen(int rows, int columns);

// The bytes that clear the terminal and write the notice, in the terminal's
// own colours, with the cursor hidden.
std::string size_notice(int rows, int columns);

}  // namespace zelvaronic
