#pragma once
// The 80-bit double-extended format in portable integer code: a sign, a 64-bit
// significand and the format's 15-bit exponent range with its subnormals. Every
// operation is rounded once to nearest, ties to even, exactly as the format
// defines it, so the same source gives the same bits on every processor.
//
// Values are finite, or infinite after an overflow; there is no not-a-number.
// Operations that would make one (0 / 0, x / 0, the root of a negative value)
// are the caller's to refuse, and no operation takes an infinite operand.

#include <bit>
#include <compare>
#include <cstdint>

#include "numeric/ties_to_even.hpp"
#include "numeric/wide_words.hpp"

namespace zelvaronic {

class Float80 {
public:
    constexpr Float80() = default;  // +0

    static Float80 from_single(float value) {
        const auto bits = std::bit_cast<std::uint32_t>(value);
        const bool negative = (bits >> 31) != 0;
        const int biased = static_cast<int>((bits >> 23) & 0xFF);
        std::uint64_t fraction = bits & 0x7FFFFF;
        if (biased == 0xFF) return round(negative, 16384, 1, false);  // an infinity stays one
        if (biased != 0) fraction |= 0x800000;
        return exact(negative, (biased == 0 ? 1 : biased) - 127 - 23, fraction);
    }
    static Float80 from_double(double value) {
        const auto bits = std::bit_cast<std::uint64_t>(value);
        const bool negative = (bits >> 63) != 0;
        const int biased = static_cast<int>((bits >> 52) & 0x7FF);
        std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
        if (biased == 0x7FF) return round(negative, 16384, 1, false);  // an infinity stays one
        if (biased != 0) fraction |= std::uint64_t{1} << 52;
        return exact(negative, (biased == 0 ? 1 : biased) - 1023 - 52, fraction);
    }
    static Float80 from_int(std::int64_t value) {
        const bool negative = value < 0;
        const auto magnitude = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
        return exact(negative, 0, magnitude);
    }
    // The 80-bit memory encoding: sign and biased exponent, significand with
    // its explicit integer bit.
    static Float80 from_bits(std::uint16_t sign_exponent, std::uint64_t significand);

    std::uint16_t sign_exponent_bits() const;
    std::uint64_t significand_bits() const;

    // Rounded to the nearest single or double, ties to even, subnormals
    // included; beyond the format's range the result is infinite.
    float to_single() const {
        // A normal single, the common case inline: the upper 24 bits kept, ties
        // to even, a carry into the next power of two moving the exponent
        // through the sum.
        if (significand_ != 0 && exponent_ >= -126 && exponent_ < 127) {
            std::uint64_t kept = significand_ >> 40;
            const std::uint64_t rest = significand_ & ((std::uint64_t{1} << 40) - 1);
            const std::uint64_t half = std::uint64_t{1} << 39;
            if (rounds_up(kept, rest, half)) ++kept;
            const std::uint32_t sign = negative_ ? 0x80000000u : 0;
            const auto biased = static_cast<std::uint32_t>(exponent_ + 127);
            return std::bit_cast<float>(sign | ((biased << 23) + static_cast<std::uint32_t>(kept - (1u << 23))));
        }
        return single_near_the_ends();
    }
    double to_double() const;

    bool is_zero() const { return significand_ == 0; }
    bool is_negative() const { return negative_; }
    bool is_infinite() const { return exponent_ == kInfiniteExponent; }
    // The exponent of the leading bit (value = significand × 2^(exponent − 63))
    // and the significand with its leading bit at bit 63; 0 for zero.
    std::int32_t exponent() const { return exponent_; }
    std::uint64_t significand() const { return significand_; }

    Float80 operator-() const {
        Float80 negated = *this;
        negated.negative_ = !negative_;
        return negated;
    }
    Float80 magnitude() const {
        Float80 positive = *this;
        positive.negative_ = false;
        return positive;
    }

    friend Float80 operator+(Float80 a, Float80 b) {
        if (b.is_zero()) return a.is_zero() && a.negative_ != b.negative_ ? Float80{} : a;
        if (a.is_zero()) return b;
        if (a.exponent_ < b.exponent_ || (a.exponent_ == b.exponent_ && a.significand_ < b.significand_)) {
            const Float80 larger = b;
            b = a;
            a = larger;
        }

        // Both significands with 63 bits of room below them; the smaller is moved
        // to the larger one's exponent, what falls off kept as a sticky bit.
        const unsigned __int128 larger = static_cast<unsigned __int128>(a.significand_) << 63;
        unsigned __int128 smaller = static_cast<unsigned __int128>(b.significand_) << 63;
        const std::int64_t distance = static_cast<std::int64_t>(a.exponent_) - b.exponent_;
        bool sticky = false;
        if (distance >= 127) {
            smaller = 0;
            sticky = true;
        } else if (distance > 0) {
            sticky = (smaller & ((static_cast<unsigned __int128>(1) << distance) - 1)) != 0;
            smaller >>= distance;
        }

        const std::int64_t scale = static_cast<std::int64_t>(a.exponent_) - 126;
        if (a.negative_ == b.negative_) return round(a.negative_, scale, larger + smaller, sticky);
        // The true difference lies a fraction below larger − smaller when bits fell off.
        const unsigned __int128 difference = larger - smaller - (sticky ? 1 : 0);
        if (difference == 0 && !sticky) return Float80{};  // x − x is +0
        return round(a.negative_, scale, difference, sticky);
    }
    friend Float80 operator-(Float80 a, Float80 b) { return a + -b; }
    friend Float80 operator*(Float80 a, Float80 b) {
        const bool negative = a.negative_ != b.negative_;
        if (a.is_zero() || b.is_zero()) return round(negative, 0, 0, false);
        const unsigned __int128 product = static_cast<unsigned __int128>(a.significand_) * b.significand_;
        return round(negative, static_cast<std::int64_t>(a.exponent_) + b.exponent_ - 126, product, false);
    }
    friend Float80 operator/(Float80 a, Float80 b);  // b not zero
    friend Float80 square_root(Float80 x);           // x not below zero; √−0 = −0

    // Whole numbers: the largest not above x, and the nearest (ties to even,
    // the sign kept on a zero result).
    friend Float80 floor(Float80 x);
    friend Float80 nearest_whole(Float80 x);
    // x × 2^n, rounded only where the result leaves the normal range.
    friend Float80 scale(Float80 x, std::int64_t n);

    // By the exact values; +0 and −0 are equal.
    friend std::strong_ordering operator<=>(Float80 a, Float80 b);
    friend bool operator==(Float80 a, Float80 b) { return (a <=> b) == 0; }

    // The value negative × m × 2^scale, m not zero, rounded to the format. A
    // sticky bit stands for a non-zero remainder below the last bit of m; m
    // must then hold at least two bits more than the format keeps.
    static Float80 round(bool negative, std::int64_t scale, unsigned __int128 m, bool sticky) {
        // The common case inline: a normal result of this format.
        if (m != 0) {
            if (sticky) m |= 1;
            const int length = wide::bit_length(m);
            const std::int64_t top = scale + length - 1;
            if (top >= kExtended.min_exponent && top < kExtended.max_exponent) {
                const unsigned __int128 aligned = m << (128 - length);
                std::uint64_t kept = static_cast<std::uint64_t>(aligned >> 64);
                const auto rest = static_cast<std::uint64_t>(aligned);
                const std::uint64_t half = std::uint64_t{1} << 63;
                Float80 result;
                result.negative_ = negative;
                result.exponent_ = static_cast<std::int32_t>(top);
                if (rounds_up(kept, rest, half)) {
                    if (++kept == 0) {  // carried into the next power of two, still below the largest exponent
                        kept = half;
                        ++result.exponent_;
                    }
                }
                result.significand_ = kept;
                return result;
            }
        }
        return round_to(kExtended, negative, scale, m, sticky);
    }

    // Formats smaller than this one, for the roundings to single and double.
    struct Format {
        int precision;     // significand bits, the leading one included
        int min_exponent;  // exponent of the smallest normal number
        int max_exponent;  // exponent of the largest finite number
    };
    static constexpr Format kExtended{64, -16382, 16383};
    static Float80 round_to(const Format& format, bool negative, std::int64_t scale, unsigned __int128 m, bool sticky);

private:
    static constexpr std::int32_t kInfiniteExponent = 0x7FFFFFFF;

    // A significand of up to 64 bits times 2^scale, exactly.
    static Float80 exact(bool negative, std::int64_t scale, std::uint64_t significand) {
        Float80 result;
        result.negative_ = negative;
        if (significand == 0) return result;
        const int zeros = std::countl_zero(significand);
        result.significand_ = significand << zeros;
        result.exponent_ = static_cast<std::int32_t>(scale + 63 - zeros);
        return result;
    }
    float single_near_the_ends() const;
    static Float80 round_near_the_ends(const Format& format, Float80 result, std::int64_t scale, unsigned __int128 m,
                                       std::int64_t top);

    bool negative_ = false;
    std::int32_t exponent_ = 0;
    std::uint64_t significand_ = 0;
};

}  // namespace zelvaronic
