#pragma once
// The series of the transcendental steps: their coefficients, made by the
// compiler in kMaxWords words, and their sums by Horner's rule.

#include <array>
#include <cstddef>
#include <tuple>
#include <type_traits>

#include "numeric/many_word_fixed.hpp"
#include "numeric/wide_words.hpp"

namespace zelvaronic::many_words {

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

inline constexpr Coefficient kOne = [] {
    Coefficient one;
    one.words[kMaxWords - 1] = u64{1} << 63;
    one.exponent = 1;
    return one;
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

// A coefficient of a table in Words words, the most significant ones.
template <int Words>
Fixed<Words> fixed_from_table(const std::array<u64, kMaxWords>& n) {
    Fixed<Words> f;
    for (int i = 0; i < Words; ++i) f.n[i] = n[kMaxWords - Words + i];
    return f;
}

// Σ coefficient(i) × z^i for i = 0 to last, by Horner's rule. In the first
// pass, where z < 2^-13, the terms from z^4 on add up to less than 2^-55 and
// need only 64 bits (fixed point N / 2^63) to keep the sum within 2^-116.
template <int Words, class CoefficientOf>
Fixed<Words> horner(const Fixed<Words>& z, int last, CoefficientOf coefficient) {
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

}  // namespace zelvaronic::many_words
