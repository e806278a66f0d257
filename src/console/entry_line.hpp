#pragma once
// The line being typed at a number prompt: its text, the editing cursor and
// the insert mode. Knows nothing of the screen; every change tells the caller
// from which position the echo must be written again.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace zelvaronic {

class EntryLine {
public:
    static constexpr std::size_t kMaxLength = 255;

    const std::string& text() const { return text_; }
    std::size_t cursor() const { return cursor_; }
    bool insert_mode() const { return insert_; }

    // The edits. Each returns the first position whose character changed, or
    // nothing when the text stayed as it was.
    // A character at the cursor; refused (nothing changes) when the text is full.
    std::optional<std::size_t> type(std::uint8_t character, bool* refused = nullptr);
    std::optional<std::size_t> backspace();
    std::optional<std::size_t> delete_at_cursor();
    std::optional<std::size_t> erase_all();
    std::optional<std::size_t> erase_to_end();
    // One step right; at the end of the text it types a blank.
    std::optional<std::size_t> right(bool* refused = nullptr);
    // Blanks up to the next multiple of 8 counted from the start of the text.
    std::optional<std::size_t> tab(bool* refused = nullptr);

    // Cursor moves only.
    void home() { cursor_ = 0; }
    void end() { cursor_ = text_.size(); }
    void left();
    void word_left();
    void word_right();
    void toggle_insert() { insert_ = !insert_; }

private:
    std::string text_;
    std::size_t cursor_ = 0;
    bool insert_ = false;
};

}  // namespace zelvaronic
