#include "console/entry_echo.hpp"

namespace zelvaronic {

EntryEcho::EntryEcho(Screen& screen) : screen_(screen) {
    if (screen_.col() == kPendingWrapColumn) {
        screen_.new_line();
        screen_.put_char(' ');
        screen_.move_cursor(screen_.row(), 1);
    }
    origin_row_ = screen_.row();
    origin_col_ = screen_.col();
    scrolls_seen_ = screen_.scroll_count();
}

void EntryEcho::follow_scrolls() {
    origin_row_ -= static_cast<int>(screen_.scroll_count() - scrolls_seen_);
    scrolls_seen_ = screen_.scroll_count();
}

// Every place is asked through here, so the origin is always up to date.
EntryEcho::Place EntryEcho::place_of(std::size_t position) {
    follow_scrolls();
    const auto linear = static_cast<int>(origin_col_ - 1 + position);
    return {origin_row_ + linear / kScreenColumns, linear % kScreenColumns + 1};
}

void EntryEcho::redraw(std::string_view text, std::size_t from, std::size_t old_length) {
    if (from == 0) {
        const Place start = place_of(0);
        screen_.move_cursor(start.row, start.col);
    } else {
        // Just behind the character before: the character step then wraps and
        // scrolls exactly as for any other write.
        const Place before = place_of(from - 1);
        screen_.move_cursor(before.row, before.col + 1);
    }
    for (std::size_t i = from; i < text.size(); ++i) screen_.put_char(static_cast<std::uint8_t>(text[i]));
    for (std::size_t i = text.size(); i < old_length; ++i) screen_.put_char(' ');
}

void EntryEcho::place_cursor(std::size_t cursor, std::size_t length) {
    const Place at = place_of(cursor);
    if (cursor > 0 && cursor == length && at.col == 1) {
        // The cursor would rest in the pending wrap: show it on a blank below.
        const Place before = place_of(cursor - 1);
        screen_.move_cursor(before.row, kPendingWrapColumn);
        screen_.new_line();
        screen_.put_char(' ');
        screen_.move_cursor(screen_.row(), 1);
        return;
    }
    screen_.move_cursor(at.row, at.col);
}

}  // namespace zelvaronic
