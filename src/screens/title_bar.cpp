#include "screens/title_bar.hpp"

#include <string>

namespace zelvaronic {

void draw_title_bar(Screen& screen, const ScreenTexts& texts) {
    screen.set_colours(kTitleColours);
    screen.move_cursor(1, 1);
    // The name and version, 30 blanks, the credit.
    screen.put_text(std::string(texts.title.name) + blanks(30) + std::string(texts.title.credit));
    screen.set_colours(kPlainColours);
}

}  // namespace zelvaronic
