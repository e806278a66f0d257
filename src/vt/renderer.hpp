#pragma once
// Turns the screen model into the bytes that bring a terminal up to date with
// it. Keeps the cells and cursor of the last frame (the front, what the
// terminal shows) and sends only the cells that changed, so a frame after a
// small change is small: a whole frame erases the terminal and draws only what
// is not blank, blanks to the end of a row or of the screen are erased, rows
// the model scrolled are moved by the terminal itself, the cursor takes the
// shortest way to the next changed cell (or writes through a few unchanged
// ones), and colours are sent only when they change.
// Pure: it writes nothing itself.

#include <cstdint>
#include <optional>
#include <string>

#include "console/screen.hpp"
#include "vt/colour_codes.hpp"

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

    // The screen the terminal is to show; the next frame draws it. Screens
    // given in between are never drawn: a frame is the net change.
    void want(const Screen& screen);
    // Appends the bytes that bring the terminal up to date with the screen
    // wanted last; none when it already shows it.
    void frame(std::string& out);
    // Both at once.
    std::string frame(const Screen& screen);

    // The terminal changed size or lost its content: the next frame draws all.
    void resize(int rows, int columns);
    // The whole screen wanted last, as after a resize.
    std::string redraw();

    // What puts the terminal back as the program found it, leaving the screen
    // content and the cursor where the console's cursor is. Empty before the
    // first frame.
    std::string restore_sequence() const;
    void append_restore_sequence(std::string& out) const;

private:
    // What a frame puts on the terminal.
    struct Front {
        CellGrid cells;
        int row = 1;
        int col = 1;
        CursorStyle cursor = CursorStyle::Restored;
        long scroll_count = 0;
    };
    // What the terminal is known to be in while a frame is made; a row or
    // column of 0 and no colours mean unknown.
    struct Wire {
        int row = 0;
        int col = 0;
        // After the last column: the next character lands at row, col (the
        // start of the next row), but the cursor may still stand on the
        // previous row, so only printing may count on the place.
        bool wrap_pending = false;
        std::optional<std::uint8_t> colours;
    };
    // The cells of one frame, drawn against what the terminal shows.
    struct Drawing {
        std::string bytes;
        Wire wire;
        bool moved = false;         // the cursor was moved to reach a cell
        bool autowrap_off = false;  // turned off for the bottom-right cell
    };

    void draw(std::string& out);
    Drawing draw_cells(const CellGrid& cells, const CellGrid& shown, Drawing drawing) const;
    std::optional<Drawing> draw_scrolled(const CellGrid& cells, int top, int bottom, int lines) const;
    bool reach(std::string& out, Wire& wire, const Cell* want, int row, int col, bool to_print) const;
    void move_to(std::string& out, Wire& wire, int row, int col) const;
    void set_colours(std::string& out, Wire& wire, std::uint8_t attribute) const;
    void put_cursor(std::string& out, const Front& wanted);
    int cursor_row(const Front& front) const;
    int cursor_col(const Front& front) const;
    int drawn_rows() const;
    int drawn_columns() const;

    // The front and the screen wanted next, in two places that change roles
    // when a frame is drawn, so that no screen is copied for it.
    const Front& front() const { return fronts_[front_at_]; }
    Front& coming() { return fronts_[1 - front_at_]; }

    RenderOptions options_;
    Front fronts_[2];
    int front_at_ = 0;
    bool wanted_new_ = false;  // coming() holds a screen not drawn yet
    int wanted_view_top_ = 1;  // the rows the model may have scrolled
    int wanted_view_bottom_ = kScreenRows;
    bool wanted_given_ = false;
    std::string cells_bytes_;  // the frame's cells, kept for its room
    bool drawn_ = false;       // the front is what the terminal shows
    bool ever_drawn_ = false;  // the terminal's modes were touched
    bool scroll_region_set_ = false;
    Wire wire_;                                // between frames: where the cursor stands, the colours set
    bool cursor_visible_ = true;               // as we found it: assume shown
    std::optional<CursorStyle> cursor_shape_;  // nullopt: the terminal's own
    bool cursor_shape_known_ = true;
};

}  // namespace zelvaronic
