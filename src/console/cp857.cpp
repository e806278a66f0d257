/*
 * Run-time conversion between code page 857 and UTF-8, built on the header's glyph table and
 * decoder.
 */
#include "console/cp857.hpp"

namespace zelvaronic {

// The lead byte's high bits give the sequence length: 0x11F becomes 0xC4 0x9F.
std::string utf8_of(char32_t code) {
    std::string out;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

std::string utf8_to_cp857(std::string_view utf8) {
    std::string out;
    // decode_utf8 moves `at` on by at least one byte, even on malformed input, whose U+FFFD ends
    // up as '?'.
    for (std::size_t at = 0; at < utf8.size();) {
        const int byte = cp857_byte_of(decode_utf8(utf8, at));
        out += static_cast<char>(byte < 0 ? '?' : byte);
    }
    return out;
}

std::string cp857_to_utf8(std::string_view cp857) {
    std::string out;
    // Unsigned, because bytes from 0x80 up would index negatively where char is signed.
    for (const char byte : cp857) out += utf8_of(kCp857Glyphs[static_cast<unsigned char>(byte)]);
    return out;
}

}  // namespace zelvaronic
