#pragma once
// Code page 857, the character set of every text the program shows.
//
// The program's texts are written as readable UTF-8 literals in the source and
// turned into code page 857 bytes at compile time with the _cp suffix:
//     screen.put_text("Soğuk su"_cp, Separator::EndOfLine);
// A literal holding a character the code page cannot show does not compile.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace zelvaronic {

// The glyph of every byte as a Unicode code point. Bytes 1-31 and 127 carry the
// PC glyphs (typed control characters are shown with them); byte 0xE0 is shown
// as alpha, the symbol the film-coefficient labels use it for.
inline constexpr std::array<char32_t, 256> kCp857Glyphs = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  // 00
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,  // 08
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  // 10
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,  // 18
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027,  // 20
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,  // 28
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,  // 30
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,  // 38
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,  // 40
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,  // 48
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057,  // 50
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,  // 58
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,  // 60
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,  // 68
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,  // 70
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302,  // 78
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x0131, 0x00C4, 0x00C5,  // 88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
    0x0130, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x015E, 0x015F,  // 98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x011E, 0x011F,  // A0
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0,  // B0
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,  // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,  // C8
    0x00BA, 0x00AA, 0x00CA, 0x00CB, 0x00C8, 0x20AC, 0x00CD, 0x00CE,  // D0
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,  // D8
    0x03B1, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x003F,  // E0
    0x00D7, 0x00DA, 0x00DB, 0x00D9, 0x00EC, 0x00FF, 0x00AF, 0x00B4,  // E8
    0x2010, 0x00B1, 0x003F, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,  // F0
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,  // F8
};

// The code page byte of a Unicode code point, or -1 when the code page has none.
// Printable positions are searched before the control glyphs, so '?' is 0x3F.
constexpr int cp857_byte_of(char32_t code_point) {
    for (int byte = 32; byte < 256; ++byte)
        if (kCp857Glyphs[byte] == code_point) return byte;
    for (int byte = 1; byte < 32; ++byte)
        if (kCp857Glyphs[byte] == code_point) return byte;
    return -1;
}

// Decodes one UTF-8 sequence starting at text[at]; returns its code point and
// advances `at`. Malformed input yields U+FFFD and moves on by one byte.
constexpr char32_t decode_utf8(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || at + extra >= text.size()) {
        ++at;
        return 0xFFFD;
    }
    char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            ++at;
            return 0xFFFD;
        }
        code = (code << 6) | (next & 0x3F);
    }
    at += extra + 1;
    return code;
}

// UTF-8 text as code page 857 bytes; characters the code page lacks become '?'.
std::string utf8_to_cp857(std::string_view utf8);

// Code page 857 bytes as UTF-8, each byte by its glyph.
std::string cp857_to_utf8(std::string_view cp857);

// The UTF-8 form of one code point.
std::string utf8_of(char32_t code_point);

namespace detail {

template <std::size_t N>
struct Utf8Literal {
    char bytes[N]{};
    consteval Utf8Literal(const char (&text)[N]) {
        for (std::size_t i = 0; i < N; ++i) bytes[i] = text[i];
    }
    constexpr std::string_view view() const { return {bytes, N - 1}; }
};

consteval std::size_t code_point_count(std::string_view utf8) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < utf8.size(); ++count) decode_utf8(utf8, at);
    return count;
}

template <Utf8Literal Text>
consteval auto encode_cp857() {
    std::array<char, code_point_count(Text.view())> out{};
    std::size_t at = 0;
    for (auto& byte : out) {
        const int code = cp857_byte_of(decode_utf8(Text.view(), at));
        if (code < 0) throw "character not in code page 857";
        byte = static_cast<char>(code);
    }
    return out;
}

template <Utf8Literal Text>
inline constexpr auto kEncoded = encode_cp857<Text>();

}  // namespace detail

inline namespace literals {
template <detail::Utf8Literal Text>
constexpr std::string_view operator""_cp() {
    return {detail::kEncoded<Text>.data(), detail::kEncoded<Text>.size()};
}
}  // namespace literals

}  // namespace zelvaronic
