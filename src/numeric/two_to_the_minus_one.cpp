// 2^f − 1, correctly rounded to the 80-bit format:
//
//   2^f − 1 = expm1(w), w = f × ln 2, |w| < 0.347:  w × Σ w^j / (j + 1)!,
//
// evaluated with 2, 4 and then 8 words until the rounding is certain
// (certain_rounding.hpp). 2^f is irrational for every f that is not a whole
// number, so the result is neither exact nor on a rounding midpoint.
#include <array>
#include <bit>
#include <cstdint>
#include <optional>

#include "numeric/certain_rounding.hpp"
#include "numeric/float80_math.hpp"
#include "numeric/float80_tables.hpp"
#include "numeric/many_word_fixed.hpp"
#include "numeric/many_word_float.hpp"
#include "numeric/series.hpp"
#include "numeric/ties_to_even.hpp"
#include "numeric/wide_words.hpp"

namespace zelvaronic {

namespace {

using namespace many_words;

// ln 2, its first 9 words: the words (most significant first) read as a
// fraction, times 2^0.
constexpr std::array<u64, 9> kLn2Words = {0xb17217f7d1cf79ab, 0xc9e3b39803f2f6af, 0x40f343267298b62d,
                                          0x8a0d175b8baafa2b, 0xe7b876206debac98, 0x559552fb4afa1b10,
                                          0xed2eae35c1382144, 0x27573b291169b825, 0x3e96ca16224ae8c5};
constexpr int kLn2Exponent = 0;

// 1 / n!, for the series of expm1(w) / w.
constexpr int kFactorials = 100;
constexpr auto kFactorialReciprocals = [] {
    std::array<Coefficient, kFactorials> table{};
    table[0] = kOne;
    for (int n = 1; n < kFactorials; ++n) table[n] = divided(table[n - 1], n);
    return table;
}();
constexpr auto kFactorialReciprocalsFixed = fixed_table(kFactorialReciprocals);

// Terms of the series of expm1(w) / w, |w| < 2^w_exponent <= 1/2, past which
// the rest is below 2^-series_bits: its terms w^j / (j + 1)! bounded with the
// factorials' whole binary logarithms.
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

// expm1(w) = w × Σ w^j / (j + 1)!, the sum in fixed point, split into the
// even and odd powers so that both halves have positive terms:
// E(w²) ± |w| × O(w²). Its truncations and the series cut short stay within
// error_bound (certain_rounding.hpp).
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
        if (rounds_up(nearest, rest, half)) ++nearest;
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

std::optional<Float80> two_to_the_minus_one_at(int words, Float80 f) {
    switch (words) {
        case 2: return two_to_the_minus_one_with<2>(f, true);
        case 4: return two_to_the_minus_one_with<4>(f, true);
        default: return two_to_the_minus_one_with<8>(f, true);
    }
}

}  // namespace detail

Float80 two_to_the_minus_one(Float80 f) {
    if (f.is_zero()) return f;
    if (const auto result = two_to_the_minus_one_with<2>(f, true)) return *result;
    if (const auto result = two_to_the_minus_one_with<4>(f, true)) return *result;
    return *two_to_the_minus_one_with<8>(f, /*certain_only=*/false);
}

Float80 ln2() { return Float80::round(false, -64, kLn2Words[0] + 1, false); }

}  // namespace zelvaronic
