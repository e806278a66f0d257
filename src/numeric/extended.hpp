#pragma once
// The arithmetic model: every stored quantity is a single, every expression is
// evaluated in the 80-bit extended format (the portable Float80, the same bits
// on every processor) and stored once. Operations that would produce an
// infinity or a not-a-number are run-time faults instead.
//
// A formula is written once, in its own order and grouping, and stored with
// evaluate(), which also tells a fault report where it happened:
//     Q = evaluate({kSinglePass, 3}, [&] { return (extended(Tc_out) - Tc_in) * Mc * cold.cp; });

#include <bit>
#include <compare>
#include <cstdint>
#include <limits>

#include "numeric/fault.hpp"
#include "numeric/float80.hpp"

namespace zelvaronic {

static_assert(std::numeric_limits<float>::is_iec559, "float must be IEEE 754 binary32");

// An 80-bit value inside an expression. A stored single widens to it exactly;
// doubles and integers are refused so that every constant is a single.
class extended {
public:
    extended(float single) : value_(Float80::from_single(single)) {}
    // An 80-bit value as it stands (results of the operations below).
    static extended of(Float80 value) {
        extended x(0.0f);
        x.value_ = value;
        return x;
    }
    extended(double) = delete;
    extended(int) = delete;

    Float80 value() const { return value_; }

    friend extended operator+(extended a, extended b) { return of(checked(a.value_ + b.value_)); }
    friend extended operator-(extended a, extended b) { return of(checked(a.value_ - b.value_)); }
    friend extended operator*(extended a, extended b) { return of(checked(a.value_ * b.value_)); }
    friend extended operator/(extended a, extended b);  // faults on a zero divisor
    friend extended operator-(extended a) { return of(-a.value_); }
    friend bool operator==(extended a, extended b) { return a.value_ == b.value_; }
    friend std::partial_ordering operator<=>(extended a, extended b) { return a.value_ <=> b.value_; }

    // A result beyond the extended range is the fault Overflow.
    static Float80 checked(Float80 result) {
        if (result.is_infinite()) raise_fault(FaultKind::Overflow);
        return result;
    }

private:
    Float80 value_;
};

// Rounds to the nearest single; faults with Overflow beyond the single range.
// One store rounding, straight from 64 significand bits to 24, subnormals
// included, never by way of a double. From the point halfway between the
// largest single and 2^128 on, the rounding gives an infinity.
inline float store_single(extended x) {
    const float single = x.value().to_single();
    if ((std::bit_cast<std::uint32_t>(single) & 0x7F800000) == 0x7F800000) raise_fault(FaultKind::Overflow);
    return single;
}

extended power(extended base, extended exponent);
extended natural_log(extended x);
extended square_root(extended x);
extended floor_value(extended x);
std::int16_t to_index(extended x);

// Evaluates one formula and stores its result as a single. A fault inside it
// is reported at `where`.
template <class Formula>
float evaluate(FaultLocation where, Formula&& formula) {
    try {
        return store_single(formula());
    } catch (RunTimeFault& fault) {
        if (fault.where == FaultLocation{}) fault.where = where;
        throw;
    }
}

}  // namespace zelvaronic
