// y × log2(x), correctly rounded to the 80-bit format:
//
//   log2(x), x = 2^k × m, m in [√½, √2):  k + (2/ln 2) × atanh(s), s = (m − 1)/(m + 1),
//       atanh(s) = s × Σ s^2j / (2j + 1), |s| < 0.172,
//
// evaluated with 2, 4 and then 8 words until the rounding is certain
// (certain_rounding.hpp). log2(x) is irrational unless x is a power of two,
// which is taken first: the product is then neither exact nor on a rounding
// midpoint.
#include <array>
#include <cstdint>
#include <optional>

#include "numeric/certain_rounding.hpp"
#include "numeric/float80_math.hpp"
#include "numeric/float80_tables.hpp"
#include "numeric/many_word_fixed.hpp"
#include "numeric/many_word_float.hpp"
#include "numeric/series.hpp"
#include "numeric/wide_words.hpp"

namespace zelvaronic {

namespace {

using namespace many_words;

// 2/ln 2, its first 9 words: the words (most significant first) read as a
// fraction, times 2^2.
constexpr std::array<u64, 9> kTwoOverLn2Words = {0xb8aa3b295c17f0bb, 0xbe87fed0691d3e88, 0xeb577aa8dd695a58,
                                                 0x8b25166cd1a13247, 0xde1c43f755176cd6, 0x24d92f75c16be0b3,
                                                 0xea90b9e60c4a909f, 0xc4bfaf0353df39b3, 0x2fe294932617d9d5};
constexpr int kTwoOverLn2Exponent = 2;

// 1 / (2j + 1), the series of atanh(s) / s in s².
constexpr int kAtanhTerms = 110;
constexpr auto kOddReciprocals = [] {
    std::array<Coefficient, kAtanhTerms> table{};
    for (int j = 0; j < kAtanhTerms; ++j) table[j] = divided(kOne, 2 * j + 1);
    return table;
}();
constexpr auto kOddReciprocalsFixed = fixed_table(kOddReciprocals);

// Terms of a series of powers of z, |z| < 2^z_exponent, past which the rest
// is below 2^-series_bits: series_bits / −z_exponent.
constexpr int terms_for(int words, std::int64_t z_exponent) {
    const std::int64_t needed = series_bits(words);
    return static_cast<int>((needed + -z_exponent - 1) / -z_exponent);
}
static_assert(terms_for(kMaxWords, -5) < kAtanhTerms);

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

// y × log2(x), x > 0 and not a power of two, y not zero. The truncations of
// the evaluation, the series cut short and the two bits its sums can cancel
// stay within error_bound (certain_rounding.hpp).
template <int Words>
std::optional<Float80> y_log2_x_with(Float80 y, Float80 x, bool certain_only) {
    Approx<Words> log2_x;
    if constexpr (Words == 2)
        log2_x = log2_by_table(x);
    else
        log2_x = log2_of<Words>(x);
    return rounded(from_float80<Words>(y) * log2_x, certain_only);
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

}  // namespace detail

Float80 y_log2_x(Float80 y, Float80 x) {
    // A power of two has a whole logarithm: one exactly rounded product.
    if (x.significand() == u64{1} << 63) return y * Float80::from_int(x.exponent());
    if (y.is_zero()) return x < Float80::from_int(1) ? -y : y;
    if (const auto result = y_log2_x_with<2>(y, x, true)) return *result;
    if (const auto result = y_log2_x_with<4>(y, x, true)) return *result;
    return *y_log2_x_with<8>(y, x, /*certain_only=*/false);
}

}  // namespace zelvaronic
