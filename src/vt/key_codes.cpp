/*
 * Translates keys as a terminal sends them into PC keyboard scan codes. For a named key, the final
 * letter or the tilde number of its escape sequence gives the NamedKey, the sequence's parameter
 * gives the modifiers, and scan_code_of() joins the two into a code. A character typed with Alt
 * takes a separate path, straight from its byte to a code. All of it is lookup in constant tables
 * with no state kept between calls, and an unknown letter, number or byte comes back as an empty
 * optional.
 */
#include "vt/key_codes.hpp"

#include <array>
#include <string_view>

namespace zelvaronic {

namespace {

// One row per key; the order of the members is the order of the columns in the table below.
struct ScanCodes {
    std::uint8_t plain, shift, ctrl, alt;
};

// Indexed by NamedKey. Shifted cursor keys give the plain codes on the PC.
// clang-format off
constexpr std::array<ScanCodes, 22> kScanCodes = {{
    {72, 72, 141, 152},   // Up
    {80, 80, 145, 160},   // Down
    {75, 75, 115, 155},   // Left
    {77, 77, 116, 157},   // Right
    {71, 71, 119, 151},   // Home
    {79, 79, 117, 159},   // End
    {73, 73, 132, 153},   // PageUp
    {81, 81, 118, 161},   // PageDown
    {82, 82, 146, 162},   // Insert
    {83, 83, 147, 163},   // Delete
    {59, 84, 94, 104},    // F1
    {60, 85, 95, 105},
    {61, 86, 96, 106},
    {62, 87, 97, 107},
    {63, 88, 98, 108},
    {64, 89, 99, 109},
    {65, 90, 100, 110},
    {66, 91, 101, 111},
    {67, 92, 102, 112},
    {68, 93, 103, 113},   // F10
    {133, 135, 137, 139}, // F11
    {134, 136, 138, 140}, // F12
}};
// clang-format on

// The letter keys' scan codes are their positions on the keyboard rows.
// clang-format off
constexpr std::string_view kTopRow = "QWERTYUIOP";     // 16-25
// A letter's place in its string is added to the first code of the row, so the order of the
// letters must not change: S is at index 1, giving 31.
constexpr std::string_view kMiddleRow = "ASDFGHJKL";   // 30-38
constexpr std::string_view kBottomRow = "ZXCVBNM";     // 44-50
// clang-format on

struct AltSymbol {
    // The byte as the terminal delivers it, which for Enter, Tab and Backspace is a control
    // character. Backspace has two entries with the same code because terminals send either 0x7F
    // or 0x08.
    std::uint8_t byte;
    std::uint8_t scan;
};

// clang-format off
constexpr std::array<AltSymbol, 16> kAltSymbols = {{
    {'-', 130}, {'=', 131}, {'[', 26}, {']', 27}, {';', 39}, {'\'', 40}, {'`', 41}, {'\\', 43},
    {',', 51}, {'.', 52}, {'/', 53}, {'\r', 28}, {'\t', 165}, {0x7F, 14}, {0x08, 14}, {'0', 129},
}};
// clang-format on

}  // namespace

// The parameter is one more than a sum of bits: 1 for Shift, 2 for Alt, 4 for Ctrl, 8 for Meta,
// which counts as Alt here. So 5 leaves 4, Ctrl alone, and 6 leaves 5, Shift with Ctrl. A
// parameter of 1 or less means no modifier.
Modifiers modifiers_of_parameter(int parameter) {
    const int bits = parameter > 1 ? parameter - 1 : 0;
    return {(bits & 1) != 0, (bits & 2) != 0 || (bits & 8) != 0, (bits & 4) != 0};
}

std::uint8_t scan_code_of(NamedKey key, Modifiers modifiers) {
    // The enumerator's value is the row index and is not range-checked, so NamedKey and the table
    // must keep the same order and length.
    const ScanCodes& codes = kScanCodes[static_cast<std::size_t>(key)];
    // A key has one code per modifier and none for combinations, so the order of these tests
    // decides: Ctrl wins over Alt, and Alt over Shift. Ctrl+Shift+Left gives 115, the same as
    // Ctrl+Left.
    if (modifiers.ctrl) return codes.ctrl;
    if (modifiers.alt) return codes.alt;
    if (modifiers.shift) return codes.shift;
    return codes.plain;
}

std::optional<NamedKey> key_of_final_letter(char letter) {
    switch (letter) {
        case 'A': return NamedKey::Up;
        case 'B': return NamedKey::Down;
        case 'C': return NamedKey::Right;
        case 'D': return NamedKey::Left;
        case 'H': return NamedKey::Home;
        case 'F': return NamedKey::End;
        // F1 to F4 can arrive as a letter here or as the numbers 11 to 14 in
        // key_of_tilde_number(), depending on the terminal.
        case 'P': return NamedKey::F1;
        case 'Q': return NamedKey::F2;
        case 'R': return NamedKey::F3;
        case 'S': return NamedKey::F4;
        default: return std::nullopt;
    }
}

// Home and End each have two numbers because terminals differ. The function key numbers are not
// continuous: 16 and 22 are skipped and yield nothing, so the key cannot be computed from the
// number.
std::optional<NamedKey> key_of_tilde_number(int number) {
    switch (number) {
        case 1:
        case 7: return NamedKey::Home;
        case 2: return NamedKey::Insert;
        case 3: return NamedKey::Delete;
        case 4:
        case 8: return NamedKey::End;
        case 5: return NamedKey::PageUp;
        case 6: return NamedKey::PageDown;
        case 11: return NamedKey::F1;
        case 12: return NamedKey::F2;
        case 13: return NamedKey::F3;
        case 14: return NamedKey::F4;
        case 15: return NamedKey::F5;
        case 17: return NamedKey::F6;
        case 18: return NamedKey::F7;
        case 19: return NamedKey::F8;
        case 20: return NamedKey::F9;
        case 21: return NamedKey::F10;
        case 23: return NamedKey::F11;
        case 24: return NamedKey::F12;
        default: return std::nullopt;
    }
}

std::optional<std::uint8_t> alt_scan_code_of(std::uint8_t byte) {
    // Only ASCII letters are folded to upper case, so Alt with a small or a capital letter gives
    // the same code.
    const char upper = static_cast<char>(byte >= 'a' && byte <= 'z' ? byte - 'a' + 'A' : byte);
    if (const auto at = kTopRow.find(upper); at != std::string_view::npos) return 16 + at;
    if (const auto at = kMiddleRow.find(upper); at != std::string_view::npos) return 30 + at;
    if (const auto at = kBottomRow.find(upper); at != std::string_view::npos) return 44 + at;
    // '1' gives 120 and '9' gives 128. '0' follows '9' on the keyboard but precedes '1' in ASCII,
    // so this sum would make it 119; its 129 comes from the symbol table instead.
    if (byte >= '1' && byte <= '9') return 120 + (byte - '1');
    for (const AltSymbol& symbol : kAltSymbols)
        if (symbol.byte == byte) return symbol.scan;
    return std::nullopt;
}

}  // namespace zelvaronic
