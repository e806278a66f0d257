#include "vt/renderer.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "console/cp857.hpp"
#include "vt/escape_sequences.hpp"

namespace zelvaronic {

namespace {

using namespace escape;

// Rows are compared as bytes; a cell must be exactly its two bytes for that.
static_assert(sizeof(Cell) == 2 && sizeof(std::array<Cell, kScreenColumns>) == 2 * kScreenColumns);

// The UTF-8 of a cell's glyph, made at compile time: every glyph of the code
// page lies in the first 64K code points, so three bytes are enough.
struct Glyph {
    char bytes[3];
    std::uint8_t size;
};
static_assert(sizeof(Glyph) == 4);

// The Screen's blank: a space in its initial colours, light grey on black.
// Frames erase only in these colours. A terminal erases in the current
// background (tmux with its own default foreground, which a blank does not
// show), so what it erases shows these blanks, and a test harness can take
// erased cells for them.
constexpr Cell kBlank{' ', 0x07};

consteval CellGrid make_blank_grid() {
    CellGrid grid{};
    for (auto& row : grid) row.fill(kBlank);
    return grid;
}
constexpr CellGrid kBlankGrid = make_blank_grid();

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

int digit_count(int n) {
    if (n < 10) return 1;
    if (n < 100) return 2;
    int count = 3;
    for (n /= 1000; n > 0; n /= 10) ++count;
    return count;
}

// The decimal digits of n written at `to`; how many there are.
int put_number(char* to, int n) {
    const int count = digit_count(n);
    for (int at = count - 1; at >= 0; --at, n /= 10) to[at] = static_cast<char>('0' + n % 10);
    return count;
}

// The sequences are made in a small buffer and appended in one go.
constexpr std::size_t kSequenceRoom = 32;

// CSI n final, the n left out when it is 1 (the default).
void append_csi(std::string& out, int n, char final_byte) {
    char bytes[kSequenceRoom];
    kCsi.copy(bytes, kCsi.size());
    int size = static_cast<int>(kCsi.size());
    if (n != 1) size += put_number(bytes + size, n);
    bytes[size++] = final_byte;
    out.append(bytes, static_cast<std::size_t>(size));
}

int csi_size(int n) { return n == 1 ? 3 : 3 + digit_count(n); }

// CUP, leaving out what is 1.
int position_size(int row, int col) {
    if (col == 1) return row == 1 ? 3 : 3 + digit_count(row);
    return 4 + digit_count(row) + digit_count(col);
}

void append_position(std::string& out, int row, int col) {
    char bytes[kSequenceRoom];
    kCsi.copy(bytes, kCsi.size());
    int size = static_cast<int>(kCsi.size());
    if (row != 1 || col != 1) size += put_number(bytes + size, row);
    if (col != 1) {
        bytes[size++] = ';';
        size += put_number(bytes + size, col);
    }
    bytes[size++] = kCursorToPosition;
    out.append(bytes, static_cast<std::size_t>(size));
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
        out += kCarriageReturn;
    } else if (csi_size(std::abs(to - from)) <= csi_size(to)) {
        append_csi(out, std::abs(to - from), to > from ? kCursorForward : kCursorBack);
    } else {
        append_csi(out, to, kCursorToColumn);
    }
}

// A cell as one 16-bit number: one comparison rather than two.
std::uint16_t bits(const Cell& cell) {
    std::uint16_t value;
    std::memcpy(&value, &cell, sizeof value);
    return value;
}

bool same(const Cell& a, const Cell& b) { return bits(a) == bits(b); }

// Four cells as one 64-bit number.
std::uint64_t four_cells(const Cell* cells) {
    std::uint64_t value;
    std::memcpy(&value, cells, sizeof value);
    return value;
}

// The first index from `at` below `end` where two rows differ, else `end`;
// four cells at a time.
int first_difference(const Cell* a, const Cell* b, int at, int end) {
    for (; at + 4 <= end; at += 4) {
        const std::uint64_t differ = four_cells(a + at) ^ four_cells(b + at);
        if (differ != 0) {
            const int bit =
                std::endian::native == std::endian::little ? std::countr_zero(differ) : std::countl_zero(differ);
            return at + bit / 16;
        }
    }
    while (at < end && same(a[at], b[at])) ++at;
    return at;
}

// One past the last index below `end` where two rows differ; 0 when none does.
int difference_end(const Cell* a, const Cell* b, int end) {
    while (end >= 4 && four_cells(a + end - 4) == four_cells(b + end - 4)) end -= 4;
    while (end > 0 && same(a[end - 1], b[end - 1])) --end;
    return end;
}

// Where the closing run of blanks of a row's first `end` cells begins; `end`
// when they do not end in a blank.
int blank_tail(const Cell* row, int end) {
    const std::uint64_t blanks = four_cells(kBlankGrid[0].data());
    while (end >= 4 && four_cells(row + end - 4) == blanks) end -= 4;
    while (end > 0 && same(row[end - 1], kBlank)) --end;
    return end;
}

// The changed blanks at the end of a row that make erasing them worth it: the
// erase is three bytes, each blank drawn at least one.
constexpr int kErasedBlanksWorthIt = 4;

bool rows_equal(const CellGrid& a, const CellGrid& b, int row, int columns) {
    return std::memcmp(a[row - 1].data(), b[row - 1].data(), sizeof(Cell) * columns) == 0;
}

// Where the changed blanks at the end of a row start to be erased rather than
// drawn: when there are enough of them, or when all rows below are blank too
// and some of them changed (then the erase takes those rows as well). `first`
// and `stop` bound the row's changed cells; `blank_from` keeps the first of
// the all-blank rows at the bottom once looked for (0 before).
struct Erase {
    int at;      // the row's first cell erased; `stop` for none
    bool below;  // the rows below too
};

Erase plan_erase(const CellGrid& cells, const CellGrid& shown, int row, int rows, int columns, int first, int stop,
                 int& blank_from) {
    const Cell* want = cells[row - 1].data();
    const Cell* have = shown[row - 1].data();
    if (!same(want[stop - 1], kBlank)) return {stop, false};  // the last change is no blank
    const int tail = blank_tail(want, columns);
    if (tail >= stop) return {stop, false};
    const int erasable = first_difference(want, have, std::max(first, tail), stop);
    int changed = 1;
    for (int next = first_difference(want, have, erasable + 1, stop); next < stop && changed < kErasedBlanksWorthIt;
         next = first_difference(want, have, next + 1, stop))
        ++changed;
    if (blank_from == 0) {
        blank_from = rows + 1;
        while (blank_from > 1 && rows_equal(cells, kBlankGrid, blank_from - 1, columns)) --blank_from;
    }
    const bool blank_below = blank_from <= row + 1;
    bool changed_below = false;
    for (int below = row + 1; blank_below && below <= rows && !changed_below; ++below)
        changed_below = !rows_equal(cells, shown, below, columns);
    if (changed >= kErasedBlanksWorthIt || changed_below) return {erasable, blank_below};
    return {stop, false};
}

// A whole glyph entry is copied, its size byte too, which the next glyph
// overwrites: one four-byte copy per cell.
void put_glyph(char* run, std::size_t& size, std::uint8_t character) {
    const Glyph& glyph = kGlyphs[character];
    std::memcpy(run + size, &glyph, sizeof glyph);
    size += glyph.size;
}

// The glyphs of `count` cells, gathered first and appended in one go.
void append_glyphs(std::string& out, const Cell* cells, int count) {
    char run[kScreenColumns * sizeof(Glyph::bytes) + 1];
    std::size_t size = 0;
    for (int i = 0; i < count; ++i) put_glyph(run, size, cells[i].character);
    out.append(run, size);
}

// Appends the glyphs of the run of cells from `at` (below `limit`) in the
// colours of the first: the changed ones, and the unchanged ones between them
// where writing them again is no longer than any move (3 bytes; the caller
// weighs longer gaps). Returns the run's end.
int append_run(std::string& out, const Cell* want, const Cell* have, int at, int limit) {
    const std::uint8_t attribute = want[at].attribute;
    char run[kScreenColumns * sizeof(Glyph::bytes) + 1];
    std::size_t size = 0;
    int end = at;
    for (;;) {
        do put_glyph(run, size, want[end++].character);
        while (end < limit && want[end].attribute == attribute && !same(want[end], have[end]));
        int next = end;
        int gap_bytes = 0;
        while (next < limit && gap_bytes <= 3 && want[next].attribute == attribute && same(want[next], have[next]))
            gap_bytes += kGlyphs[want[next++].character].size;
        if (next == end || next == limit || gap_bytes > 3 || same(want[next], have[next])) break;
        // The cell at `next` is changed: the gap is written again.
        for (; end < next; ++end) put_glyph(run, size, want[end].character);
        if (want[next].attribute != attribute) break;
    }
    out.append(run, size);
    return end;
}

std::string_view shape_sequence(CursorShapes shapes, std::optional<CursorStyle> style) {
    const bool linux_console = shapes == CursorShapes::LinuxConsole;
    if (style == CursorStyle::Overwrite) return linux_console ? kLinuxCursorUnderline : kCursorUnderline;
    if (style == CursorStyle::Insert) return linux_console ? kLinuxCursorHalf : kCursorBlock;
    return linux_console ? kLinuxCursorOwnShape : kCursorOwnShape;
}

}  // namespace

Renderer::Renderer(RenderOptions options) : options_(options) {}

void Renderer::resize(int rows, int columns) {
    options_.rows = rows;
    options_.columns = columns;
    drawn_ = false;
}

int Renderer::cursor_row(const Front& front) const { return std::min(front.row, options_.rows); }

int Renderer::cursor_col(const Front& front) const { return std::min({front.col, kScreenColumns, options_.columns}); }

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
        out += kLineBreak;
        append_column_move(out, 1, col);
    } else if (known && relative < absolute) {
        if (row != wire.row) append_csi(out, std::abs(row - wire.row), row > wire.row ? kCursorDown : kCursorUp);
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
    append_colour_change(out, wire.colours, attribute, options_.depth);
    wire.colours = attribute;
}

// Puts the cursor on the cell at row, col: by writing again the unchanged
// cells before it on the row when that is no longer than a move and needs no
// colour change, else by the shortest move (then true). A character to print
// may start from the pending wrap at the end of the row before; anything
// else may not.
bool Renderer::reach(std::string& out, Wire& wire, const Cell* want, int row, int col, bool to_print) const {
    if (row == wire.row && col == wire.col && (to_print || !wire.wrap_pending)) return false;
    if (row == wire.row && wire.col > 0 && wire.col < col && wire.colours) {
        const int limit = wire.wrap_pending ? position_size(row, col) : column_move_size(wire.col, col);
        int size = 0;
        for (int at = wire.col; at < col && size <= limit; ++at)
            size = want[at - 1].attribute == *wire.colours ? size + kGlyphs[want[at - 1].character].size : limit + 1;
        if (size <= limit) {
            append_glyphs(out, want + wire.col - 1, col - wire.col);
            wire.col = col;
            wire.wrap_pending = false;
            return false;
        }
    }
    move_to(out, wire, row, col);
    return true;
}

// Every cell that differs from what the terminal shows (`shown`), row by row,
// in runs of changed cells in the same colours. Changed blanks at the end of
// a row are erased when there are enough of them, and with them the rest of
// the screen when all of it is blank.
Renderer::Drawing Renderer::draw_cells(const CellGrid& cells, const CellGrid& shown, Drawing drawing) const {
    const int rows = drawn_rows();
    const int columns = drawn_columns();
    Wire& wire = drawing.wire;
    std::string& out = drawing.bytes;
    out.reserve(out.size() + 2048);
    int blank_from = 0;  // the rows from here down are all blank; 0 until looked for
    for (int row = 1; row <= rows; ++row) {
        if (rows_equal(cells, shown, row, columns)) continue;
        const Cell* want = cells[row - 1].data();
        const Cell* have = shown[row - 1].data();
        // Indexes from 0 here; the wire counts columns from 1.
        int at = first_difference(want, have, 0, columns);
        const int stop = difference_end(want, have, columns);

        const Erase erase = plan_erase(cells, shown, row, rows, columns, at, stop, blank_from);

        // Autowrap stays on, so that a full row runs on into the next, but
        // not for the bottom-right cell, which would scroll the terminal: it
        // is drawn alone, with autowrap off.
        const int run_limit = std::min(erase.at, row == rows ? std::min(columns, options_.columns - 1) : columns);
        while (at < erase.at) {
            const int col = at + 1;
            drawing.moved |= reach(out, wire, want, row, col, true);
            set_colours(out, wire, want[at].attribute);
            if (row == rows && col == options_.columns) {
                out += kAutowrapOff;
                drawing.autowrap_off = true;
            }
            const int end = append_run(out, want, have, at, run_limit);
            wire.wrap_pending = false;
            if (end < options_.columns) {
                wire.col = end + 1;
            } else if (row < rows) {
                wire.row = row + 1;
                wire.col = 1;
                wire.wrap_pending = true;
            } else {
                wire.row = wire.col = 0;  // the cursor stays put, or does not
            }
            at = first_difference(want, have, end, erase.at);
        }

        if (erase.at < stop) {
            drawing.moved |= reach(out, wire, want, row, erase.at + 1, false);
            set_colours(out, wire, kBlank.attribute);
            out += erase.below ? kEraseBelow : kEraseRowEnd;
            if (erase.below) break;
        }
    }
    return drawing;
}

// The frame when the terminal first moves rows top+lines..bottom up to top:
// a delete of `lines` lines at the top (which moves everything up to row 25),
// and an insert of as many lines below `bottom` when the rows under it must
// stay. The rows this leaves are erased, in the blank's colours.
std::optional<Renderer::Drawing> Renderer::draw_scrolled(const CellGrid& cells, int top, int bottom, int lines) const {
    if (lines < 1 || top < 1 || bottom > kScreenRows || bottom - top < lines) return std::nullopt;
    // Only where the terminal holds all 25 rows inside its scroll region.
    if (options_.rows < kScreenRows || options_.columns < kScreenColumns) return std::nullopt;
    const CellGrid& front = this->front().cells;
    CellGrid shifted = front;
    for (int row = top; row <= bottom - lines; ++row) shifted[row - 1] = front[row - 1 + lines];
    for (int row = bottom - lines + 1; row <= bottom; ++row) shifted[row - 1] = kBlankGrid[row - 1];

    Drawing drawing;
    drawing.wire = wire_;
    drawing.moved = true;
    set_colours(drawing.bytes, drawing.wire, kBlank.attribute);
    move_to(drawing.bytes, drawing.wire, top, 1);
    append_csi(drawing.bytes, lines, kDeleteLines);
    if (bottom < kScreenRows) {
        move_to(drawing.bytes, drawing.wire, bottom - lines + 1, 1);
        append_csi(drawing.bytes, lines, kInsertLines);
    }
    return draw_cells(cells, shifted, std::move(drawing));
}

void Renderer::put_cursor(std::string& out, const Front& wanted) {
    const int row = cursor_row(wanted);
    reach(out, wire_, wanted.cells[row - 1].data(), row, cursor_col(wanted), false);
    const CursorStyle style = wanted.cursor;
    if (style == CursorStyle::Hidden) {
        if (cursor_visible_) out += kHideCursor;
        cursor_visible_ = false;
        return;
    }
    const std::optional<CursorStyle> shape =
        style == CursorStyle::Restored ? std::nullopt : std::optional<CursorStyle>(style);
    if (!cursor_shape_known_ || shape != cursor_shape_) out += shape_sequence(options_.shapes, shape);
    cursor_shape_ = shape;
    cursor_shape_known_ = true;
    if (!cursor_visible_) out += kShowCursor;
    cursor_visible_ = true;
}

void Renderer::want(const Screen& screen) {
    Front& wanted = coming();
    wanted.cells = screen.cells();
    wanted.row = screen.row();
    wanted.col = screen.col();
    wanted.cursor = screen.cursor_style();
    wanted.scroll_count = screen.scroll_count();
    wanted_new_ = true;
    wanted_view_top_ = screen.view_top();
    wanted_view_bottom_ = screen.view_bottom();
    wanted_given_ = true;
}

void Renderer::frame(std::string& out) {
    if (wanted_given_) draw(out);
}

std::string Renderer::frame(const Screen& screen) {
    want(screen);
    std::string out;
    frame(out);
    return out;
}

// The view rows tell which regions the model may have scrolled.
void Renderer::draw(std::string& out) {
    const Front& wanted = wanted_new_ ? coming() : front();
    const bool full = !drawn_;
    if (full) {
        wire_ = Wire{};
        // On a taller terminal a line break on row 25 must scroll just the
        // 25 rows, as it does in the model.
        if (options_.rows > kScreenRows) {
            out += kScrollRegionOfTheScreen;
            scroll_region_set_ = true;
        } else if (scroll_region_set_) {
            out += kScrollRegionWhole;
            scroll_region_set_ = false;
        }
        // Full rows run on into the next ones by the terminal's own wrap.
        out += kAutowrapOn;
    }
    Drawing start{std::move(cells_bytes_), wire_};
    start.bytes.clear();
    if (full) {
        // Terminals erase in the current background: the screen is then all
        // blanks, and only what is not blank is drawn.
        set_colours(start.bytes, start.wire, kBlank.attribute);
        start.bytes += kEraseScreen;
    }
    Drawing best = draw_cells(wanted.cells, full ? kBlankGrid : front().cells, std::move(start));
    // The model counts its scrolls, which tells how far rows may have moved;
    // the terminal moves them itself when that makes the frame shorter.
    if (!full && !best.bytes.empty() && wanted.scroll_count > front().scroll_count) {
        const long scrolls = wanted.scroll_count - front().scroll_count;
        const int view_top = wanted_view_top_;
        const std::pair<int, int> regions[] = {
            {view_top, wanted_view_bottom_}, {view_top, kScreenRows}, {1, kScreenRows}};
        for (const auto& [top, bottom] : regions) {
            const int lines = static_cast<int>(std::min<long>(scrolls, bottom - top));
            std::optional<Drawing> scrolled = draw_scrolled(wanted.cells, top, bottom, lines);
            if (scrolled && scrolled->bytes.size() < best.bytes.size()) best = std::move(*scrolled);
        }
    }
    // Hidden while drawing so it does not jump about the screen; a run of
    // cells from where it stands is just typing.
    const bool hide = best.moved && cursor_visible_;
    if (hide) cursor_visible_ = false;
    if (hide) out += kHideCursor;
    out += best.bytes;
    wire_ = best.wire;
    put_cursor(out, wanted);
    if (best.autowrap_off) out += kAutowrapOn;
    cells_bytes_ = std::move(best.bytes);  // its room for the next frame
    if (wanted_new_) front_at_ = 1 - front_at_;
    wanted_new_ = false;
    drawn_ = ever_drawn_ = true;
}

std::string Renderer::redraw() {
    if (!ever_drawn_) return {};
    drawn_ = false;
    // After a stop the restore has shown the cursor in the terminal's own
    // shape; assume nothing about either.
    cursor_visible_ = true;
    cursor_shape_known_ = false;
    std::string out;
    draw(out);
    return out;
}

std::string Renderer::restore_sequence() const {
    std::string out;
    append_restore_sequence(out);
    return out;
}

void Renderer::append_restore_sequence(std::string& out) const {
    if (!ever_drawn_) return;
    if (scroll_region_set_) out += kScrollRegionWhole;  // this also homes the cursor
    append_position(out, cursor_row(front()), cursor_col(front()));
    out += kResetColours;
    out += kAutowrapOn;
    if (cursor_shape_ || !cursor_shape_known_) out += shape_sequence(options_.shapes, std::nullopt);
    out += kShowCursor;
}

}  // namespace zelvaronic
