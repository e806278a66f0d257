#pragma once
// Unsigned integers wider than a machine word: 128-bit words, and arrays of
// 64-bit words, least significant first, for the arithmetic model's rounding
// and the many-word evaluations of its transcendental steps.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace zelvaronic::wide {

using u64 = std::uint64_t;
using u128 = unsigned __int128;

// The number of bits up to the leading one; 0 for zero.
constexpr int bit_length(u128 v) {
    const auto high = static_cast<u64>(v >> 64);
    return high != 0 ? 128 - std::countl_zero(high) : 64 - std::countl_zero(static_cast<u64>(v));
}

// Shifts a word array left by bits (less than 64 × its size), filling zeros.
template <std::size_t N>
constexpr void shift_left(std::array<u64, N>& a, int bits) {
    const int words = bits / 64;
    const int rest = bits % 64;
    for (int i = static_cast<int>(N) - 1; i >= 0; --i) {
        const int from = i - words;
        const u64 high = from >= 0 ? a[from] << rest : 0;
        const u64 low = (rest != 0 && from - 1 >= 0) ? a[from - 1] >> (64 - rest) : 0;
        a[i] = high | low;
    }
}

// Shifts a word array right by bits, any number of them, dropping what falls off.
template <std::size_t N>
constexpr void shift_right(std::array<u64, N>& a, std::int64_t bits) {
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

// The zero bits above the leading one; 64 × N for zero.
template <std::size_t N>
constexpr int leading_zeros(const std::array<u64, N>& a) {
    for (int i = static_cast<int>(N) - 1; i >= 0; --i)
        if (a[i] != 0) return 64 * (static_cast<int>(N) - 1 - i) + std::countl_zero(a[i]);
    return 64 * static_cast<int>(N);
}

// The whole product of two N-word numbers, in 2N words.
template <std::size_t N>
constexpr std::array<u64, 2 * N> product(const std::array<u64, N>& a, const std::array<u64, N>& b) {
    std::array<u64, 2 * N> p{};
    for (std::size_t i = 0; i < N; ++i) {
        u64 carry = 0;
        for (std::size_t j = 0; j < N; ++j) {
            const u128 t = static_cast<u128>(a[i]) * b[j] + p[i + j] + carry;
            p[i + j] = static_cast<u64>(t);
            carry = static_cast<u64>(t >> 64);
        }
        p[i + N] = carry;
    }
    return p;
}

// a + b, the carry out of the top word dropped.
template <std::size_t N>
constexpr std::array<u64, N> sum(const std::array<u64, N>& a, const std::array<u64, N>& b) {
    std::array<u64, N> r{};
    u64 carry = 0;
    for (std::size_t i = 0; i < N; ++i) {
        const u128 t = static_cast<u128>(a[i]) + b[i] + carry;
        r[i] = static_cast<u64>(t);
        carry = static_cast<u64>(t >> 64);
    }
    return r;
}

// a − b, modulo 2^(64 × N).
template <std::size_t N>
constexpr std::array<u64, N> difference(const std::array<u64, N>& a, const std::array<u64, N>& b) {
    std::array<u64, N> r{};
    u64 borrow = 0;
    for (std::size_t i = 0; i < N; ++i) {
        const u128 t = static_cast<u128>(a[i]) - b[i] - borrow;
        r[i] = static_cast<u64>(t);
        borrow = (t >> 64) != 0 ? 1 : 0;
    }
    return r;
}

}  // namespace zelvaronic::wide
