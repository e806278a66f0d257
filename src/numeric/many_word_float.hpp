#pragma once
// A small floating format of 2, 4 or 8 words of 64 bits, for the evaluations
// of the transcendental steps (float80_math.hpp). Every operation truncates,
// so that its error is below one unit in the last place of its result.

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <utility>

#include "numeric/float80.hpp"
#include "numeric/float80_tables.hpp"
#include "numeric/wide_words.hpp"

namespace zelvaronic::many_words {

using wide::u128;
using wide::u64;

// The widest format, that of the last pass.
constexpr int kMaxWords = 8;

// A value (−1)^negative × m × 2^exponent with m an integer of `Words` words,
// least significant first, its leading bit set (or m zero).
template <int Words>
struct Approx {
    bool negative = false;
    std::int64_t exponent = 0;
    std::array<u64, Words> m{};

    bool is_zero() const { return m[Words - 1] == 0; }
};

template <int Words>
Approx<Words> from_constant(const std::array<u64, 9>& words, int exponent) {
    Approx<Words> a;
    for (int i = 0; i < Words; ++i) a.m[i] = words[Words - 1 - i];
    a.exponent = exponent - 64 * Words;
    return a;
}

// A 64-bit value times 2^exponent, exactly.
template <int Words>
Approx<Words> from_word(bool negative, u64 value, std::int64_t exponent) {
    Approx<Words> a;
    if (value == 0) return a;
    const int shift = std::countl_zero(value);
    a.negative = negative;
    a.m[Words - 1] = value << shift;
    a.exponent = exponent - shift - 64 * (Words - 1);
    return a;
}

template <int Words>
Approx<Words> from_float80(Float80 x) {
    return from_word<Words>(x.is_negative(), x.significand(), static_cast<std::int64_t>(x.exponent()) - 63);
}

// A value of the first pass's tables.
inline Approx<2> from_entry(const float80_tables::Entry& e) {
    Approx<2> a;
    a.negative = e.negative;
    a.exponent = e.exponent;
    a.m = {e.low, e.high};
    return a;
}

// The product, truncated to Words words.
template <int Words>
Approx<Words> operator*(const Approx<Words>& a, const Approx<Words>& b) {
    Approx<Words> r;
    if (a.is_zero() || b.is_zero()) return r;
    r.negative = a.negative != b.negative;
    std::array<u64, 2 * Words> p = wide::product(a.m, b.m);
    const bool short_by_one = (p[2 * Words - 1] >> 63) == 0;
    if (short_by_one) {
        for (int i = 2 * Words - 1; i > 0; --i) p[i] = (p[i] << 1) | (p[i - 1] >> 63);
        p[0] <<= 1;
    }
    for (int i = 0; i < Words; ++i) r.m[i] = p[Words + i];
    r.exponent = a.exponent + b.exponent + 64 * Words - (short_by_one ? 1 : 0);
    return r;
}

template <int Words>
bool magnitude_below(const Approx<Words>& a, const Approx<Words>& b) {
    if (a.is_zero()) return !b.is_zero();
    if (b.is_zero()) return false;
    if (a.exponent != b.exponent) return a.exponent < b.exponent;
    for (int i = Words - 1; i >= 0; --i)
        if (a.m[i] != b.m[i]) return a.m[i] < b.m[i];
    return false;
}

// The sum of two 2-word values in 128-bit integers, with a guard word for the
// aligned smaller operand as below.
inline Approx<2> add_2(const Approx<2>& a, const Approx<2>& b) {
    const u128 larger = (static_cast<u128>(a.m[1]) << 64) | a.m[0];
    u128 smaller = (static_cast<u128>(b.m[1]) << 64) | b.m[0];
    u64 guard = 0;
    const std::int64_t distance = a.exponent - b.exponent;
    if (distance >= 192) {
        smaller = 0;
    } else if (distance >= 128) {
        guard = static_cast<u64>(smaller >> (distance - 64));
        smaller = 0;
    } else if (distance >= 64) {
        guard = static_cast<u64>(smaller >> (distance - 64));
        smaller >>= distance;
    } else if (distance > 0) {
        guard = static_cast<u64>(smaller << (64 - distance));
        smaller >>= distance;
    }
    Approx<2> r;
    r.negative = a.negative;
    u128 high;
    if (a.negative == b.negative) {
        high = larger + smaller;
        if (high < larger) {  // carried: one bit more, the lowest one dropped
            guard = static_cast<u64>(high << 63) | (guard >> 1);
            high = (high >> 1) | (u128{1} << 127);
            r.exponent = a.exponent + 1;
        } else {
            r.exponent = a.exponent;
        }
    } else {
        const u64 borrow = guard != 0 ? 1 : 0;
        guard = 0 - guard;
        high = larger - smaller - borrow;
        r.exponent = a.exponent;
        if (high == 0 && guard == 0) return Approx<2>{};
    }
    // Normalise: the leading bit to the top, the guard word's bits behind it.
    const int zeros = high == 0 ? 128 + std::countl_zero(guard) : 128 - wide::bit_length(high);
    if (zeros >= 128) {
        high = static_cast<u128>(guard) << (zeros - 64);
    } else if (zeros > 0) {
        high = (high << zeros) |
               (zeros >= 64 ? static_cast<u128>(guard) << (zeros - 64) : static_cast<u128>(guard >> (64 - zeros)));
    }
    r.exponent -= zeros;
    r.m = {static_cast<u64>(high), static_cast<u64>(high >> 64)};
    return r;
}

// The sum, with one guard word for the aligned smaller operand, truncated.
template <int Words>
Approx<Words> operator+(Approx<Words> a, Approx<Words> b) {
    if (b.is_zero()) return a;
    if (a.is_zero()) return b;
    if (magnitude_below(a, b)) std::swap(a, b);
    if constexpr (Words == 2) return add_2(a, b);
    std::array<u64, Words + 2> larger{}, smaller{};  // a guard word below, a carry word above
    for (int i = 0; i < Words; ++i) {
        larger[i + 1] = a.m[i];
        smaller[i + 1] = b.m[i];
    }
    wide::shift_right(smaller, a.exponent - b.exponent);
    const std::array<u64, Words + 2> sum =
        a.negative == b.negative ? wide::sum(larger, smaller) : wide::difference(larger, smaller);
    Approx<Words> r;
    const int zeros = wide::leading_zeros(sum);
    if (zeros == 64 * (Words + 2)) return r;
    std::array<u64, Words + 2> aligned = sum;
    wide::shift_left(aligned, zeros);
    for (int i = 0; i < Words; ++i) r.m[i] = aligned[i + 2];
    r.negative = a.negative;
    r.exponent = a.exponent + 64 - zeros;
    return r;
}

template <int Words>
Approx<Words> operator-(Approx<Words> a) {
    a.negative = !a.negative;
    return a;
}

// n / d for 0 < n < d < 2^77, truncated: long division as many bits at a
// time as 128 bits hold beside the divisor.
template <int Words>
Approx<Words> quotient(bool negative, u128 n, u128 d) {
    // Bring n to [d/2, d): the first quotient bit is then 1.
    int shift = wide::bit_length(d) - wide::bit_length(n);
    n <<= shift;
    if (n >= d) {
        n >>= 1;
        --shift;
    }
    const int chunk = std::min(63, 127 - wide::bit_length(d));
    if constexpr (Words == 2) {
        // The leading 128 quotient bits straight into a 128-bit integer.
        u128 q = 0;
        for (int bits = 0; bits < 128;) {
            n <<= chunk;
            const u128 digits = n / d;
            n -= digits * d;
            const int take = std::min(chunk, 128 - bits);
            q = (q << take) | (digits >> (chunk - take));
            bits += take;
        }
        Approx<2> r;
        r.negative = negative;
        r.m = {static_cast<u64>(q), static_cast<u64>(q >> 64)};
        r.exponent = -shift - 128;
        return r;
    }
    const int chunks = (64 * Words + chunk - 1) / chunk;
    std::array<u64, Words + 2> q{};
    for (int c = 0; c < chunks; ++c) {
        n <<= chunk;
        wide::shift_left(q, chunk);
        q[0] |= static_cast<u64>(n / d);
        n %= d;
    }
    wide::shift_right(q, chunks * chunk - 64 * Words);
    Approx<Words> r;
    r.negative = negative;
    for (int i = 0; i < Words; ++i) r.m[i] = q[i];
    r.exponent = -shift - 64 * Words;
    return r;
}

template <int Words>
std::int64_t magnitude_exponent(const Approx<Words>& a) {
    return a.exponent + 64 * Words;  // |a| < 2^this
}

}  // namespace zelvaronic::many_words
