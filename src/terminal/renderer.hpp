#pragma once
// Turns the screen model into the bytes that bring a terminal up to date with
// it. Keeps the last frame (the front) and sends only the cells that changed,
// so a frame after a small change is small. Pure: it writes nothing itself.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "console/screen.hpp"
#include "terminal/colour_codes.hpp"

namespace zelvaronic {

// Which escape sequences set the cursor's shape.
enum class CursorShapes { Decscusr, LinuxConsole };

struct RenderOptions {
    ColourDepth depth = ColourDepth::Ansi16;
    CursorShapes shapes = CursorShapes::Decscusr;
    int rows = kScreenRows;  // the terminal's size
    int columns = kScreenColumns;
};

class Renderer {
public:
    explicit Renderer(RenderOptions options = {});

    // The bytes of one frame; empty when the terminal already shows `screen`.
    std::string frame(const Screen& screen);

    // Plain text written at the terminal cursor the way Screen::write_plain
    // writes it into the model (CR, LF, wrap at column 80, scrolling of rows
    // 1-25), so the front keeps matching what the terminal shows.
    std::string plain_output(std::string_view cp857);

    // The terminal changed size or lost its content: the next frame draws all.
    void resize(int rows, int columns);
    // The whole last frame again, as after a resize.
    std::string redraw();

    // What puts the terminal back as the program found it, leaving the screen
    // content and the cursor where the console's cursor is. Empty before the
    // first frame.
    std::string restore_sequence() const;

private:
    void begin_cells(std::string& out);
    void move_to(std::string& out, int row, int col);
    void set_colours(std::string& out, std::uint8_t attribute);
    void put_cursor(std::string& out, const Screen& screen);
    int cursor_row(const Screen& screen) const;
    int cursor_col(const Screen& screen) const;

    RenderOptions options_;
    Screen front_;
    bool drawn_ = false;       // the front is what the terminal shows
    bool ever_drawn_ = false;  // the terminal's modes were touched
    bool scroll_region_set_ = false;
    // What the terminal is known to be in; 0 / nullopt when unknown.
    int at_row_ = 0;
    int at_col_ = 0;
    std::optional<std::uint8_t> colours_;
    bool cursor_visible_ = true;  // as we found it: assume shown
    std::optional<CursorStyle> cursor_shape_;  // nullopt: the terminal's own
    bool cursor_shape_known_ = true;
    bool autowrap_off_ = false;
};

}  // namespace zelvaronic
