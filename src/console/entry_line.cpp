/*
 * Edits one text with a cursor kept between 0 and the text's length, so that erasing and indexing
 * stay in range. Each edit reports the first position to draw again. The right step and the tab
 * put their blanks in through the character edit, and so share its length limit and insert mode.
 */
#include "console/entry_line.hpp"

#include <algorithm>

namespace zelvaronic {

namespace {

// Words for the word moves: runs of ASCII letters and digits.
bool is_word_char(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

std::optional<std::size_t> earliest(std::optional<std::size_t> a, std::optional<std::size_t> b) {
    if (!a) return b;
    if (!b) return a;
    return std::min(*a, *b);
}

}  // namespace

std::optional<std::size_t> EntryLine::type(std::uint8_t character, bool* refused) {
    // Overwriting inside the text leaves its length alone, so it still works at 255 characters; at
    // the end a character is added in either mode.
    const bool grows = insert_ || cursor_ == text_.size();
    if (grows && text_.size() >= kMaxLength) {
        if (refused) *refused = true;
        return std::nullopt;
    }
    const std::size_t at = cursor_;
    if (grows)
        text_.insert(text_.begin() + static_cast<std::ptrdiff_t>(at), static_cast<char>(character));
    else
        text_[at] = static_cast<char>(character);
    ++cursor_;
    return at;
}

std::optional<std::size_t> EntryLine::backspace() {
    if (text_.empty()) return std::nullopt;
    // At position 0 the character under the cursor goes instead: "abc" becomes "bc".
    if (cursor_ > 0) --cursor_;
    text_.erase(cursor_, 1);
    return cursor_;
}

std::optional<std::size_t> EntryLine::delete_at_cursor() {
    if (cursor_ >= text_.size()) return std::nullopt;
    text_.erase(cursor_, 1);
    return cursor_;
}

std::optional<std::size_t> EntryLine::erase_all() {
    cursor_ = 0;
    if (text_.empty()) return std::nullopt;
    text_.clear();
    return 0;
}

std::optional<std::size_t> EntryLine::erase_to_end() {
    if (cursor_ >= text_.size()) return std::nullopt;
    text_.erase(cursor_);
    return cursor_;
}

std::optional<std::size_t> EntryLine::right(bool* refused) {
    if (cursor_ < text_.size()) {
        ++cursor_;
        return std::nullopt;
    }
    return type(' ', refused);
}

std::optional<std::size_t> EntryLine::tab(bool* refused) {
    std::optional<std::size_t> changed;
    // Cursor 5 gives 3 blanks, cursor 8 a full 8. At the end of 253 characters two fit, the third
    // is refused, and 253 is still returned.
    for (std::size_t n = 8 - cursor_ % 8; n > 0; --n) {
        bool full = false;
        changed = earliest(changed, type(' ', &full));
        if (full) {
            if (refused) *refused = true;
            break;
        }
    }
    return changed;
}

void EntryLine::left() {
    if (cursor_ > 0) --cursor_;
}

// From the end of "ab, cd" this stops at 4; a second call skips the blank and comma and stops at
// 0.
void EntryLine::word_left() {
    while (cursor_ > 0 && !is_word_char(text_[cursor_ - 1])) --cursor_;
    while (cursor_ > 0 && is_word_char(text_[cursor_ - 1])) --cursor_;
}

void EntryLine::word_right() {
    while (cursor_ < text_.size() && is_word_char(text_[cursor_])) ++cursor_;
    while (cursor_ < text_.size() && !is_word_char(text_[cursor_])) ++cursor_;
}

}  // namespace zelvaronic
