/*
 * Plays a scripted keyboard and keeps the last screen shown, so that console code runs in a test
 * without a real console. Keys leave in the order they were queued, and those set aside for after
 * a pause come only once the main queue is empty and pause_briefly has been called. The row
 * helpers give both sides of a comparison the same form, UTF-8 without trailing blanks.
 */
#include "support/memory_terminal.hpp"

#include <stdexcept>

#include "console/cp857.hpp"

namespace zelvaronic::testing {

namespace {
// A program polling with nothing scripted would spin for ever; give up instead.
constexpr int kIdlePollLimit = 10000;
}  // namespace

MemoryTerminal& MemoryTerminal::type(std::string_view text) {
    // The cast keeps bytes above 127, such as Turkish letters, from turning negative where char is
    // signed.
    for (const char byte : text) keys_.push_back(Key::character(static_cast<std::uint8_t>(byte)));
    return *this;
}

MemoryTerminal& MemoryTerminal::type_utf8(std::string_view text) { return type(utf8_to_cp857(text)); }

MemoryTerminal& MemoryTerminal::press(Key key) {
    keys_.push_back(key);
    return *this;
}

MemoryTerminal& MemoryTerminal::press_after_pause(Key key) {
    after_pause_.push_back(key);
    return *this;
}

void MemoryTerminal::pause_briefly() { ++pauses; }

void MemoryTerminal::show(const Screen& screen) {
    shown_ = screen;
    ++frames;
}

std::optional<Key> MemoryTerminal::next_key(bool wait) {
    if (keys_.empty() && pauses > 0 && !after_pause_.empty()) {
        // Pressed later than the prompt's poll: only a wait gets them.
        if (!wait) return std::nullopt;
        const Key key = after_pause_.front();
        after_pause_.pop_front();
        return key;
    }
    if (keys_.empty()) {
        if (redirected_input) return Key::end_of_input();
        // A waiting call throws at once, a polling one at the 10000th empty poll since the last
        // key from the main queue.
        if (!wait && ++idle_polls_ < kIdlePollLimit) return std::nullopt;
        throw std::runtime_error("the key script ran out while the program waited for a key");
    }
    idle_polls_ = 0;
    const Key key = keys_.front();
    keys_.pop_front();
    return key;
}

std::string row_utf8(const Screen& screen, int row) {
    std::string text = screen.row_text(row);
    // On a blank row the search gives npos, and npos + 1 wraps to 0, so the whole text is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return cp857_to_utf8(text);
}

std::string row_of(std::initializer_list<std::pair<int, std::string_view>> pieces) {
    std::string row(kScreenColumns, ' ');
    for (const auto& [col, text] : pieces) {
        const std::string bytes = utf8_to_cp857(text);
        row.replace(col - 1, bytes.size(), bytes);
    }
    row.erase(row.find_last_not_of(' ') + 1);
    return cp857_to_utf8(row);
}

}  // namespace zelvaronic::testing
