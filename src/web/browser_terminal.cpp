#include "web/browser_terminal.hpp"

#include "web/page_bridge.hpp"

namespace zelvaronic {

namespace {

constexpr unsigned kBriefPauseMilliseconds = 200;

// The page's terminal takes the PC palette as its 16 colours and draws the
// two cursor shapes through the usual escape sequences.
RenderOptions page_render_options() {
    RenderOptions options;
    options.depth = ColourDepth::Ansi16;
    options.shapes = CursorShapes::Decscusr;
    return options;
}

}  // namespace

// xterm.js sends Backspace as DEL (0x7F).
BrowserTerminal::BrowserTerminal() : decoder_(0x7F), renderer_(page_render_options()) {}

BrowserTerminal::~BrowserTerminal() {
    draw();
    pending_ += renderer_.restore_sequence();
    page::write(pending_);
}

// Drawn when the program waits for a key, pauses or ends, so that the page's
// terminal parses each screen in one piece, and only the net change: a paste
// of keys costs what it changes on the screen.
void BrowserTerminal::show(const Screen& screen) { renderer_.want(screen); }

// The page's terminal rings the bell (a tone and a flash) when the byte
// reaches it: once a burst, as on a real terminal.
void BrowserTerminal::bell() {
    if (bells_.rings(BellBurst::Clock::now())) bell_due_ = true;
}

// Standard output is the page's terminal, and the text is in the screen the
// console hands to show() with it.
void BrowserTerminal::write_output(std::string_view) {}

void BrowserTerminal::pause_briefly() {
    flush();  // the prompt is seen during the pause
    page::sleep_milliseconds(kBriefPauseMilliseconds);
}

// The frame, then the bell rung since the last one.
void BrowserTerminal::draw() {
    renderer_.frame(pending_);
    if (bell_due_) pending_ += '\a';
    bell_due_ = false;
}

void BrowserTerminal::flush() {
    draw();
    if (pending_.empty()) return;
    page::write(pending_);
    pending_.clear();
}

// The page's terminal sends a key's whole sequence in one piece, so a piece
// that ends in a lone ESC is the Esc key itself: nothing more can follow.
void BrowserTerminal::take_typed_keys() {
    for (std::string piece; !(piece = page::take_input()).empty();) {
        decoder_.feed(piece);
        if (decoder_.waiting()) decoder_.expire();
        while (const auto key = decoder_.next()) keys_.push_back(*key);
    }
}

std::optional<Key> BrowserTerminal::next_key(bool wait) {
    for (;;) {
        take_typed_keys();
        if (!keys_.empty()) {
            const Key key = keys_.front();
            keys_.pop_front();
            return key;
        }
        if (!wait) return std::nullopt;
        flush();
        page::wait_for_input();
    }
}

}  // namespace zelvaronic
