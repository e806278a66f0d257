#pragma once
// The console's door to the page's terminal. Frames from the program's own
// renderer go to it, and the bytes its keys send come back through the
// program's own key decoder. The page's terminal is always 80 x 25 (the page
// scales its font instead), so no size notice is ever needed.

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "console/terminal_port.hpp"
#include "vt/bell_burst.hpp"
#include "vt/key_decoder.hpp"
#include "vt/renderer.hpp"

namespace zelvaronic {

class BrowserTerminal : public TerminalPort {
public:
    BrowserTerminal();
    // The last frame and the restore of the cursor go out together.
    ~BrowserTerminal() override;
    BrowserTerminal(const BrowserTerminal&) = delete;
    BrowserTerminal& operator=(const BrowserTerminal&) = delete;

    void show(const Screen& screen) override;
    void bell() override;
    std::optional<Key> next_key(bool wait) override;
    bool input_is_console() const override { return true; }
    bool output_is_console() const override { return true; }
    void write_output(std::string_view cp857) override;
    void pause_briefly() override;

private:
    void draw();
    void flush();
    void take_typed_keys();

    BellBurst bells_;
    bool bell_due_ = false;  // rung since the last frame
    KeyDecoder decoder_;
    Renderer renderer_;
    std::deque<Key> keys_;
    std::string pending_;  // drawn, not yet handed to the page
};

}  // namespace zelvaronic
