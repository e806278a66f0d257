/*
 * Turns a seeded word sequence into operands that stress rounding, underflow, overflow and
 * cancellation, and runs the portable type on them. For each case two independent operands are
 * drawn first, then reshaped to suit the operation the source was made for. Every choice consumes
 * words from the same generator state, so adding, removing or reordering a draw changes all the
 * cases after it. The result function decodes a case, applies the operation and encodes the
 * outcome for a bitwise comparison.
 */
#include "float80_operands.hpp"

#include <algorithm>
#include <bit>

namespace zelvaronic::testing {

namespace {

constexpr int kBias = 16383;
// The largest finite biased exponent; 32767 is kept for infinities and NaNs.
constexpr int kMaxBiased = 32766;
// The integer bit, which this format stores explicitly: set in normal numbers, clear in subnormals
// and zero.
constexpr std::uint64_t kTop = std::uint64_t{1} << 63;

int clamp_biased(long biased) { return static_cast<int>(std::clamp<long>(biased, 0, kMaxBiased)); }

}  // namespace

// The x87 test also builds its parameter names from these strings, turning spaces into
// underscores, so they must stay distinct and hold only letters, digits and spaces.
const char* operation_name(Operation operation) {
    switch (operation) {
        case Operation::Add: return "addition";
        case Operation::Subtract: return "subtraction";
        case Operation::Multiply: return "multiplication";
        case Operation::Divide: return "division";
        case Operation::SquareRoot: return "square root";
        case Operation::ToSingle: return "to single";
        case Operation::ToDouble: return "to double";
        case Operation::FromSingle: return "from single";
        case Operation::FromDouble: return "from double";
        case Operation::FromInt: return "from int64";
        case Operation::Nearest: return "nearest whole";
        case Operation::Floor: return "floor";
    }
    return "?";
}

std::uint64_t Bits::next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    return z ^ (z >> 31);
}

// Half the draws keep a plain random word. The exponent is needed only at the end, to decide on
// the integer bit.
std::uint64_t OperandSource::significand(int biased_exponent) {
    std::uint64_t s = bits_.next();
    const std::uint64_t small = bits_.below(4);
    switch (bits_.below(8)) {
        case 3:  // next to a power of two
            // Either 2^63 plus 0 to 3, or all ones less 0 to 3, just under the next power.
            s = bits_.below(2) ? kTop + small : ~small;
            break;
        case 4:  // next to the midpoint between two singles
            // A single keeps the top 24 of 64 bits, so bit 39 is half a unit of its last place.
            // The offset of -2 to +1 gives values below, on and above the tie.
            s = ((s & ~((std::uint64_t{1} << 40) - 1)) | (std::uint64_t{1} << 39)) + small - 2;
            break;
        case 5:  // next to the midpoint between two doubles
            // A double drops 11 bits, so 0x400 is the tie and the low bits run from 0x3FE to
            // 0x401.
            s = ((s & ~std::uint64_t{0x7FF}) | 0x400) + small - 2;
            break;
        case 6:  // a few leading bits, the rest zero
            s &= ~std::uint64_t{0} << (52 + bits_.below(12));
            break;
        case 7:  // a run of trailing ones
            s |= (std::uint64_t{1} << bits_.below(64)) - 1;
            break;
        default: break;
    }
    // A biased exponent of 0 needs the integer bit clear, and the shift spreads the leading zeros;
    // it can also yield zero. Any other exponent needs the bit set to be a valid encoding.
    return biased_exponent == 0 ? (s & ~kTop) >> bits_.below(64) : s | kTop;
}

Encoded OperandSource::any_operand() {
    long biased;
    switch (bits_.below(8)) {
        // Only 0 is subnormal; 1 to 3 are the smallest normal exponents.
        case 4: biased = static_cast<long>(bits_.below(4)); break;                    // subnormals
        case 5: biased = kMaxBiased - static_cast<long>(bits_.below(8)); break;       // overflow
        // Unbiased -160 to 139, running past both ends of what a single can hold.
        case 6: biased = kBias - 160 + static_cast<long>(bits_.below(300)); break;    // single range
        case 7: biased = kBias - 1090 + static_cast<long>(bits_.below(2130)); break;  // double range
        default: biased = static_cast<long>(bits_.below(kMaxBiased + 1)); break;
    }
    const int exponent = clamp_biased(biased);
    const std::uint16_t sign = bits_.below(2) ? 0x8000 : 0;
    return {static_cast<std::uint16_t>(sign | exponent), significand(exponent)};
}

// An operand whose biased exponent is the other's plus offset, its significand
// sometimes next to the other's.
Encoded OperandSource::near_to(const Encoded& other, int exponent_offset) {
    const int exponent = clamp_biased(static_cast<long>(other.sign_exponent & 0x7FFF) + exponent_offset);
    const std::uint16_t sign = bits_.below(2) ? 0x8000 : 0;
    std::uint64_t s = significand(exponent);
    // Moves the other significand by -2 to +2, so subtraction at equal exponents cancels nearly
    // everything. The sum can lose the integer bit, as 2^63 - 1 does, or wrap past 2^64; the next
    // line sets the bit again.
    if (bits_.below(4) == 0 && exponent != 0) s = (other.significand | kTop) + bits_.below(5) - 2;
    if (exponent != 0) s |= kTop;
    return {static_cast<std::uint16_t>(sign | exponent), s};
}

Case OperandSource::next() {
    // Braces evaluate left to right, so a is always drawn before b. Both are drawn even for
    // operations with one operand.
    Case c{any_operand(), any_operand()};
    const int a_exponent = c.a.sign_exponent & 0x7FFF;
    const bool paired = bits_.below(2) == 0;
    switch (operation_) {
        case Operation::Add:
        case Operation::Subtract:
            // The offset runs from +2 down to -130, from full overlap to b lying wholly below a's
            // last bit.
            if (paired) c.b = near_to(c.a, -static_cast<int>(bits_.below(133)) + 2);
            break;
        case Operation::Multiply:
        case Operation::Divide: {
            if (paired) {
                // A result exponent next to the subnormal or the overflow boundary.
                const int target = bits_.below(2) ? -16382 - static_cast<int>(bits_.below(72)) + 4
                                                  : 16383 - static_cast<int>(bits_.below(6)) + 2;
                const int a_unbiased = a_exponent - kBias;
                // Exponents add in a product and subtract in a quotient. With a at -100 and a
                // target of -16400, multiplying needs b at -16300 and dividing needs 16300. A
                // partner outside the finite range is clamped, and then the target is missed.
                const int b_unbiased = operation_ == Operation::Multiply ? target - a_unbiased : a_unbiased - target;
                c.b = near_to(c.a, b_unbiased + kBias - a_exponent);
            }
            // A zero divisor becomes 1.0.
            if (operation_ == Operation::Divide && c.b.significand == 0) c.b = {kBias, kTop};
            break;
        }
        case Operation::SquareRoot: {
            // Drops the sign, so no root of a negative number is asked for.
            c.a.sign_exponent &= 0x7FFF;
            if (paired && (c.a.sign_exponent & 0x7FFF) != 0) {
                // Next to the square of a 32-bit number.
                const std::uint64_t root = bits_.next() | 0x80000000u;
                // The root has bit 31 set, so the square lies between 2^62 and 2^64 and fits
                // without overflow.
                const std::uint64_t square = (root & 0xFFFFFFFF) * (root & 0xFFFFFFFF);
                // Shifted by one when short: then a square with an odd exponent.
                const std::uint64_t normalized = square >> 63 ? square : square << 1;
                // Taking 1 or 2 from exactly 2^63 would clear the integer bit, hence the OR.
                c.a.significand = (normalized + bits_.below(5) - 2) | kTop;
            }
            break;
        }
        case Operation::ToSingle:
        case Operation::ToDouble: break;
        case Operation::Nearest:
        case Operation::Floor:
            // Mostly where whole numbers and fractions meet: exponents −2 to 66.
            if (paired)
                c.a.sign_exponent = static_cast<std::uint16_t>((c.a.sign_exponent & 0x8000) |
                                                               (kBias - 2 + static_cast<int>(bits_.below(69))));
            // The exponent may just have moved from 0 to a normal one, or may still be 0, so the
            // integer bit is set again to match it.
            c.a.significand |= kTop;
            if ((c.a.sign_exponent & 0x7FFF) == 0) c.a.significand &= ~kTop;
            break;
        case Operation::FromSingle: {
            std::uint32_t single = static_cast<std::uint32_t>(bits_.next());
            if (bits_.below(4) == 0) single &= 0x807FFFFF;                  // subnormal
            // Clearing the fraction keeps the sign and leaves an infinity.
            if ((single & 0x7F800000) == 0x7F800000) single &= 0xFF800000;  // infinity, not a NaN
            c.a = {0, single};
            break;
        }
        case Operation::FromDouble: {
            std::uint64_t bits = bits_.next();
            if (bits_.below(4) == 0) bits &= 0x800FFFFFFFFFFFFF;
            const std::uint64_t exponent_mask = 0x7FF0000000000000;
            if ((bits & exponent_mask) == exponent_mask) bits &= 0xFFF0000000000000;
            c.a = {0, bits};
            break;
        }
        case Operation::FromInt: {
            std::uint64_t bits = bits_.next();
            switch (bits_.below(4)) {
                case 0: bits >>= bits_.below(64); break;  // small
                case 1: {                                 // near 2^k
                    const std::uint64_t power = std::uint64_t{1} << bits_.below(64);
                    // Wraps on purpose: k = 0 with -2 gives -1 as int64, and k = 63 straddles the
                    // largest and smallest int64.
                    bits = power + bits_.below(5) - 2;
                    break;
                }
                case 2: bits = 0 - bits; break;
                default: break;
            }
            c.a = {0, bits};
            break;
        }
    }
    return c;
}

Float80 decode(const Encoded& e) { return Float80::from_bits(e.sign_exponent, e.significand); }

Encoded encode(const Float80& x) { return {x.sign_exponent_bits(), x.significand_bits()}; }

Encoded portable_result(Operation operation, const Case& c) {
    // Both operands are decoded before the switch, even when a holds the raw bits of a single,
    // double or int64; those cases ignore the decoded value and read the significand directly.
    const Float80 a = decode(c.a);
    const Float80 b = decode(c.b);
    switch (operation) {
        case Operation::Add: return encode(a + b);
        case Operation::Subtract: return encode(a - b);
        case Operation::Multiply: return encode(a * b);
        case Operation::Divide: return encode(a / b);
        case Operation::SquareRoot: return encode(square_root(a));
        case Operation::ToSingle: return {0, std::bit_cast<std::uint32_t>(a.to_single())};
        case Operation::ToDouble: return {0, std::bit_cast<std::uint64_t>(a.to_double())};
        case Operation::FromSingle:
            return encode(Float80::from_single(std::bit_cast<float>(static_cast<std::uint32_t>(c.a.significand))));
        case Operation::FromDouble: return encode(Float80::from_double(std::bit_cast<double>(c.a.significand)));
        case Operation::FromInt: return encode(Float80::from_int(static_cast<std::int64_t>(c.a.significand)));
        case Operation::Nearest: return encode(nearest_whole(a));
        case Operation::Floor: return encode(floor(a));
    }
    return {};
}

}  // namespace zelvaronic::testing
