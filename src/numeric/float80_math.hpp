#pragma once
// The transcendental steps of the arithmetic model, each correctly rounded to
// the 80-bit format (nearest, ties to even): y × log2(x) as one operation,
// 2^f − 1, and the 80-bit ln 2.
//
// Each is first evaluated with 128 bits, small tables and a proven error
// bound; when that bound leaves the rounding undecided, again without tables
// with 256 and then 512 bits.

#include <optional>

#include "numeric/float80.hpp"

namespace zelvaronic {

// y × log2(x) for x > 0, the product never rounded on its own.
Float80 y_log2_x(Float80 y, Float80 x);

// 2^f − 1 for |f| <= 1/2.
Float80 two_to_the_minus_one(Float80 f);

// ln 2 rounded to the format: 0xB17217F7D1CF79AC × 2^−64.
Float80 ln2();

namespace detail {
// One pass at a given working precision (2, 4 or 8 words of 64 bits): the
// rounded result when the error bound proves it, nothing when it does not.
// For tests of the slower passes.
std::optional<Float80> y_log2_x_at(int words, Float80 y, Float80 x);
std::optional<Float80> two_to_the_minus_one_at(int words, Float80 f);
}  // namespace detail

}  // namespace zelvaronic
