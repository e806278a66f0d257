#include "hostile_streams.hpp"

#include <array>
#include <cstdio>
#include <initializer_list>
#include <random>
#include <string_view>

namespace zelvaronic::testing {

namespace {

constexpr std::size_t kLongLine = 10'000;
// Every so many streams one is a long line and one an Esc flood; they cost
// the most, so a few hundred streams hold only a couple of each.
constexpr unsigned kRarePeriod = 250;

// std::mt19937's output is fixed by the standard, its distributions are not.
class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}
    unsigned below(unsigned n) { return static_cast<unsigned>(engine_() % n); }
    bool percent(unsigned p) { return below(100) < p; }
    template <std::size_t N>
    std::string_view pick(const std::array<std::string_view, N>& items) {
        return items[below(N)];
    }
    std::string digits(unsigned most) {
        std::string text;
        for (unsigned i = 0, n = 1 + below(most); i < n; ++i) text += static_cast<char>('0' + below(10));
        return text;
    }

private:
    std::mt19937 engine_;
};

// A typed number, good or bad, in the forms the number entry knows and a few
// it must refuse.
std::string number(Dice& dice) {
    switch (dice.below(8)) {
        case 0: return std::to_string(1 + dice.below(99));
        case 1: return dice.digits(9);
        case 2: return "-" + dice.digits(4);
        case 3: return dice.digits(3) + "." + dice.digits(4);
        case 4: return "." + dice.digits(5);
        case 5: {
            const std::string_view marks[] = {"E", "e", "D", "E-", "E+", "D-"};
            return dice.digits(2) + std::string(marks[dice.below(6)]) + dice.digits(3);
        }
        case 6: {
            // The characters of numbers in a wrong order.
            std::string text;
            for (unsigned i = 0, n = 1 + dice.below(8); i < n; ++i) text += "0123456789.-+E ,"[dice.below(16)];
            return text;
        }
        default: return "";
    }
}

std::string answer(Dice& dice, std::initializer_list<std::string_view> usual) {
    const std::string text = dice.percent(80) ? std::string(usual.begin()[dice.below(usual.size())]) : number(dice);
    return text + "\r";
}

// One student's way through the screens: the number, the data screen (now
// and then correcting the values), the property screen, one or more design
// cycles, the pass screen. Numbers above 40 give a design with both flow
// arrangements; the others, and the odd answers, meet faults on the way: in
// the design cycle the next key goes on from the fault, and an absurd
// student number such as 1E37 ends the run.
void session(Dice& dice, std::string& out) {
    out += dice.percent(80) ? std::to_string(41 + dice.below(59)) + "\r" : answer(dice, {"0", "7", "30", "1E37"});
    if (dice.percent(30)) {
        out += '\r';
        for (int row = 0; row < 5; ++row) out += dice.percent(60) ? "\r" : number(dice) + "\r";
    } else {
        out += 'x';
    }
    out += 'x';
    for (;;) {
        out += answer(dice, {"1", "2", "2", "3"});
        if (dice.percent(15)) {
            out += "0\r";
            out += answer(dice, {"0.02", ".03", ".03", "0"});
            out += answer(dice, {"0.015", ".025", ".025", "0"});
        } else {
            out += answer(dice, {"1", "2", "3", "4", "5", "6", "7", "8", "9"});
        }
        out += answer(dice, {"1", ".5", "2", "1.5", "1", "0", "-1", "1E10"});
        if (!dice.percent(25)) break;
        out += '\r';  // the result screen's way back to the flow menu
    }
    out += 'x';
    while (dice.percent(30)) out += "\r" + answer(dice, {"4", "7", "12", "-1", "0"});
    out += 'x';
}

// A few sessions, then the farewell or the end of the input; now and then
// the input stops anywhere.
std::string sessions(Dice& dice) {
    std::string out;
    for (unsigned i = 0, n = 1 + dice.below(3); i < n; ++i) session(dice, out);
    if (dice.percent(50)) out += "0\r";
    if (dice.percent(15)) out.resize(dice.below(out.size() + 1));
    return out;
}

// Keys the line entry acts on: they move and edit but do not derail a session.
std::string editing_key(Dice& dice) {
    static constexpr std::array<std::string_view, 14> keys = {
        "\x7f", "\x1b[D", "\x1b[C", "\x1b[H", "\x1b[F", "\x1b[3~",   "\x1b[2~",
        "\t",   "\x15",   "\x12",   "\x14",   "\x1bOP", "\x1b[1;5D", "\x1b",
    };
    return std::string(dice.pick(keys));
}

std::string invalid_utf8(Dice& dice) {
    static constexpr std::array<std::string_view, 22> pieces = {
        "\xc4\x9f",     "\xc5\x9f",
        "\xc4\xb0",     "\xc2\xb0",  // in the code page
        "\xe2\x86\x92", "\xf0\x9f\x98\x80",
        "\xe4\xb8\xad",  // outside it, or a control glyph
        "\xc3",         "\xe2\x82",
        "\xf0\x9f\x98",  // cut short
        "\x80",         "\xbf",
        "\xc0\x80",     "\xc1\xbf",
        "\xe0\x80\xaf",  // stray and overlong
        "\xed\xa0\x80", "\xf4\x90\x80\x80",
        "\xf5\x80",     "\xfe",
        "\xff",         "\xc2\x9b",
        "\xc2\x85",  // C1 controls written in UTF-8
    };
    if (dice.percent(80)) return std::string(dice.pick(pieces));
    std::string bytes;
    for (unsigned i = 0, n = 1 + dice.below(6); i < n; ++i) bytes += static_cast<char>(0x80 + dice.below(128));
    return bytes;
}

std::string escape_sequence(Dice& dice) {
    static constexpr std::array<std::string_view, 22> sequences = {
        "\x1b[A",
        "\x1b[1;5C",
        "\x1b[15~",
        "\x1b[24~",
        "\x1bOP",
        "\x1b[[A",
        "\x1b\x1b[D",
        "\x1b[8^",
        "\x1b]0;title\x07",
        "\x1bP1$r\x1b\\",
        "\x1b[?1049h",
        "\x1b[200~",
        "\x1b[<0;10;5M",
        "\x1b[M !!",
        "\x1b[6n",
        "\x1b[?25l",
        "\x1b[0 q",
        "\x1b[38;2;1;2;3m",
        "\x1b"
        "c",
        "\x1b[99999999999999~",
        "\x1b[1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17H",
        "\x1bO123456789012345678901234567890123A",
    };
    const std::string_view whole = dice.pick(sequences);
    if (dice.percent(50)) return std::string(whole.substr(0, 1 + dice.below(whole.size())));  // cut short
    if (dice.percent(30)) {
        std::string bytes = "\x1b";
        for (unsigned i = 0, n = dice.below(6); i < n; ++i) bytes += static_cast<char>(dice.below(256));
        return bytes;
    }
    return std::string(whole);
}

std::string control_byte(Dice& dice) {
    // Ctrl+C breaks the run at once; rarer, so the other bytes get their turn.
    const char byte = static_cast<char>(1 + dice.below(31));
    return std::string(1, byte == 3 && dice.percent(80) ? '\x01' : byte);
}

std::string random_bytes(Dice& dice, std::size_t length) {
    std::string bytes;
    for (std::size_t i = 0; i < length; ++i) bytes += static_cast<char>(dice.below(256));
    return bytes;
}

using Piece = std::string (*)(Dice&);

std::string nul_byte(Dice&) { return std::string(1, '\0'); }

std::string any_piece(Dice& dice) {
    static constexpr std::array<Piece, 5> pieces = {invalid_utf8, escape_sequence, control_byte, nul_byte, editing_key};
    return pieces[dice.below(pieces.size())](dice);
}

// A session with pieces put in at random places.
std::string session_with(Dice& dice, Piece piece, unsigned most) {
    std::string bytes = sessions(dice);
    for (unsigned i = 0, n = dice.below(most + 1); i < n; ++i) bytes.insert(dice.below(bytes.size() + 1), piece(dice));
    return bytes;
}

HostileStream long_line(Dice& dice, unsigned variant) {
    std::string line;
    line.reserve(kLongLine);
    for (std::size_t i = 0; i < kLongLine; ++i) {
        if (variant == 0) {
            // Anything but the keys that end the line: Enter and Ctrl+C.
            char byte = static_cast<char>(dice.below(256));
            while (byte == '\r' || byte == '\x03') byte = static_cast<char>(dice.below(256));
            line += byte;
        } else if (variant == 1) {
            line += static_cast<char>('0' + dice.below(10));
        } else {
            line += static_cast<char>(0x20 + dice.below(0x5F));
        }
    }
    static constexpr std::array<std::string_view, 3> names = {"any byte", "digits", "printable"};
    std::string prefix = dice.percent(50) ? "45\r\r" : "";
    return {"one 10,000-byte line of " + std::string(names[variant]), prefix + line + "\r" + sessions(dice)};
}

HostileStream esc_flood(Dice& dice) {
    std::string flood;
    const std::size_t length = 1000 + dice.below(4000);
    while (flood.size() < length) flood += dice.percent(90) ? "\x1b" : dice.percent(50) ? "\x1b[" : "\x1bO";
    const std::string before = dice.percent(50) ? "45\r" : "";
    return {"a flood of Esc", before + flood + sessions(dice)};
}

}  // namespace

HostileStream hostile_stream(unsigned number) {
    Dice dice(number * 2654435761u + 1);
    if (number % kRarePeriod == 0) return long_line(dice, number / kRarePeriod % 3);
    if (number % kRarePeriod == 1) return esc_flood(dice);
    const unsigned roll = dice.below(100);
    if (roll < 8) return {"random bytes, short", random_bytes(dice, 1 + dice.below(64))};
    if (roll < 14) return {"random bytes, long", random_bytes(dice, 256 + dice.below(3840))};
    if (roll < 30) return {"sessions with editing keys", session_with(dice, editing_key, 6)};
    if (roll < 45) return {"sessions with invalid UTF-8", session_with(dice, invalid_utf8, 8)};
    if (roll < 60) return {"sessions with escape sequences, whole and cut", session_with(dice, escape_sequence, 8)};
    if (roll < 70) return {"sessions with NUL bytes", session_with(dice, nul_byte, 8)};
    if (roll < 80) return {"sessions with control bytes", session_with(dice, control_byte, 6)};
    return {"sessions with all of these", session_with(dice, any_piece, 12)};
}

std::string as_literal(const std::string& bytes, std::size_t most) {
    std::string text = "\"";
    for (std::size_t i = 0; i < bytes.size() && i < most; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte == '"' || byte == '\\') {
            text += '\\';
            text += static_cast<char>(byte);
        } else if (byte >= 0x20 && byte < 0x7F) {
            text += static_cast<char>(byte);
        } else {
            char octal[8];
            std::snprintf(octal, sizeof octal, "\\%03o", byte);
            text += octal;
        }
    }
    text += "\"";
    if (bytes.size() > most) text += " ... (" + std::to_string(bytes.size()) + " bytes)";
    return text;
}

}  // namespace zelvaronic::testing
