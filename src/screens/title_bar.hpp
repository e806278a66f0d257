#pragma once

#include "console/screen.hpp"
#include "texts/screen_texts.hpp"

namespace zelvaronic {

// Row 1, white on red: the program's name and version, and a credit. Leaves
// the colours light grey on black and the cursor at the end of row 1.
void draw_title_bar(Screen& screen, const ScreenTexts& texts);

}  // namespace zelvaronic
