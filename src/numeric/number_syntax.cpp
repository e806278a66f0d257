#include "numeric/number_syntax.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "numeric/fault.hpp"
#include "numeric/float80.hpp"

namespace zelvaronic {

namespace {

// Where the faults raised here are placed in the fault report.
constexpr FaultLocation kOverflowAt{0x0001, 1};
constexpr FaultLocation kTypeMismatchAt{0x0001, 2};

constexpr int kSignificantDigits = 18;
constexpr long kExponentCap = 32767;

[[noreturn]] void overflow() { raise_fault(FaultKind::Overflow, kOverflowAt); }
[[noreturn]] void type_mismatch() { raise_fault(FaultKind::TypeMismatch, kTypeMismatchAt); }

bool is_digit(char c) { return c >= '0' && c <= '9'; }
char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Blanks between items: space, tab and line feed.
std::size_t skip_blanks(std::string_view text, std::size_t i) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n')) ++i;
    return i;
}

// Inside the decimal form carriage return is ignored as well.
std::size_t skip_ignored(std::string_view text, std::size_t i) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
    return i;
}

// What the suffix of step 3 may be applied to.
struct Whole {
    bool is_whole;  // written without point or exponent
    Float80 value;
};

// Reads an optional suffix at i and checks it against the number; returns the
// position after it.
std::size_t read_suffix(std::string_view text, std::size_t i, const Whole& number) {
    if (i >= text.size()) return i;
    const char c = text[i];
    if (c == '!' || c == '#') return i + 1;
    if (c == '%' || c == '&') {
        const Float80 low = Float80::from_int(c == '%' ? -32768 : -2147483648);
        const Float80 high = Float80::from_int(c == '%' ? 32767 : 2147483647);
        if (!number.is_whole || number.value < low || number.value > high) type_mismatch();
        return i + 1;
    }
    return i;
}

const Float80 kInfinity = Float80::from_bits(0x7FFF, std::uint64_t{1} << 63);

// 10^n in the 80-bit format: exact up to 10^27; beyond that every product is
// rounded, an error far below what the rounding to a single can show. Past the
// format's range it is infinite.
Float80 power_of_ten(long n) {
    if (n <= 27) {
        // Every product below is exact here: 10^n is 5^n × 2^n, and 5^27 < 2^64.
        static constexpr auto kPowersOfFive = [] {
            std::array<std::uint64_t, 28> powers{};
            powers[0] = 1;
            for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 5;
            return powers;
        }();
        return Float80::round(false, n, kPowersOfFive[static_cast<std::size_t>(n)], false);
    }
    Float80 result = Float80::from_int(1);
    Float80 factor = Float80::from_int(10);
    while (n > 0) {
        if (n & 1) result = result * factor;
        n >>= 1;
        if (n > 0) factor = factor * factor;
        // An infinite factor still to come makes the result infinite.
        if (result.is_infinite() || factor.is_infinite()) return kInfinity;
    }
    return result;
}

// The 80-bit value to the nearest double, then to the nearest single.
float to_single(Float80 value) {
    if (value.is_infinite()) overflow();
    const double as_double = value.to_double();
    if ((std::bit_cast<std::uint64_t>(as_double) & 0x7FF0000000000000) == 0x7FF0000000000000) overflow();
    const float as_single = Float80::from_double(as_double).to_single();
    if ((std::bit_cast<std::uint32_t>(as_single) & 0x7F800000) == 0x7F800000) overflow();
    return as_single;
}

ScanResult scan_decimal(std::string_view text, std::size_t i) {
    i = skip_ignored(text, i);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        i = skip_ignored(text, i + 1);
    }

    // The first 18 significant digits make an exact integer; the power of ten
    // keeps the place of the point, dropped digits included.
    std::int64_t digits = 0;
    int significant = 0;
    long scale = 0;
    bool point = false;
    for (;; i = skip_ignored(text, i + 1)) {
        if (i >= text.size()) break;
        const char c = text[i];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (!is_digit(c)) break;
        const int d = c - '0';
        if (digits == 0 && d == 0) {
            if (point) --scale;
        } else if (significant < kSignificantDigits) {
            digits = digits * 10 + d;
            ++significant;
            if (point) --scale;
        } else if (!point) {
            ++scale;
        }
    }

    bool exponent_written = false;
    long exponent = 0;
    if (i < text.size() && (upper(text[i]) == 'E' || upper(text[i]) == 'D')) {
        exponent_written = true;
        i = skip_ignored(text, i + 1);
        bool exponent_negative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            exponent_negative = text[i] == '-';
            i = skip_ignored(text, i + 1);
        }
        for (; i < text.size() && is_digit(text[i]); i = skip_ignored(text, i + 1))
            exponent = std::min(exponent * 10 + (text[i] - '0'), kExponentCap);
        if (exponent_negative) exponent = -exponent;
    }

    const long power = scale + exponent;
    const Float80 magnitude = Float80::from_int(digits);
    Float80 value;
    if (digits != 0) {
        const Float80 scale = power_of_ten(power >= 0 ? power : -power);
        // Beyond the range, a product is infinite and a quotient 0.
        if (scale.is_infinite())
            value = power >= 0 ? kInfinity : Float80{};
        else
            value = power >= 0 ? magnitude * scale : magnitude / scale;
        if (negative) value = -value;
    }

    i = read_suffix(text, i, Whole{!point && !exponent_written, value});
    return {to_single(value), skip_blanks(text, i)};
}

// &H hexadecimal, &O or & and a digit octal; no blanks inside.
ScanResult scan_based(std::string_view text, std::size_t i) {
    ++i;  // the &
    unsigned base = 8;
    if (i < text.size() && upper(text[i]) == 'H') {
        base = 16;
        ++i;
    } else if (i < text.size() && upper(text[i]) == 'O') {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::uint64_t bits = 0;
    for (; i < text.size(); ++i) {
        const char c = upper(text[i]);
        unsigned d;
        if (is_digit(c))
            d = static_cast<unsigned>(c - '0');
        else if (base == 16 && c >= 'A' && c <= 'F')
            d = static_cast<unsigned>(c - 'A' + 10);
        else
            break;
        if (d >= base) break;
        bits = bits * base + d;
        // More digits than 32 bits hold would silently lose the high ones.
        if (bits > 0xFFFFFFFFu) overflow();
    }
    // Read as a signed 16-bit number when the upper half is zero.
    const std::int64_t read = bits <= 0xFFFF ? static_cast<std::int16_t>(bits) : static_cast<std::int32_t>(bits);
    const Float80 value = Float80::from_int(negative ? -read : read);

    i = read_suffix(text, i, Whole{true, value});
    return {to_single(value), skip_blanks(text, i)};
}

}  // namespace

ScanResult scan_number(std::string_view text, std::size_t start) {
    const std::size_t i = skip_blanks(text, start);
    if (i < text.size() && text[i] == '&') return scan_based(text, i);
    return scan_decimal(text, i);
}

float read_row_number(RowReader& reader) {
    // The rows are the program's own fixed table; a row that does not read is a
    // defect of the program, not of the run.
    if (reader.row >= reader.rows.size()) throw std::logic_error("read past the last table row");
    const std::string_view text = reader.rows[reader.row];
    const ScanResult scanned = scan_number(text, reader.position);
    if (scanned.stop < text.size() && text[scanned.stop] == ',') {
        reader.position = scanned.stop + 1;
    } else if (scanned.stop == text.size()) {
        ++reader.row;
        reader.position = 0;
    } else {
        throw std::logic_error("table row is not a list of numbers");
    }
    return scanned.value;
}

}  // namespace zelvaronic
