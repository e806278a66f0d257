#pragma once
// The one rounding rule of the arithmetic model: to nearest, ties to even.

namespace zelvaronic {

// Whether `kept`, with `rest` of its next unit below it, rounds up to kept + 1,
// where `half` is half that unit: above the half, or on it with kept odd.
template <class Word>
constexpr bool rounds_up(Word kept, Word rest, Word half) {
    return rest > half || (rest == half && (kept & 1) != 0);
}

}  // namespace zelvaronic
