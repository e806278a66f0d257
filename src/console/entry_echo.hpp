#pragma once
// The echo of an entry line on the screen: where its characters stand, how a
// change is written again, and where the screen cursor rests. The text follows
// the view rows up when they scroll during the entry.

#include <cstddef>
#include <string_view>

#include "console/screen.hpp"

namespace zelvaronic {

class EntryEcho {
public:
    // Starts the echo at the screen cursor; from the pending wrap it starts on a
    // blank at column 1 of the next row.
    explicit EntryEcho(Screen& screen);

    // Writes text from position `from` on, and blanks over the cells the text
    // occupied before (old_length) and no longer does.
    void redraw(std::string_view text, std::size_t from, std::size_t old_length);

    // Puts the screen cursor on the cell of the editing cursor. Right after a
    // text that ends in column 80 it rests on a blank at column 1 below.
    void place_cursor(std::size_t cursor, std::size_t length);

private:
    struct Place {
        int row;
        int col;
    };
    Place place_of(std::size_t position);
    void follow_scrolls();

    Screen& screen_;
    int origin_row_;
    int origin_col_;
    long scrolls_seen_;
};

}  // namespace zelvaronic
