#include "vt/size_notice.hpp"

#include "console/screen.hpp"

namespace zelvaronic {

bool fits_screen(int rows, int columns) { return rows >= kScreenRows && columns >= kScreenColumns; }

std::string size_notice(int rows, int columns) {
    const std::string needed = std::to_string(kScreenColumns) + "x" + std::to_string(kScreenRows);
    const std::string has = std::to_string(columns) + "x" + std::to_string(rows);
    // The scroll region reset comes first, as it moves the cursor home; the
    // lines wrap on a narrower terminal, so autowrap is on.
    return "\x1b[r\x1b[0m\x1b[?7h\x1b[?25l\x1b[2J\x1b[H"
           "Pencere çok küçük: " + needed + " gerekir, şu an " + has + ".\r\n"
           "Window too small: needs " + needed + ", has " + has + ".";
}

}  // namespace zelvaronic
