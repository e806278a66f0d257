// y × log2(x) and 2^f − 1, correctly rounded to the 80-bit format.
//
// Both are evaluated in a small floating format of 2, 4 or 8 words of 64 bits
// (`Approx`), the sums of their series in fixed point of as many words
// (`Fixed`, for sums near 1). Every operation truncates, so that its error is
// below one unit in its last place. Each evaluation below adds up fewer than
// 32 such units, besides the series it cuts short: after 2^-(64 × words + 4)
// of the sum, or after 2^-112 in the first pass, whose tables and shorter
// series make it fast. The rounding test allows 1024 units, 2^19 in the first
// pass, and accepts the rounded result only when the whole interval the true
// value can lie in rounds to it.
// Otherwise the evaluation is repeated with twice as many words (Ziv's
// strategy).
//
//   log2(x), x = 2^k × m, m in [√½, √2):  k + (2/ln 2) × atanh(s), s = (m − 1)/(m + 1),
//       atanh(s) = s × Σ s^2j / (2j + 1), |s| < 0.172.
//   2^f − 1 = expm1(w), w = f × ln 2, |w| < 0.347:  w × Σ w^j / (j + 1)!.
//
// Neither can be exact nor lie on a rounding midpoint apart from the cases
// taken first: log2(x) is irrational unless x is a power of two, and 2^f is
// irrational for every f that is not a whole number.
#include "numeric/float80_math.hpp"

#include "numeric/float80_tables.hpp"

#include <array>
#include <bit>
#include <algorithm>
#include <cstdint>
#include <tuple>
#include <type_traits>

namespace zelvaronic {

namespace {

using u64 = std::uint64_t;
using u128 = unsigned __int128;

constexpr int kMaxWords = 8;
// Where the sums of the series stop, and the error bound of a result in units
// of its last place: the first pass (2 words) stops at 2^-112, which with the
// two bits a sum can cancel stays below 2^18 units.
constexpr int series_bits(int words) { return words == 2 ? 112 : 64 * words + 4; }
constexpr u64 error_bound(int words) { return words == 2 ? u64{1} << 19 : 1024; }

// ln 2 and 2/ln 2, their first 9 words: each value is the words (most
// significant first) read as a fraction, times 2^exponent.
constexpr std::array<u64, 9> kLn2Words = {
    0xb17217f7d1cf79ab, 0xc9e3b39803f2f6af, 0x40f343267298b62d, 0x8a0d175b8baafa2b, 0xe7b876206debac98,
    0x559552fb4afa1b10, 0xed2eae35c1382144, 0x27573b291169b825, 0x3e96ca16224ae8c5};
constexpr int kLn2Exponent = 0;
constexpr std::array<u64, 9> kTwoOverLn2Words = {
    0xb8aa3b295c17f0bb, 0xbe87fed0691d3e88, 0xeb577aa8dd695a58, 0x8b25166cd1a13247, 0xde1c43f755176cd6,
    0x24d92f75c16be0b3, 0xea90b9e60c4a909f, 0xc4bfaf0353df39b3, 0x2fe294932617d9d5};
constexpr int kTwoOverLn2Exponent = 2;

// A fraction of kMaxWords words (least significant first) in [1/2, 1), times
// 2^exponent: the coefficients of the series, made by the compiler.
struct Coefficient {
    std::array<u64, kMaxWords> words{};
    int exponent = 0;
};

// value / n, truncated, renormalised.
constexpr Coefficient divided(const Coefficient& value, u64 n) {
    std::array<u64, kMaxWords + 1> quotient{};
    u128 remainder = 0;
    for (int i = kMaxWords - 1; i >= -1; --i) {
        const u128 current = (remainder << 64) | (i >= 0 ? value.words[i] : 0);
        quotient[i + 1] = static_cast<u64>(current / n);
        remainder = current % n;
    }
    // The quotient is value / n × 2^64; shift its leading bit to the top.
    int shift = 0;
    while (shift < 64 && (quotient[kMaxWords] >> (63 - shift)) == 0) ++shift;
    Coefficient result;
    for (int i = 0; i < kMaxWords; ++i) {
        const u64 high = quotient[i + 1] << shift;
        const u64 low = shift == 0 ? 0 : quotient[i] >> (64 - shift);
        result.words[i] = high | low;
    }
    result.exponent = value.exponent - shift;
    return result;
}

constexpr Coefficient kOne = [] {
    Coefficient one;
    one.words[kMaxWords - 1] = u64{1} << 63;
    one.exponent = 1;
    return one;
}();

// 1 / (2j + 1), the series of atanh(s) / s in s².
constexpr int kAtanhTerms = 110;
constexpr auto kOddReciprocals = [] {
    std::array<Coefficient, kAtanhTerms> table{};
    for (int j = 0; j < kAtanhTerms; ++j) table[j] = divided(kOne, 2 * j + 1);
    return table;
}();

// 1 / n!, for the series of expm1(w) / w.
constexpr int kFactorials = 100;
constexpr auto kFactorialReciprocals = [] {
    std::array<Coefficient, kFactorials> table{};
    table[0] = kOne;
    for (int n = 1; n < kFactorials; ++n) table[n] = divided(table[n - 1], n);
    return table;
}();

// A coefficient below 2 in fixed point, n / 2^(64 × kMaxWords − 1), truncated.
constexpr std::array<u64, kMaxWords> fixed_coefficient(const Coefficient& c) {
    std::array<u64, kMaxWords> n{};  // c = words / 2^(64 × kMaxWords) × 2^exponent
    const int shift = 1 - c.exponent;
    for (int i = 0; i < kMaxWords; ++i) {
        const int from = i + shift / 64;
        const int rest = shift % 64;
        const u64 low = from < kMaxWords ? c.words[from] >> rest : 0;
        const u64 high = (rest != 0 && from + 1 < kMaxWords) ? c.words[from + 1] << (64 - rest) : 0;
        n[i] = low | high;
    }
    return n;
}

constexpr auto fixed_table(const auto& coefficients) {
    std::array<std::array<u64, kMaxWords>, std::tuple_size_v<std::decay_t<decltype(coefficients)>>> table{};
    for (std::size_t i = 0; i < table.size(); ++i) table[i] = fixed_coefficient(coefficients[i]);
    return table;
}
constexpr auto kOddReciprocalsFixed = fixed_table(kOddReciprocals);
constexpr auto kFactorialReciprocalsFixed = fixed_table(kFactorialReciprocals);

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

// Shifts a word array left by bits (less than 64 × its size), filling zeros.
template <std::size_t N>
void shift_left(std::array<u64, N>& a, int bits) {
    const int words = bits / 64;
    const int rest = bits % 64;
    for (int i = static_cast<int>(N) - 1; i >= 0; --i) {
        const int from = i - words;
        const u64 high = from >= 0 ? a[from] << rest : 0;
        const u64 low = (rest != 0 && from - 1 >= 0) ? a[from - 1] >> (64 - rest) : 0;
        a[i] = high | low;
    }
}

template <std::size_t N>
void shift_right(std::array<u64, N>& a, std::int64_t bits) {
    if (bits >= static_cast<std::int64_t>(64 * N)) {
        a.fill(0);
        return;
    }
    const int words = static_cast<int>(bits / 64);
    const int rest = static_cast<int>(bits % 64);
    for (int i = 0; i < static_cast<int>(N); ++i) {
        const int from = i + words;
        const u64 low = from < static_cast<int>(N) ? a[from] >> rest : 0;
        const u64 high = (rest != 0 && from + 1 < static_cast<int>(N)) ? a[from + 1] << (64 - rest) : 0;
        a[i] = low | high;
    }
}

template <std::size_t N>
int leading_zeros(const std::array<u64, N>& a) {
    for (int i = static_cast<int>(N) - 1; i >= 0; --i)
        if (a[i] != 0) return 64 * (static_cast<int>(N) - 1 - i) + std::countl_zero(a[i]);
    return 64 * static_cast<int>(N);
}

// The product, truncated to Words words.
template <int Words>
Approx<Words> operator*(const Approx<Words>& a, const Approx<Words>& b) {
    Approx<Words> r;
    if (a.is_zero() || b.is_zero()) return r;
    r.negative = a.negative != b.negative;
    std::array<u64, 2 * Words> p{};
    for (int i = 0; i < Words; ++i) {
        u64 carry = 0;
        for (int j = 0; j < Words; ++j) {
            const u128 t = static_cast<u128>(a.m[i]) * b.m[j] + p[i + j] + carry;
            p[i + j] = static_cast<u64>(t);
            carry = static_cast<u64>(t >> 64);
        }
        p[i + Words] = carry;
    }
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

int bit_length(u128 v) {
    const auto high = static_cast<u64>(v >> 64);
    return high != 0 ? 128 - std::countl_zero(high) : 64 - std::countl_zero(static_cast<u64>(v));
}

// The sum of two 2-word values in 128-bit integers, with a guard word for the
// aligned smaller operand as below.
Approx<2> add_2(const Approx<2>& a, const Approx<2>& b) {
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
    const int zeros = high == 0 ? 128 + std::countl_zero(guard) : 128 - bit_length(high);
    if (zeros >= 128) {
        high = static_cast<u128>(guard) << (zeros - 64);
    } else if (zeros > 0) {
        high = (high << zeros) | (zeros >= 64 ? static_cast<u128>(guard) << (zeros - 64) : static_cast<u128>(guard >> (64 - zeros)));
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
    shift_right(smaller, a.exponent - b.exponent);
    std::array<u64, Words + 2> sum{};
    if (a.negative == b.negative) {
        u64 carry = 0;
        for (int i = 0; i < Words + 2; ++i) {
            const u128 t = static_cast<u128>(larger[i]) + smaller[i] + carry;
            sum[i] = static_cast<u64>(t);
            carry = static_cast<u64>(t >> 64);
        }
    } else {
        u64 borrow = 0;
        for (int i = 0; i < Words + 2; ++i) {
            const u128 t = static_cast<u128>(larger[i]) - smaller[i] - borrow;
            sum[i] = static_cast<u64>(t);
            borrow = (t >> 64) != 0 ? 1 : 0;
        }
    }
    Approx<Words> r;
    const int zeros = leading_zeros(sum);
    if (zeros == 64 * (Words + 2)) return r;
    shift_left(sum, zeros);
    for (int i = 0; i < Words; ++i) r.m[i] = sum[i + 2];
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
    int shift = bit_length(d) - bit_length(n);
    n <<= shift;
    if (n >= d) {
        n >>= 1;
        --shift;
    }
    const int chunk = std::min(63, 127 - bit_length(d));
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
        shift_left(q, chunk);
        q[0] |= static_cast<u64>(n / d);
        n %= d;
    }
    shift_right(q, chunks * chunk - 64 * Words);
    Approx<Words> r;
    r.negative = negative;
    for (int i = 0; i < Words; ++i) r.m[i] = q[i];
    r.exponent = -shift - 64 * Words;
    return r;
}

// Numbers below 2 in fixed point, N / 2^(64 × Words − 1), for the sums of the
// series, which need their error small against 1 only.
template <int Words>
struct Fixed {
    std::array<u64, Words> n{};
};

template <int Words>
Fixed<Words> fixed_from_table(const std::array<u64, kMaxWords>& n) {
    Fixed<Words> f;
    for (int i = 0; i < Words; ++i) f.n[i] = n[kMaxWords - Words + i];
    return f;
}

// |a| in fixed point, truncated; a below 2.
template <int Words>
Fixed<Words> fixed_from(const Approx<Words>& a) {
    Fixed<Words> f{a.m};
    if (a.is_zero()) return f;
    shift_right(f.n, -(a.exponent + 64 * Words - 1));
    return f;
}

template <int Words>
Approx<Words> approx_from(bool negative, Fixed<Words> f) {
    Approx<Words> a;
    const int zeros = leading_zeros(f.n);
    if (zeros == 64 * Words) return a;
    shift_left(f.n, zeros);
    a.m = f.n;
    a.negative = negative;
    a.exponent = -(64 * Words - 1) - zeros;
    return a;
}

template <int Words>
Fixed<Words> operator*(const Fixed<Words>& a, const Fixed<Words>& b) {
    std::array<u64, 2 * Words> p{};
    for (int i = 0; i < Words; ++i) {
        u64 carry = 0;
        for (int j = 0; j < Words; ++j) {
            const u128 t = static_cast<u128>(a.n[i]) * b.n[j] + p[i + j] + carry;
            p[i + j] = static_cast<u64>(t);
            carry = static_cast<u64>(t >> 64);
        }
        p[i + Words] = carry;
    }
    Fixed<Words> r;
    for (int i = 0; i < Words; ++i) r.n[i] = (p[Words - 1 + i] >> 63) | (p[Words + i] << 1);
    return r;
}

template <int Words>
Fixed<Words> operator+(const Fixed<Words>& a, const Fixed<Words>& b) {
    Fixed<Words> r;
    u64 carry = 0;
    for (int i = 0; i < Words; ++i) {
        const u128 t = static_cast<u128>(a.n[i]) + b.n[i] + carry;
        r.n[i] = static_cast<u64>(t);
        carry = static_cast<u64>(t >> 64);
    }
    return r;
}

template <int Words>
Fixed<Words> operator-(const Fixed<Words>& a, const Fixed<Words>& b) {
    Fixed<Words> r;
    u64 borrow = 0;
    for (int i = 0; i < Words; ++i) {
        const u128 t = static_cast<u128>(a.n[i]) - b.n[i] - borrow;
        r.n[i] = static_cast<u64>(t);
        borrow = (t >> 64) != 0 ? 1 : 0;
    }
    return r;
}

// m rounded to the format when the whole interval [m − bound, m + bound], in
// units of its last place, rounds to one value; nothing otherwise, unless the
// caller takes the rounding of m itself.
template <int Words>
std::optional<Float80> rounded(const Approx<Words>& a, bool certain_only) {
    const auto round_with_offset = [&](bool below, u64 offset) {
        std::array<u64, Words + 1> w{};
        for (int i = 0; i < Words; ++i) w[i] = a.m[i];
        u64 carry = offset;  // a borrow when below
        for (int i = 0; i < Words + 1 && carry != 0; ++i) {
            const u64 before = w[i];
            w[i] = below ? before - carry : before + carry;
            carry = below ? (before < carry ? 1 : 0) : (w[i] < before ? 1 : 0);
        }
        // The leading 128 bits, and a sticky bit for any below them.
        const int zeros = leading_zeros(w);
        shift_left(w, zeros);
        const u128 top = (static_cast<u128>(w[Words]) << 64) | w[Words - 1];
        bool sticky = false;
        for (int i = 0; i < Words - 1; ++i) sticky = sticky || w[i] != 0;
        const std::int64_t scale = a.exponent + 64 * (Words + 1) - zeros - 128;
        return Float80::round(a.negative, scale, top, sticky);
    };
    if (!certain_only) return round_with_offset(false, 0);
    if constexpr (Words == 2) {
        // A normal result keeps the upper 64 of the 128 bits: then only a
        // midpoint, the lower 64 bits at 2^63, can lie within the bound.
        const std::int64_t leading = a.exponent + 127;
        if (leading >= Float80::kExtended.min_exponent && leading < Float80::kExtended.max_exponent) {
            const u64 below = a.m[0];
            const u64 half = u64{1} << 63;
            if ((below > half ? below - half : half - below) <= error_bound(2)) return std::nullopt;
            return Float80::round(a.negative, a.exponent, (static_cast<u128>(a.m[1]) << 64) | below, false);
        }
    }
    const Float80 low = round_with_offset(true, error_bound(Words));
    const Float80 high = round_with_offset(false, error_bound(Words));
    if (low.sign_exponent_bits() != high.sign_exponent_bits() || low.significand_bits() != high.significand_bits())
        return std::nullopt;
    return low;
}

// Terms of a series of powers of z, |z| < 2^z_exponent, past which the rest
// is below 2^-series_bits: series_bits / −z_exponent.
constexpr int terms_for(int words, std::int64_t z_exponent) {
    const std::int64_t needed = series_bits(words);
    return static_cast<int>((needed + -z_exponent - 1) / -z_exponent);
}

// The same for the series of expm1(w) / w, |w| < 2^w_exponent <= 1/2, its
// terms w^j / (j + 1)! bounded with the factorials' whole binary logarithms.
constexpr int exp_terms(int words, std::int64_t w_exponent) {
    int terms = 1;
    for (std::int64_t bound = 0; bound >= -series_bits(words); ++terms)
        bound += w_exponent - (63 - std::countl_zero(static_cast<u64>(terms + 1)));
    return terms;
}
static_assert(2 * (exp_terms(kMaxWords, -1) / 2 + 1) + 2 < kFactorials);

// The pairs of terms E and O take, by the exponent of |w|, looked up.
template <int Words>
int exp_pairs(std::int64_t w_exponent) {
    static constexpr auto kPairs = [] {
        std::array<int, 64 * Words + 8> pairs{};
        for (std::size_t i = 1; i < pairs.size(); ++i) pairs[i] = exp_terms(Words, -static_cast<int>(i)) / 2 + 1;
        return pairs;
    }();
    const std::int64_t index = -w_exponent;
    return index < static_cast<std::int64_t>(kPairs.size()) ? kPairs[index] : 1;
}
static_assert(terms_for(kMaxWords, -5) < kAtanhTerms);

template <int Words>
std::int64_t magnitude_exponent(const Approx<Words>& a) {
    return a.exponent + 64 * Words;  // |a| < 2^this
}

// Σ coefficient(i) × z^i for i = 0 to last, by Horner's rule. In the first
// pass, where z < 2^-13, the terms from z^4 on add up to less than 2^-55 and
// need only 64 bits (fixed point N / 2^63) to keep the sum within 2^-116.
template <int Words, class Coefficient>
Fixed<Words> horner(const Fixed<Words>& z, int last, Coefficient coefficient) {
    int i = last;
    Fixed<Words> sum;
    if constexpr (Words == 2) {
        constexpr int kFullFrom = 3;
        if (last > kFullFrom) {
            const u64 z64 = z.n[1];
            u64 narrow = coefficient(i)[kMaxWords - 1];
            for (--i; i > kFullFrom; --i)
                narrow = coefficient(i)[kMaxWords - 1] + static_cast<u64>((static_cast<u128>(z64) * narrow) >> 63);
            sum.n = {0, narrow};
            for (; i >= 0; --i) sum = fixed_from_table<Words>(coefficient(i)) + z * sum;
            return sum;
        }
    }
    sum = fixed_from_table<Words>(coefficient(i));
    for (--i; i >= 0; --i) sum = fixed_from_table<Words>(coefficient(i)) + z * sum;
    return sum;
}

// atanh(s) / s = Σ s^2j / (2j + 1), by Horner's rule in s², in fixed point.
template <int Words>
Approx<Words> atanh_over(const Approx<Words>& s) {
    const Approx<Words> s2 = s * s;
    const int terms = terms_for(Words, magnitude_exponent(s2));
    const Fixed<Words> sum = horner(fixed_from(s2), terms, [](int j) { return kOddReciprocalsFixed[j]; });
    return approx_from(false, sum);
}

// log2(x), x > 0 and not a power of two, with m = significand / 2^63, or / 2^64
// above √2, so that m is in [√½, √2): k + (2/ln 2) × atanh((m − 1)/(m + 1)).
template <int Words>
Approx<Words> log2_of(Float80 x) {
    constexpr u64 kRootTwo = 0xB504F333F9DE6484;  // √2 × 2^63, rounded down
    const u64 significand = x.significand();
    const bool above_root_two = significand > kRootTwo;
    const std::int64_t k = static_cast<std::int64_t>(x.exponent()) + (above_root_two ? 1 : 0);
    const u128 one = above_root_two ? u128{1} << 64 : u128{1} << 63;
    const u128 n = above_root_two ? one - significand : significand - one;
    const u128 d = one + significand;
    const Approx<Words> s = quotient<Words>(above_root_two, n, d);
    const Approx<Words> log2_m = from_constant<Words>(kTwoOverLn2Words, kTwoOverLn2Exponent) * (s * atanh_over(s));
    // |log2 m| <= 1/2 and |k| >= 1: the sum cancels at most two bits.
    if (k == 0) return log2_m;
    return from_word<Words>(k < 0, static_cast<u64>(k < 0 ? -k : k), 0) + log2_m;
}

Approx<2> from_entry(const float80_tables::Entry& e) {
    Approx<2> a;
    a.negative = e.negative;
    a.exponent = e.exponent;
    a.m = {e.low, e.high};
    return a;
}

// The first pass's log2(x) by a table: with m = significand / 2^63 in [1, 2)
// and i its first six fraction bits, z = m × R_i / 1024 − 1 is exact and
// within 1/64 of 0, and log2(x) = k − log2(R_i / 1024) + log2(1 + z), the last
// by the same series in s = z / (2 + z), now a third as long.
Approx<2> log2_by_table(Float80 x) {
    const u64 significand = x.significand();
    const int i = static_cast<int>((significand >> 57) & 63);
    const u128 product = static_cast<u128>(significand) * float80_tables::kReciprocals[i];  // (1 + z) × 2^73
    const u128 one = u128{1} << 73;
    const bool below = product < one;
    const u128 n = below ? one - product : product - one;
    const Approx<2> s = quotient<2>(below, n, product + one);
    const Approx<2> log2_1pz = from_constant<2>(kTwoOverLn2Words, kTwoOverLn2Exponent) * (s * atanh_over(s));
    // |log2(1 + z)| < 0.023 and the whole result is at least 0.011 away from 0
    // unless k − log2(R_i / 1024) is 0: the sum cancels at most two bits.
    const std::int64_t k = x.exponent();
    const Approx<2> whole = from_word<2>(k < 0, static_cast<u64>(k < 0 ? -k : k), 0);
    return (whole + from_entry(float80_tables::kMinusLog2Reciprocals[i])) + log2_1pz;
}

// y × log2(x), x > 0 and not a power of two, y not zero.
template <int Words>
std::optional<Float80> y_log2_x_with(Float80 y, Float80 x, bool certain_only) {
    Approx<Words> log2_x;
    if constexpr (Words == 2)
        log2_x = log2_by_table(x);
    else
        log2_x = log2_of<Words>(x);
    return rounded(from_float80<Words>(y) * log2_x, certain_only);
}

// expm1(w) = w × Σ w^j / (j + 1)!, the sum in fixed point, split into the
// even and odd powers so that both halves have positive terms:
// E(w²) ± |w| × O(w²).
template <int Words>
Approx<Words> expm1_of(const Approx<Words>& w) {
    const Fixed<Words> magnitude = fixed_from(w);
    const Fixed<Words> w2 = magnitude * magnitude;
    const int pairs = exp_pairs<Words>(magnitude_exponent(w));
    const auto& c = kFactorialReciprocalsFixed;
    const Fixed<Words> even = horner(w2, pairs, [&](int i) { return c[2 * i + 1]; });
    const Fixed<Words> odd = horner(w2, pairs, [&](int i) { return c[2 * i + 2]; });
    const Fixed<Words> odd_part = magnitude * odd;
    const Fixed<Words> sum = w.negative ? even - odd_part : even + odd_part;
    return w * approx_from(false, sum);
}

// The first pass's 2^f − 1 by a table: f = j/64 + r with |r| <= 1/128, and
// 2^f − 1 = E_j + (E_j + 1) × expm1(r × ln 2), E_j = 2^(j/64) − 1. For j not 0,
// |E_j| > 0.0107 and the other term is below 0.0055: the sum cancels at most
// two bits.
Approx<2> two_to_the_minus_one_by_table(Float80 f) {
    // f = ±significand × 2^(exponent − 63), so f × 64 = ±significand / 2^shift;
    // below 1/64, j is 0 and r is f itself.
    const u64 significand = f.significand();
    const int shift = 57 - f.exponent();
    u64 nearest = 0;  // |j|, f × 64 rounded to nearest, ties to even
    if (shift <= 63) {
        nearest = significand >> shift;
        const u64 rest = significand & ((u64{1} << shift) - 1);
        const u64 half = u64{1} << (shift - 1);
        if (rest > half || (rest == half && (nearest & 1) != 0)) ++nearest;
    }
    // r = f − j/64, exactly, on f's grid.
    const u128 taken = static_cast<u128>(nearest) << (shift <= 63 ? shift : 0);
    const bool r_below = taken > significand;
    const u128 r = r_below ? taken - significand : significand - taken;
    const Approx<2> ln2 = from_constant<2>(kLn2Words, kLn2Exponent);
    const Approx<2> part = r == 0 ? Approx<2>{}
                                  : expm1_of(from_word<2>(f.is_negative() != r_below, static_cast<u64>(r),
                                                          static_cast<std::int64_t>(f.exponent()) - 63) *
                                             ln2);
    if (nearest == 0) return part;
    const int j = f.is_negative() ? -static_cast<int>(nearest) : static_cast<int>(nearest);
    const Approx<2> e_j = from_entry(float80_tables::kTwoToTheJth64thMinusOne[j + 32]);
    return e_j + (e_j + from_word<2>(false, 1, 0)) * part;
}

// 2^f − 1 for 0 < |f| <= 1/2: expm1(f × ln 2).
template <int Words>
std::optional<Float80> two_to_the_minus_one_with(Float80 f, bool certain_only) {
    if constexpr (Words == 2) {
        if (f.exponent() < -1 || f.magnitude() == Float80::round(false, -1, 1, false))
            return rounded(two_to_the_minus_one_by_table(f), certain_only);
    }
    const Approx<Words> w = from_float80<Words>(f) * from_constant<Words>(kLn2Words, kLn2Exponent);
    return rounded(expm1_of(w), certain_only);
}

}  // namespace

namespace detail {

std::optional<Float80> y_log2_x_at(int words, Float80 y, Float80 x) {
    switch (words) {
        case 2: return y_log2_x_with<2>(y, x, true);
        case 4: return y_log2_x_with<4>(y, x, true);
        default: return y_log2_x_with<8>(y, x, true);
    }
}

std::optional<Float80> two_to_the_minus_one_at(int words, Float80 f) {
    switch (words) {
        case 2: return two_to_the_minus_one_with<2>(f, true);
        case 4: return two_to_the_minus_one_with<4>(f, true);
        default: return two_to_the_minus_one_with<8>(f, true);
    }
}

}  // namespace detail

// With 512 bits the interval is 2^-500 of the result wide: an input whose value
// lay that close to a rounding midpoint without lying on it would need 440
// equal bits in a row after the 64th. The last pass therefore takes its own
// rounding rather than fail.
Float80 y_log2_x(Float80 y, Float80 x) {
    // A power of two has a whole logarithm: one exactly rounded product.
    if (x.significand() == u64{1} << 63) return y * Float80::from_int(x.exponent());
    if (y.is_zero()) return x < Float80::from_int(1) ? -y : y;
    if (const auto result = y_log2_x_with<2>(y, x, true)) return *result;
    if (const auto result = y_log2_x_with<4>(y, x, true)) return *result;
    return *y_log2_x_with<8>(y, x, /*certain_only=*/false);
}

Float80 two_to_the_minus_one(Float80 f) {
    if (f.is_zero()) return f;
    if (const auto result = two_to_the_minus_one_with<2>(f, true)) return *result;
    if (const auto result = two_to_the_minus_one_with<4>(f, true)) return *result;
    return *two_to_the_minus_one_with<8>(f, /*certain_only=*/false);
}

Float80 ln2() { return Float80::round(false, -64, kLn2Words[0] + 1, false); }

}  // namespace zelvaronic
