#pragma once
// The arithmetic model: every stored quantity is a single, every expression is
// evaluated in the x87 80-bit extended format and stored once. Operations that
// would produce an infinity or a not-a-number are run-time faults instead.
//
// A formula is written once, in its own order and grouping, and stored with
// evaluate(), which also tells a fault report where it happened:
//     Q = evaluate({kSinglePass, 3}, [&] { return (extended(Tc_out) - Tc_in) * Mc * cold.cp; });

#include <compare>
#include <cstdint>
#include <limits>

#include "numeric/fault.hpp"

namespace zelvaronic {

static_assert(std::numeric_limits<long double>::digits == 64, "long double must be the x87 80-bit format");
static_assert(std::numeric_limits<float>::is_iec559, "float must be IEEE 754 binary32");

// An 80-bit value inside an expression. A stored single widens to it exactly;
// doubles and integers are refused so that every constant is a single.
class extended {
public:
    constexpr extended(float single) : value_(single) {}
    // An 80-bit value as it stands (results of the operations below).
    static constexpr extended of(long double value) {
        extended x(0.0f);
        x.value_ = value;
        return x;
    }
    extended(double) = delete;
    extended(int) = delete;

    constexpr long double value() const { return value_; }

    friend extended operator+(extended a, extended b);
    friend extended operator-(extended a, extended b);
    friend extended operator*(extended a, extended b);
    friend extended operator/(extended a, extended b);  // faults on a zero divisor
    friend extended operator-(extended a);
    friend bool operator==(extended a, extended b) { return a.value_ == b.value_; }
    friend std::partial_ordering operator<=>(extended a, extended b) { return a.value_ <=> b.value_; }

private:
    long double value_;
};

// Puts the x87 unit in the state every computation assumes: full 64-bit
// precision, rounding to nearest even, every exception masked (faults are
// detected by the operations themselves). Called once at start-up.
void set_arithmetic_environment();

// Rounds to the nearest single; faults with Overflow beyond the single range.
float store_single(extended x);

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
