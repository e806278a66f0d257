#include "terminal/renderer.hpp"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "console/cp857.hpp"

namespace zelvaronic {

namespace {

// Rows are compared as bytes; a cell must be exactly its two bytes for that.
static_assert(sizeof(Cell) == 2 && sizeof(std::array<Cell, kScreenColumns>) == 2 * kScreenColumns);

// The UTF-8 of a cell's glyph, made at compile time: every glyph of the code
// page lies in the first 64K code points, so three bytes are enough.
struct Glyph {
    char bytes[3];
    std::uint8_t size;
};
static_assert(sizeof(Glyph) == 4);

// One 16-bit comparison rather than two byte comparisons.
bool same(const Cell& a, const Cell& b) { return std::memcmp(&a, &b, sizeof(Cell)) == 0; }

consteval std::array<Glyph, 256> make_glyphs() {
    std::array<Glyph, 256> table{};
    for (int byte = 0; byte < 256; ++byte) {
        const char32_t code = kCp857Glyphs[byte];
        Glyph& glyph = table[byte];
        if (code < 0x80) {
            glyph = {{static_cast<char>(code)}, 1};
        } else if (code < 0x800) {
            glyph = {{static_cast<char>(0xC0 | (code >> 6)), static_cast<char>(0x80 | (code & 0x3F))}, 2};
        } else if (code < 0x10000) {
            glyph = {{static_cast<char>(0xE0 | (code >> 12)), static_cast<char>(0x80 | ((code >> 6) & 0x3F)),
                      static_cast<char>(0x80 | (code & 0x3F))},
                     3};
        } else {
            throw "glyph beyond three UTF-8 bytes";
        }
    }
    return table;
}

// Byte 0 is a blank in the glyph table, so no cell ever reaches the terminal
// as a control byte.
constexpr std::array<Glyph, 256> kGlyphs = make_glyphs();

void append_glyph(std::string& out, std::uint8_t character) {
    const Glyph& glyph = kGlyphs[character];
    out.append(glyph.bytes, glyph.size);
}

int digit_count(int n) {
    int count = 1;
    for (; n >= 10; n /= 10) ++count;
    return count;
}

void append_number(std::string& out, int n) {
    char digits[12];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n > 0);
    while (count > 0) out += digits[--count];
}

// CSI n final, the n left out when it is 1 (the default).
void append_csi(std::string& out, int n, char final_byte) {
    out += "\x1b[";
    if (n != 1) append_number(out, n);
    out += final_byte;
}

int csi_size(int n) { return n == 1 ? 3 : 3 + digit_count(n); }

// CUP, leaving out what is 1.
int position_size(int row, int col) {
    if (col == 1) return row == 1 ? 3 : 3 + digit_count(row);
    return 4 + digit_count(row) + digit_count(col);
}

void append_position(std::string& out, int row, int col) {
    out += "\x1b[";
    if (row != 1 || col != 1) append_number(out, row);
    if (col != 1) {
        out += ';';
        append_number(out, col);
    }
    out += 'H';
}

// Along the row: a carriage return to column 1, else the shorter of a
// relative step (CUF / CUB) and an absolute column (CHA).
int column_move_size(int from, int to) {
    if (from == to) return 0;
    if (to == 1) return 1;
    return std::min(csi_size(std::abs(to - from)), csi_size(to));
}

void append_column_move(std::string& out, int from, int to) {
    if (from == to) return;
    if (to == 1) {
        out += '\r';
    } else if (csi_size(std::abs(to - from)) <= csi_size(to)) {
        append_csi(out, std::abs(to - from), to > from ? 'C' : 'D');
    } else {
        append_csi(out, to, 'G');
    }
}

bool rows_equal(const CellGrid& a, const CellGrid& b, int row, int columns) {
    return std::memcmp(a[row - 1].data(), b[row - 1].data(), sizeof(Cell) * columns) == 0;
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

int Renderer::drawn_rows() const { return std::min(kScreenRows, options_.rows); }
int Renderer::drawn_columns() const { return std::min(kScreenColumns, options_.columns); }

// The shortest of an absolute position, relative steps and a line break.
// Every move stays inside rows 1-25, which is inside the scroll region, so
// the steps up and down are never stopped by a margin, and a line feed above
// the bottom row scrolls nothing.
void Renderer::move_to(std::string& out, Wire& wire, int row, int col) const {
    if (row == wire.row && col == wire.col && !wire.wrap_pending) return;
    const bool known = wire.row > 0 && wire.col > 0 && !wire.wrap_pending;
    const int absolute = position_size(row, col);
    const int relative = (row == wire.row ? 0 : csi_size(std::abs(row - wire.row))) + column_move_size(wire.col, col);
    const bool line_break = known && row == wire.row + 1 && wire.row < drawn_rows();
    const int by_line_break = line_break ? 2 + column_move_size(1, col) : absolute + 1;
    if (known && by_line_break <= relative && by_line_break < absolute) {
        out += "\r\n";
        append_column_move(out, 1, col);
    } else if (known && relative < absolute) {
        if (row != wire.row) append_csi(out, std::abs(row - wire.row), row > wire.row ? 'B' : 'A');
        append_column_move(out, wire.col, col);
    } else {
        append_position(out, row, col);
    }
    wire.row = row;
    wire.col = col;
    wire.wrap_pending = false;
}

void Renderer::set_colours(std::string& out, Wire& wire, std::uint8_t attribute) const {
    if (wire.colours == attribute) return;
    out += colour_change(wire.colours, attribute, options_.depth);
    wire.colours = attribute;
}

// Every changed or stale cell, row by row. Between two changed cells on a row
// the unchanged ones are written again when that is shorter than a move and
// needs no colour change. The glyphs of a row gather in a buffer first: most
// of a frame is runs of them.
Renderer::Drawing Renderer::draw_cells(const Screen& screen, const CellGrid& shown, const RowFlags& stale,
                                       Drawing drawing) const {
    const int rows = drawn_rows();
    const int columns = drawn_columns();
    const CellGrid& cells = screen.cells();
    Wire& wire = drawing.wire;
    std::string& out = drawing.bytes;
    // A whole glyph entry is copied, its size byte too, which the next glyph
    // overwrites: one four-byte copy per cell.
    char run[kScreenColumns * sizeof(Glyph::bytes) + 1];
    std::size_t run_size = 0;
    const auto put = [&](std::uint8_t character) {
        const Glyph& glyph = kGlyphs[character];
        std::memcpy(run + run_size, &glyph, sizeof glyph);
        run_size += glyph.size;
    };
    const auto flush = [&] {
        out.append(run, run_size);
        run_size = 0;
    };
    for (int row = 1; row <= rows; ++row) {
        const bool all = stale[row - 1];
        if (!all && rows_equal(cells, shown, row, columns)) continue;
        const auto& want = cells[row - 1];
        const auto& have = shown[row - 1];
        for (int col = 1; col <= columns; ++col) {
            const Cell& cell = want[col - 1];
            if (!all && same(cell, have[col - 1])) continue;
            if (wire.row == row && wire.col > 0 && wire.col < col && wire.colours) {
                const int limit = wire.wrap_pending ? position_size(row, col) : column_move_size(wire.col, col);
                int size = 0;
                for (int at = wire.col; at < col && size <= limit; ++at)
                    size = want[at - 1].attribute == *wire.colours ? size + kGlyphs[want[at - 1].character].size
                                                                   : limit + 1;
                if (size <= limit) {
                    for (int at = wire.col; at < col; ++at) put(want[at - 1].character);
                    wire.col = col;
                    wire.wrap_pending = false;
                }
            }
            if (row != wire.row || col != wire.col) {
                flush();
                drawing.moved = true;
                move_to(out, wire, row, col);
            }
            if (wire.colours != cell.attribute) {
                flush();
                set_colours(out, wire, cell.attribute);
            }
            // Autowrap stays on, so that a full row runs on into the next, but
            // not for the bottom-right cell, which would scroll the terminal.
            const bool bottom_right = row == rows && col == options_.columns;
            if (bottom_right) {
                flush();
                out += "\x1b[?7l";
                drawing.autowrap_off = true;
            }
            // This cell and the changed ones right after it in the same colours.
            int end = col;
            const int run_end = row == rows ? std::min(columns, options_.columns - 1) : columns;
            if (all) {
                while (end < run_end && want[end].attribute == cell.attribute) ++end;
            } else {
                while (end < run_end && !same(want[end], have[end]) && want[end].attribute == cell.attribute) ++end;
            }
            for (int at = col; at <= end; ++at) put(want[at - 1].character);
            col = end;
            wire.wrap_pending = false;
            if (col < options_.columns) {
                wire.col = col + 1;
            } else if (row < rows) {
                wire.row = row + 1;
                wire.col = 1;
                wire.wrap_pending = true;
            } else {
                wire.row = wire.col = 0;  // the cursor stays put, or does not
            }
        }
        flush();
    }
    return drawing;
}

// The frame when the terminal first moves rows top+lines..bottom up to top:
// a delete of `lines` lines at the top (which moves everything up to row 25),
// and an insert of as many lines below `bottom` when the rows under it must
// stay. The rows this leaves blank are drawn in full: a terminal blanks them
// in colours of its own choosing.
std::optional<Renderer::Drawing> Renderer::draw_scrolled(const Screen& screen, int top, int bottom,
                                                         int lines) const {
    if (lines < 1 || top < 1 || bottom > kScreenRows || bottom - top < lines) return std::nullopt;
    // Only where the terminal holds all 25 rows inside its scroll region.
    if (options_.rows < kScreenRows || options_.columns < kScreenColumns) return std::nullopt;
    const CellGrid& front = front_.cells();
    CellGrid shifted = front;
    for (int row = top; row <= bottom - lines; ++row) shifted[row - 1] = front[row - 1 + lines];
    RowFlags stale{};
    for (int row = bottom - lines + 1; row <= bottom; ++row) stale[row - 1] = true;

    Drawing drawing;
    drawing.wire = wire_;
    drawing.moved = true;
    move_to(drawing.bytes, drawing.wire, top, 1);
    append_csi(drawing.bytes, lines, 'M');
    if (bottom < kScreenRows) {
        move_to(drawing.bytes, drawing.wire, bottom - lines + 1, 1);
        append_csi(drawing.bytes, lines, 'L');
    }
    return draw_cells(screen, shifted, stale, std::move(drawing));
}

void Renderer::put_cursor(std::string& out, const Screen& screen) {
    move_to(out, wire_, cursor_row(screen), cursor_col(screen));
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
        wire_ = Wire{};
        // On a taller terminal a line break on row 25 must scroll just the
        // 25 rows, as it does in the model.
        if (options_.rows > kScreenRows) {
            out += "\x1b[1;25r";
            scroll_region_set_ = true;
        } else if (scroll_region_set_) {
            out += "\x1b[r";
            scroll_region_set_ = false;
        }
        // Full rows run on into the next ones by the terminal's own wrap.
        out += "\x1b[?7h";
    }
    RowFlags stale;
    stale.fill(full);
    Drawing best = draw_cells(screen, front_.cells(), stale, Drawing{{}, wire_});
    // The model counts its scrolls, which tells how far rows may have moved;
    // the terminal moves them itself when that makes the frame shorter.
    if (!full && !best.bytes.empty() && screen.scroll_count() > front_.scroll_count()) {
        const long scrolls = screen.scroll_count() - front_.scroll_count();
        const std::pair<int, int> regions[] = {
            {screen.view_top(), screen.view_bottom()}, {screen.view_top(), kScreenRows}, {1, kScreenRows}};
        for (const auto& [top, bottom] : regions) {
            const int lines = static_cast<int>(std::min<long>(scrolls, bottom - top));
            std::optional<Drawing> scrolled = draw_scrolled(screen, top, bottom, lines);
            if (scrolled && scrolled->bytes.size() < best.bytes.size()) best = std::move(*scrolled);
        }
    }
    // Hidden while drawing so it does not jump about the screen; a run of
    // cells from where it stands is just typing.
    if (best.moved && cursor_visible_) {
        out += "\x1b[?25l";
        cursor_visible_ = false;
    }
    out += best.bytes;
    wire_ = best.wire;
    put_cursor(out, screen);
    if (best.autowrap_off) out += "\x1b[?7h";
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
        for (const char byte : cp857) {
            if (byte == '\r' || byte == '\n')
                out += byte;
            else
                append_glyph(out, static_cast<std::uint8_t>(byte));
        }
        return out;
    }
    // Autowrap stays off: the wrap after column 80 is made here explicitly, so
    // every terminal ends up where the model does.
    out += "\x1b[?7l";
    move_to(out, wire_, cursor_row(front_), cursor_col(front_));
    set_colours(out, wire_, front_.attribute());
    for (const char byte : cp857) {
        if (byte == '\r' || byte == '\n') {
            out += byte;
        } else {
            if (front_.col() == kPendingWrapColumn) out += "\r\n";
            append_glyph(out, static_cast<std::uint8_t>(byte));
        }
        front_.write_plain(std::string_view(&byte, 1));
        if (front_.col() <= kScreenColumns) {
            wire_.row = front_.row();
            wire_.col = front_.col();
        } else if (options_.columns == kScreenColumns) {
            wire_.row = front_.row();
            wire_.col = kScreenColumns;
        } else {
            wire_.row = wire_.col = 0;
        }
    }
    out += "\x1b[?7h";
    return out;
}

std::string Renderer::restore_sequence() const {
    if (!ever_drawn_) return {};
    std::string out;
    if (scroll_region_set_) out += "\x1b[r";  // this also homes the cursor
    append_position(out, cursor_row(front_), cursor_col(front_));
    out += "\x1b[0m\x1b[?7h";
    if (cursor_shape_ || !cursor_shape_known_) out += shape_sequence(options_.shapes, std::nullopt);
    out += "\x1b[?25h";
    return out;
}

}  // namespace zelvaronic
