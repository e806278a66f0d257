/*
 * Plays the terminal for a run of the program: a byte string serves as the input, and what the
 * program draws is checked as it comes. Each screen goes through the real renderer into a terminal
 * model, whose cells and cursor are then compared with the screen itself. Keys come from the same
 * bytes, either one by one as redirected input or through the key decoder in reads of random
 * length. Both directions share one object, which keeps the first problem found and how far the
 * run got.
 */
#include "byte_stream_terminal.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "console/cp857.hpp"

namespace zelvaronic::testing {

namespace {

// After the end of input the program asks at most a few times more (the
// fault report's exit prompt); far more means it polls on and on.
constexpr int kAsksAfterEnd = 16;

// One read of a terminal: mostly a few bytes, at times a full buffer.
constexpr unsigned kLongestRead = 512;

// Looked for at the start of a row by note_depth: the footer in row 24, the pass line from row 2
// down.
constexpr std::string_view kResultFooter = " Sonuç uygun değilse"_cp;
constexpr std::string_view kPassLine = "Minimum geçiş sayısı"_cp;

// UTF-8 text of each CP857 byte, indexed by the byte. Built on the first call and kept, since
// check_matches looks up every cell of every frame.
const std::array<std::string, 256>& glyphs() {
    static const std::array<std::string, 256> table = [] {
        std::array<std::string, 256> utf8;
        for (int byte = 0; byte < 256; ++byte) utf8[byte] = utf8_of(kCp857Glyphs[byte]);
        return utf8;
    }();
    return table;
}

// The DECSCUSR number the renderer sets for a visible cursor style.
int shape_number(CursorStyle style) {
    // 4 is a steady underline, 2 a steady block and 0 the terminal's default. A hidden cursor also
    // gives 0, but check_matches compares shapes only while the cursor is visible.
    switch (style) {
        case CursorStyle::Overwrite: return 4;
        case CursorStyle::Insert: return 2;
        default: return 0;
    }
}

std::string hex(unsigned char byte) {
    const char digits[] = "0123456789ABCDEF";
    return std::string("0x") + digits[byte >> 4] + digits[byte & 15];
}

// The length of a well-formed UTF-8 character at bytes[at] that is no C1
// control, 0 if there is none.
std::size_t printable_utf8_length(std::string_view bytes, std::size_t at) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    // 0xC0 and 0xC1 could only start overlong forms, and leads above 0xF4 lie past U+10FFFF, so
    // they count as no character, as does a stray continuation byte.
    const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    if (length == 0 || at + length > bytes.size()) return 0;
    // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. For C5 9F
    // this gives 5, and the loop makes it 0x15F.
    char32_t code = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(bytes[at + i]);
        if ((next & 0xC0) != 0x80) return 0;
        code = (code << 6) | (next & 0x3F);
    }
    // Smallest code that needs each length, indexed by it. E0 80 80 decodes to 0, below 0x800, and
    // is refused as overlong.
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    if (code >= 0x80 && code <= 0x9F) return 0;
    return length;
}

}  // namespace

// Describes the first byte that may not be sent, or returns an empty string when there is none.
std::string stray_byte_in(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        const auto byte = static_cast<unsigned char>(bytes[at]);
        if (byte == 0x1B) {
            // ESC [ parameters intermediates final, whole within one write.
            std::size_t end = at + 1;
            if (end >= bytes.size() || bytes[end] != '[')
                return "ESC not starting a CSI sequence at " + std::to_string(at);
            ++end;
            while (end < bytes.size() && bytes[end] >= 0x30 && bytes[end] <= 0x3F) ++end;
            while (end < bytes.size() && bytes[end] >= 0x20 && bytes[end] <= 0x2F) ++end;
            // Reached the end without a final byte, or met one outside 0x40 to 0x7E. In ESC [ 2 J
            // the parameter 2 is skipped and J ends the sequence.
            if (end >= bytes.size() || bytes[end] < 0x40 || bytes[end] > 0x7E)
                return "CSI sequence cut or malformed at " + std::to_string(at);
            at = end + 1;
        } else if (byte == '\r' || byte == '\n' || byte == '\a') {
            ++at;
        } else if (byte < 0x20 || byte == 0x7F) {
            return "control byte " + hex(byte) + " at " + std::to_string(at);
        } else if (byte < 0x80) {
            ++at;
        } else {
            const std::size_t length = printable_utf8_length(bytes, at);
            if (length == 0) return "malformed or C1 UTF-8 at " + std::to_string(at) + " (" + hex(byte) + ")";
            at += length;
        }
    }
    return {};
}

ByteStreamTerminal::ByteStreamTerminal(std::string bytes, Input input, unsigned seed)
    : bytes_(std::move(bytes)), input_(input), dice_(seed), vt_(kScreenRows, kScreenColumns) {}

void ByteStreamTerminal::fail(std::string what) {
    // Later problems are dropped, as they often follow from the first.
    if (problem_.empty()) problem_ = "frame " + std::to_string(frames_) + ": " + std::move(what);
}

void ByteStreamTerminal::send(std::string_view bytes) {
    // Checked per call, so a sequence split over two sends is a failure even if the model could
    // join it.
    if (const std::string stray = stray_byte_in(bytes); !stray.empty()) fail(stray);
    vt_.feed(bytes);
    if (!vt_.errors.empty()) fail("the terminal model refused " + vt_.errors.front());
}

void ByteStreamTerminal::show(const Screen& screen) {
    ++frames_;
    // The renderer sends only changes from its last frame, so each one must reach the model or
    // later comparisons fail.
    send(renderer_.frame(screen));
    check_matches(screen);
    note_depth(screen);
    shown_ = screen;
}

void ByteStreamTerminal::bell() { send("\a"); }

void ByteStreamTerminal::write_output(std::string_view cp857) { output_ += cp857; }

void ByteStreamTerminal::check_matches(const Screen& screen) {
    if (!problem_.empty()) return;  // one report is enough; later frames follow from it
    for (int row = 1; row <= kScreenRows; ++row)
        for (int col = 1; col <= kScreenColumns; ++col) {
            const Cell& cell = screen.cell(row, col);
            const VtCell& shown = vt_.cell(row, col);
            // Attribute bits 0-3 are the foreground, 4-6 the background and 7 blink: 0x9E is
            // foreground 14 on background 1, blinking.
            if (shown.glyph != glyphs()[cell.character] || shown.fg != (cell.attribute & 15) ||
                shown.bg != ((cell.attribute >> 4) & 7) || shown.blink != ((cell.attribute & 0x80) != 0)) {
                return fail("cell " + std::to_string(row) + "," + std::to_string(col) + " shows \"" + shown.glyph +
                            "\" " + std::to_string(shown.fg) + "/" + std::to_string(shown.bg) + ", the screen has " +
                            hex(cell.character) + " attribute " + hex(cell.attribute));
            }
        }
    // A screen column past the last is compared as the last, where the model's cursor stays.
    if (vt_.row() != screen.row() || vt_.col() != std::min(screen.col(), kScreenColumns))
        return fail("cursor at " + std::to_string(vt_.row()) + "," + std::to_string(vt_.col()) + ", the screen's at " +
                    std::to_string(screen.row()) + "," + std::to_string(screen.col()));
    const bool visible = screen.cursor_style() != CursorStyle::Hidden;
    if (vt_.cursor_visible != visible) return fail(visible ? "cursor hidden" : "cursor shown");
    if (visible && vt_.cursor_shape != shape_number(screen.cursor_style()))
        return fail("cursor shape " + std::to_string(vt_.cursor_shape));
}

void ByteStreamTerminal::note_depth(const Screen& screen) {
    // Both flags stay set once reached, and the pass line counts only from the result screen on.
    if (!reached_result_) reached_result_ = screen.row_text(24).starts_with(kResultFooter);
    if (reached_result_ && !reached_pass_)
        for (int row = 2; row <= kScreenRows && !reached_pass_; ++row)
            reached_pass_ = screen.row_text(row).starts_with(kPassLine);
}

// Each turn of the loop hands out a queued key or changes the state and goes round again, so keys
// already decoded come before the end of input.
std::optional<Key> ByteStreamTerminal::next_key(bool wait) {
    for (;;) {
        if (!keys_.empty()) {
            const Key key = keys_.front();
            keys_.pop_front();
            if (key.kind == Key::Kind::Break || key == Key::character(3)) break_given_ = true;
            return key;
        }
        if (ended_) {
            // The first 16 asks get end of input and the next one throws, which stops a program
            // that would loop forever.
            if (++asks_after_end_ > kAsksAfterEnd)
                throw std::runtime_error("the program kept asking for keys after the end of input");
            return Key::end_of_input();
        }
        // Redirected bytes skip the decoder, one key per byte, so an ESC byte is just a character;
        // a zero byte becomes 254.
        if (input_ == Input::Redirected) {
            if (at_ < bytes_.size()) {
                const auto byte = static_cast<std::uint8_t>(bytes_[at_++]);
                keys_.push_back(Key::character(byte == 0 ? 254 : byte));
            } else {
                ended_ = true;
            }
            continue;
        }
        // Only calls that don't wait use up the quiet polls; a waiting call goes straight to the
        // next read.
        if (!wait && quiet_polls_ > 0) {
            // Nothing more has come yet; an Esc waiting that long is the Esc key.
            --quiet_polls_;
            if (!decoder_.waiting()) return std::nullopt;
            decoder_.expire();
            take_decoded();
            continue;
        }
        if (at_ < bytes_.size()) {
            read_some();
            continue;
        }
        // The terminal hangs up, now or after the Esc pause.
        if (decoder_.waiting() && below(2) == 0) {
            decoder_.expire();
            take_decoded();
            continue;
        }
        // The next turn answers with end of input, and counts as the first ask after it.
        ended_ = true;
    }
}

void ByteStreamTerminal::read_some() {
    const unsigned most = below(8) == 0 ? kLongestRead : 16;
    // The caller has checked that bytes remain, so at least one is read. A read may end inside an
    // escape sequence, which the decoder must hold until the next.
    const std::size_t length = std::min<std::size_t>(1 + below(most), bytes_.size() - at_);
    decoder_.feed(std::string_view(bytes_).substr(at_, length));
    at_ += length;
    if (decoder_.waiting() && below(3) == 0) decoder_.expire();  // the pause passed before the next read
    take_decoded();
    // Now and then an interrupt signal from outside, the break key.
    if (below(2000) == 0) keys_.push_back(Key::ctrl_break());
    // How many polls find nothing before the next read.
    quiet_polls_ = below(3);
}

void ByteStreamTerminal::take_decoded() {
    while (const auto key = decoder_.next()) keys_.push_back(*key);
}

}  // namespace zelvaronic::testing
