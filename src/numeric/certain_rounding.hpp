#pragma once
// The rounding test of Ziv's strategy: an evaluation in Words words is taken
// only when every value its error bound allows rounds to the same 80-bit
// number; otherwise the caller evaluates again with twice as many words.

#include <array>
#include <cstdint>
#include <optional>

#include "numeric/float80.hpp"
#include "numeric/many_word_float.hpp"
#include "numeric/wide_words.hpp"

namespace zelvaronic::many_words {

// Where the sums of the series stop: after 2^-(64 × words + 4) of the sum,
// or after 2^-112 in the first pass (2 words), whose tables and shorter
// series make it fast.
constexpr int series_bits(int words) { return words == 2 ? 112 : 64 * words + 4; }

// The error bound of a result in units of its last place. Each evaluation
// truncates fewer than 32 times, each below one unit, besides the series it
// cuts short at series_bits: with 4 and 8 words that stays far below 1024
// units; the first pass's 2^-112, with the two bits a sum can cancel, stays
// below 2^18 units of its 128 bits, and the bound allows 2^19.
constexpr u64 error_bound(int words) { return words == 2 ? u64{1} << 19 : 1024; }

// m rounded to the format when the whole interval [m − bound, m + bound], in
// units of its last place, rounds to one value; nothing otherwise, unless the
// caller takes the rounding of m itself. The last pass does: with 512 bits the
// interval is 2^-500 of the result wide, and an input whose value lay that
// close to a rounding midpoint without lying on it would need 440 equal bits
// in a row after the 64th.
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
        const int zeros = wide::leading_zeros(w);
        wide::shift_left(w, zeros);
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

}  // namespace zelvaronic::many_words
