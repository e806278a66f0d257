// The 80-bit format on 64-bit integers and 128-bit products, in the manner of
// the well-known soft-float libraries: each operation forms its exact result,
// or the result truncated with a sticky bit for what lies below, and one
// rounding routine rounds it to the format, subnormals and overflow included.
// Written here because no library in Debian rounds the format exactly.
#include "numeric/float80.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>
#include <tuple>
#include <utility>

namespace zelvaronic {

namespace {

using wide::bit_length;
using wide::u128;

constexpr int kExtendedBias = 16383;

constexpr Float80::Format kSingle{24, -126, 127};
constexpr Float80::Format kDouble{53, -1022, 1023};

// Packs a value that is representable in the smaller format into its bits.
template <class Bits>
Bits pack(const Float80& x, const Float80::Format& format, int significand_bits) {
    const Bits sign = x.is_negative() ? Bits{1} << (sizeof(Bits) * 8 - 1) : Bits{0};
    const int bias = format.max_exponent;
    if (x.is_infinite()) return sign | (static_cast<Bits>(2 * bias + 1) << significand_bits);
    if (x.is_zero()) return sign;
    const int excess = 63 - significand_bits;  // the 64-bit significand's bits beyond the format's fraction
    if (x.exponent() >= format.min_exponent) {
        const Bits fraction = static_cast<Bits>(x.significand() >> excess) & ((Bits{1} << significand_bits) - 1);
        return sign | (static_cast<Bits>(x.exponent() + bias) << significand_bits) | fraction;
    }
    return sign | static_cast<Bits>(x.significand() >> (excess + format.min_exponent - x.exponent()));
}

}  // namespace

Float80 Float80::round_to(const Format& format, bool negative, std::int64_t scale, u128 m, bool sticky) {
    Float80 result;
    result.negative_ = negative;
    if (m == 0) return result;
    if (sticky) m |= 1;  // below the rounding point, which lies at least two bits higher

    // The exponents of the leading bit and of the last bit the format keeps.
    const int length = bit_length(m);
    const std::int64_t top = scale + length - 1;
    if (top >= format.min_exponent && top <= format.max_exponent) {
        // A normal result, the common case: the leading bit to the top of 128
        // bits, the kept bits above the rest, ties to even.
        const u128 aligned = m << (128 - length);
        if (format.precision == 64) {
            std::uint64_t kept = static_cast<std::uint64_t>(aligned >> 64);
            const auto rest = static_cast<std::uint64_t>(aligned);
            const std::uint64_t half = std::uint64_t{1} << 63;
            std::int64_t exponent = top;
            if (rounds_up(kept, rest, half)) {
                if (++kept == 0) {  // carried into the next power of two
                    kept = half;
                    ++exponent;
                }
            }
            if (exponent <= format.max_exponent) {
                result.exponent_ = static_cast<std::int32_t>(exponent);
                result.significand_ = kept;
                return result;
            }
            result.exponent_ = kInfiniteExponent;
            result.significand_ = half;
            return result;
        }
        u128 kept = aligned >> (128 - format.precision);
        const u128 rest = aligned << format.precision;
        const u128 half = u128{1} << 127;
        std::int64_t exponent = top;
        if (rounds_up(kept, rest, half)) {
            ++kept;
            if (kept >> format.precision != 0) {  // carried into the next power of two
                kept >>= 1;
                ++exponent;
            }
        }
        if (exponent > format.max_exponent) {
            result.exponent_ = kInfiniteExponent;
            result.significand_ = std::uint64_t{1} << 63;
            return result;
        }
        result.exponent_ = static_cast<std::int32_t>(exponent);
        result.significand_ = static_cast<std::uint64_t>(kept << (64 - format.precision));
        return result;
    }
    return round_near_the_ends(format, result, scale, m, top);
}

// A result among the subnormals, below them, or beyond the largest number.
Float80 Float80::round_near_the_ends(const Format& format, Float80 result, std::int64_t scale, u128 m,
                                     std::int64_t top) {
    const std::int64_t last = std::max(top, static_cast<std::int64_t>(format.min_exponent)) - (format.precision - 1);
    const std::int64_t dropped = last - scale;

    u128 kept;
    if (dropped <= 0) {
        kept = m << -dropped;
    } else if (dropped > 128) {
        kept = 0;  // below half of the smallest subnormal
    } else {
        kept = dropped == 128 ? 0 : m >> dropped;
        const u128 rest = m - (dropped == 128 ? 0 : kept << dropped);
        const u128 half = u128{1} << (dropped - 1);
        if (rounds_up(kept, rest, half)) ++kept;
    }
    if (kept == 0) return result;

    // Rounding up can carry into one more bit: the next power of two.
    const int length = bit_length(kept);
    const std::int64_t exponent = last + length - 1;
    if (exponent > format.max_exponent) {
        result.exponent_ = kInfiniteExponent;
        result.significand_ = std::uint64_t{1} << 63;
        return result;
    }
    result.exponent_ = static_cast<std::int32_t>(exponent);
    result.significand_ = static_cast<std::uint64_t>(length <= 64 ? kept << (64 - length) : kept >> (length - 64));
    return result;
}

Float80 Float80::from_bits(std::uint16_t sign_exponent, std::uint64_t significand) {
    const bool negative = (sign_exponent & 0x8000) != 0;
    const int biased = sign_exponent & 0x7FFF;
    Float80 result;
    result.negative_ = negative;
    if (biased == 0x7FFF) {
        result.exponent_ = kInfiniteExponent;
        result.significand_ = std::uint64_t{1} << 63;
        return result;
    }
    if (significand == 0) return result;
    // Subnormals carry the smallest normal exponent; both are exact.
    const int exponent = (biased == 0 ? 1 : biased) - kExtendedBias;
    return round(negative, exponent - 63, significand, false);
}

std::uint16_t Float80::sign_exponent_bits() const {
    const std::uint16_t sign = negative_ ? 0x8000 : 0;
    if (is_infinite()) return sign | 0x7FFF;
    if (is_zero() || exponent_ < kExtended.min_exponent) return sign;
    return sign | static_cast<std::uint16_t>(exponent_ + kExtendedBias);
}

std::uint64_t Float80::significand_bits() const {
    if (is_zero() || exponent_ >= kExtended.min_exponent) return significand_;
    return significand_ >> (kExtended.min_exponent - exponent_);
}

namespace {

// The significand rounded to a normal number of a smaller format, packed,
// when it stays one: the upper bits kept, ties to even, a carry moving the
// exponent. Nothing when the result is subnormal or overflows.
template <class Bits>
std::optional<Bits> normal_packed(bool negative, std::int32_t exponent, std::uint64_t significand,
                                  const Float80::Format& format) {
    if (significand == 0 || exponent < format.min_exponent || exponent >= format.max_exponent) return std::nullopt;
    const int dropped = 64 - format.precision;
    std::uint64_t kept = significand >> dropped;
    const std::uint64_t rest = significand & ((std::uint64_t{1} << dropped) - 1);
    const std::uint64_t half = std::uint64_t{1} << (dropped - 1);
    if (rounds_up(kept, rest, half)) ++kept;
    // kept holds the leading bit; a carry into the next power of two adds
    // exactly one to the biased exponent through the sum below.
    const int fraction_bits = format.precision - 1;
    const Bits sign = negative ? Bits{1} << (sizeof(Bits) * 8 - 1) : Bits{0};
    const auto biased = static_cast<Bits>(exponent + format.max_exponent);
    return sign | ((biased << fraction_bits) + static_cast<Bits>(kept - (std::uint64_t{1} << fraction_bits)));
}

}  // namespace

// Zero, infinity, and the singles near the ends of the range: subnormal,
// the largest, overflowing.
float Float80::single_near_the_ends() const {
    const Float80 rounded = is_infinite() ? *this : round_to(kSingle, negative_, exponent_ - 63, significand_, false);
    return std::bit_cast<float>(pack<std::uint32_t>(rounded, kSingle, 23));
}

double Float80::to_double() const {
    if (const auto bits = normal_packed<std::uint64_t>(negative_, exponent_, significand_, kDouble))
        return std::bit_cast<double>(*bits);
    const Float80 rounded = is_infinite() ? *this : round_to(kDouble, negative_, exponent_ - 63, significand_, false);
    return std::bit_cast<double>(pack<std::uint64_t>(rounded, kDouble, 52));
}

Float80 operator/(Float80 a, Float80 b) {
    const bool negative = a.negative_ != b.negative_;
    if (a.is_zero()) return Float80::round(negative, 0, 0, false);
    // A power of two only moves the exponent (a subnormal result still rounds).
    if (b.significand_ == std::uint64_t{1} << 63)
        return Float80::round(negative, static_cast<std::int64_t>(a.exponent_) - b.exponent_ - 63, a.significand_,
                              false);
    // 64 quotient bits from a 128-bit dividend (one bit less of it when the
    // dividend's significand is the larger), then two more by long division.
    const bool larger = a.significand_ >= b.significand_;
    const u128 dividend = u128{a.significand_} << (larger ? 63 : 64);
    const std::uint64_t divisor = b.significand_;
    const auto quotient = static_cast<std::uint64_t>(dividend / divisor);
    // Below the divisor, so 64 bits hold it; doubled, it is compared without
    // leaving them.
    auto remainder = static_cast<std::uint64_t>(dividend - u128{quotient} * divisor);
    u128 m = quotient;
    for (int bit = 0; bit < 2; ++bit) {
        const bool one = remainder >= divisor - remainder;
        remainder = one ? remainder - (divisor - remainder) : remainder + remainder;
        m = (m << 1) | (one ? 1 : 0);
    }
    const std::int64_t scale = static_cast<std::int64_t>(a.exponent_) - b.exponent_ - 66 + (larger ? 1 : 0);
    return Float80::round(negative, scale, m, remainder != 0);
}

namespace {

// The integer square root of n, 2^126 <= n < 2^128: a 64-bit root. The double
// estimate is only a start, corrected in integers, so its rounding does not
// matter to the result.
std::uint64_t integer_root(u128 n) {
    u128 root = static_cast<u128>(std::sqrt(static_cast<double>(n)));
    if (root > UINT64_MAX) root = UINT64_MAX;
    root = (root + n / root) / 2;
    if (root > UINT64_MAX) root = UINT64_MAX;
    while (root * root > n) --root;
    while (root < UINT64_MAX && (root + 1) * (root + 1) <= n) ++root;
    return static_cast<std::uint64_t>(root);
}

}  // namespace

Float80 square_root(Float80 x) {
    if (x.is_zero()) return x;
    // An even power of two apart from a 127- or 128-bit integer.
    const bool odd = (x.exponent_ & 1) != 0;
    const u128 n = u128{x.significand_} << (odd ? 64 : 63);
    const std::int64_t power = static_cast<std::int64_t>(x.exponent_) - (odd ? 127 : 126);
    const std::uint64_t root = integer_root(n);
    const u128 remainder = n - u128{root} * root;
    // The root lies at or above root + 1/2 exactly when the remainder exceeds
    // root; it never lies on the half itself.
    const u128 m = (u128{root} << 2) | (remainder > root ? 2 : 0);
    return Float80::round(false, power / 2 - 2, m, remainder != 0);
}

Float80 floor(Float80 x) {
    if (x.is_zero() || x.exponent_ >= 63) return x;
    if (x.exponent_ < 0) return x.negative_ ? Float80::from_int(-1) : Float80{};
    const int fraction_bits = 63 - x.exponent_;
    std::uint64_t whole = x.significand_ >> fraction_bits;
    const bool has_fraction = (x.significand_ & ((std::uint64_t{1} << fraction_bits) - 1)) != 0;
    if (x.negative_ && has_fraction) ++whole;
    return Float80::round(x.negative_, 0, whole, false);
}

Float80 nearest_whole(Float80 x) {
    if (x.is_zero() || x.exponent_ >= 63) return x;
    if (x.exponent_ < -1) return Float80::round(x.negative_, 0, 0, false);
    if (x.exponent_ == -1) {  // [1/2, 1): 1 above the half, 0 on it
        const bool up = x.significand_ > std::uint64_t{1} << 63;
        return Float80::round(x.negative_, 0, up ? 1 : 0, false);
    }
    const int fraction_bits = 63 - x.exponent_;  // 1 to 63
    std::uint64_t whole = x.significand_ >> fraction_bits;
    const std::uint64_t rest = x.significand_ & ((std::uint64_t{1} << fraction_bits) - 1);
    const std::uint64_t half = std::uint64_t{1} << (fraction_bits - 1);
    if (rounds_up(whole, rest, half)) ++whole;
    return Float80::exact(x.negative_, 0, whole);
}

Float80 scale(Float80 x, std::int64_t n) {
    if (x.is_zero()) return x;
    // Far beyond the range either way the result is the same.
    n = std::clamp<std::int64_t>(n, -100000, 100000);
    return Float80::round(x.negative_, x.exponent_ - 63 + n, x.significand_, false);
}

std::strong_ordering operator<=>(Float80 a, Float80 b) {
    if (a.is_zero() && b.is_zero()) return std::strong_ordering::equal;
    if (a.negative_ != b.negative_) return a.negative_ ? std::strong_ordering::less : std::strong_ordering::greater;
    std::strong_ordering magnitude = a.is_zero()   ? std::strong_ordering::less
                                     : b.is_zero() ? std::strong_ordering::greater
                                     // Field by field: the browser build's library has no <=> of tuples.
                                     : a.exponent_ != b.exponent_ ? a.exponent_ <=> b.exponent_
                                                                  : a.significand_ <=> b.significand_;
    if (!a.negative_) return magnitude;
    return 0 <=> magnitude;
}

}  // namespace zelvaronic
