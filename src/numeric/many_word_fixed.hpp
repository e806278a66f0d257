#pragma once
// The fixed point the series of the transcendental steps are summed in,
// beside the many-word floating format. Every operation truncates.

#include <array>

#include "numeric/many_word_float.hpp"
#include "numeric/wide_words.hpp"

namespace zelvaronic::many_words {

// Numbers below 2 in fixed point, N / 2^(64 × Words − 1), for the sums of the
// series, which need their error small against 1 only.
template <int Words>
struct Fixed {
    std::array<u64, Words> n{};
};

// |a| in fixed point, truncated; a below 2.
template <int Words>
Fixed<Words> fixed_from(const Approx<Words>& a) {
    Fixed<Words> f{a.m};
    if (a.is_zero()) return f;
    wide::shift_right(f.n, -(a.exponent + 64 * Words - 1));
    return f;
}

template <int Words>
Approx<Words> approx_from(bool negative, Fixed<Words> f) {
    Approx<Words> a;
    const int zeros = wide::leading_zeros(f.n);
    if (zeros == 64 * Words) return a;
    wide::shift_left(f.n, zeros);
    a.m = f.n;
    a.negative = negative;
    a.exponent = -(64 * Words - 1) - zeros;
    return a;
}

template <int Words>
Fixed<Words> operator*(const Fixed<Words>& a, const Fixed<Words>& b) {
    const std::array<u64, 2 * Words> p = wide::product(a.n, b.n);
    Fixed<Words> r;
    for (int i = 0; i < Words; ++i) r.n[i] = (p[Words - 1 + i] >> 63) | (p[Words + i] << 1);
    return r;
}

template <int Words>
Fixed<Words> operator+(const Fixed<Words>& a, const Fixed<Words>& b) {
    return {wide::sum(a.n, b.n)};
}

template <int Words>
Fixed<Words> operator-(const Fixed<Words>& a, const Fixed<Words>& b) {
    return {wide::difference(a.n, b.n)};
}

}  // namespace zelvaronic::many_words
