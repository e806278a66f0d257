#include "terminal/renderer.hpp"

#include <algorithm>
#include <array>

#include "console/cp857.hpp"

namespace zelvaronic {

namespace {

// Every byte as the UTF-8 of its glyph, so no cell ever reaches the terminal
// as a control byte (byte 0 is a blank in the glyph table).
const std::array<std::string, 256>& glyphs() {
    static const std::array<std::string, 256> table = [] {
        std::array<std::string, 256> utf8;
        for (int byte = 0; byte < 256; ++byte) utf8[byte] = utf8_of(kCp857Glyphs[byte]);
        return utf8;
    }();
    return table;
}

std::string cursor_position(int row, int col) {
    return "\x1b[" + std::to_string(row) + ";" + std::to_string(col) + "H";
}

std::string_view shape_sequence(CursorShapes shapes, std::optional<CursorStyle> style) {
    const bool linux_console = shapes == CursorShapes::LinuxConsole;
    if (style == CursorStyle::Overwrite) return linux_console ? "\x1b[?2c" : "\x1b[4 q";  // underline
    if (style == CursorStyle::Insert) return linux_console ? "\x1b[?4c" : "\x1b[2 q";     // half / block
    return linux_console ? "\x1b[?0c" : "\x1b[0 q";                                       // the terminal's own
}

}  // namespace

Renderer::Renderer(RenderOptions options) : options_(options) {}

void Renderer::resize(int rows, int columns) {
    options_.rows = rows;
    options_.columns = columns;
    drawn_ = false;
}

int Renderer::cursor_row(const Screen& screen) const { return std::min(screen.row(), options_.rows); }

int Renderer::cursor_col(const Screen& screen) const {
    return std::min({screen.col(), kScreenColumns, options_.columns});
}

void Renderer::begin_cells(std::string& out) {
    if (autowrap_off_) return;
    // Hidden while drawing so it does not run across the screen; autowrap off
    // so the bottom-right cell does not scroll the terminal.
    if (cursor_visible_) {
        out += "\x1b[?25l";
        cursor_visible_ = false;
    }
    out += "\x1b[?7l";
    autowrap_off_ = true;
}

void Renderer::move_to(std::string& out, int row, int col) {
    if (row == at_row_ && col == at_col_) return;
    out += cursor_position(row, col);
    at_row_ = row;
    at_col_ = col;
}

void Renderer::set_colours(std::string& out, std::uint8_t attribute) {
    out += colour_change(colours_, attribute, options_.depth);
    colours_ = attribute;
}

void Renderer::put_cursor(std::string& out, const Screen& screen) {
    move_to(out, cursor_row(screen), cursor_col(screen));
    const CursorStyle style = screen.cursor_style();
    if (style == CursorStyle::Hidden) {
        if (cursor_visible_) out += "\x1b[?25l";
        cursor_visible_ = false;
        return;
    }
    const std::optional<CursorStyle> shape =
        style == CursorStyle::Restored ? std::nullopt : std::optional<CursorStyle>(style);
    if (!cursor_shape_known_ || shape != cursor_shape_) out += shape_sequence(options_.shapes, shape);
    cursor_shape_ = shape;
    cursor_shape_known_ = true;
    if (!cursor_visible_) out += "\x1b[?25h";
    cursor_visible_ = true;
}

std::string Renderer::frame(const Screen& screen) {
    std::string out;
    const bool full = !drawn_;
    if (full) {
        at_row_ = at_col_ = 0;
        colours_.reset();
        // On a taller terminal a line break on row 25 must scroll just the
        // 25 rows, as it does in the model.
        if (options_.rows > kScreenRows) {
            out += "\x1b[1;25r";
            scroll_region_set_ = true;
        } else if (scroll_region_set_) {
            out += "\x1b[r";
            scroll_region_set_ = false;
        }
    }
    const int rows = std::min(kScreenRows, options_.rows);
    const int columns = std::min(kScreenColumns, options_.columns);
    for (int row = 1; row <= rows; ++row) {
        for (int col = 1; col <= columns; ++col) {
            const Cell& cell = screen.cell(row, col);
            if (!full && cell == front_.cell(row, col)) continue;
            begin_cells(out);
            move_to(out, row, col);
            set_colours(out, cell.attribute);
            out += glyphs()[cell.character];
            // At the terminal's last column the cursor stays put (autowrap off).
            if (col < options_.columns)
                at_col_ = col + 1;
            else
                at_row_ = at_col_ = 0;
        }
    }
    put_cursor(out, screen);
    if (autowrap_off_) {
        out += "\x1b[?7h";
        autowrap_off_ = false;
    }
    front_ = screen;
    drawn_ = ever_drawn_ = true;
    return out;
}

std::string Renderer::redraw() {
    if (!ever_drawn_) return {};
    const Screen shown = front_;
    drawn_ = false;
    // After a stop the restore has shown the cursor in the terminal's own
    // shape; assume nothing about either.
    cursor_visible_ = true;
    cursor_shape_known_ = false;
    return frame(shown);
}

std::string Renderer::plain_output(std::string_view cp857) {
    std::string out;
    if (!drawn_) {
        for (const char byte : cp857)
            out += byte == '\r' || byte == '\n' ? std::string(1, byte) : glyphs()[static_cast<unsigned char>(byte)];
        return out;
    }
    // Autowrap stays off: the wrap after column 80 is made here explicitly, so
    // every terminal ends up where the model does.
    out += "\x1b[?7l";
    move_to(out, cursor_row(front_), cursor_col(front_));
    set_colours(out, front_.attribute());
    for (const char byte : cp857) {
        if (byte == '\r' || byte == '\n') {
            out += byte;
        } else {
            if (front_.col() == kPendingWrapColumn) out += "\r\n";
            out += glyphs()[static_cast<unsigned char>(byte)];
        }
        front_.write_plain(std::string_view(&byte, 1));
        if (front_.col() <= kScreenColumns) {
            at_row_ = front_.row();
            at_col_ = front_.col();
        } else if (options_.columns == kScreenColumns) {
            at_row_ = front_.row();
            at_col_ = kScreenColumns;
        } else {
            at_row_ = at_col_ = 0;
        }
    }
    out += "\x1b[?7h";
    return out;
}

std::string Renderer::restore_sequence() const {
    if (!ever_drawn_) return {};
    std::string out;
    if (scroll_region_set_) out += "\x1b[r";  // this also homes the cursor
    out += cursor_position(cursor_row(front_), cursor_col(front_));
    out += "\x1b[0m\x1b[?7h";
    if (cursor_shape_ || !cursor_shape_known_) out += shape_sequence(options_.shapes, std::nullopt);
    out += "\x1b[?25h";
    return out;
}

}  // namespace zelvaronic
