// The operations of the arithmetic model on the portable 80-bit type: each
// rounded once, to nearest with ties to even, and each fault raised before a
// result that would be an infinity or a not-a-number is formed.
#include "numeric/extended.hpp"

#include "numeric/float80_math.hpp"

#include <array>
#include <bit>
#include <cstddef>

namespace zelvaronic {

namespace {

const Float80 kOne = Float80::from_int(1);

Float80 checked(Float80 result) { return extended::checked(result); }

// A whole number's value, clamped far beyond any exponent the format has.
std::int64_t whole_value(Float80 whole) {
    const double value = whole.to_double();
    if (value > 1e6) return 1000000;
    if (value < -1e6) return -1000000;
    return static_cast<std::int64_t>(value);
}

// x^y for x > 0: t = y × log2(x) as one operation, split into n + f with
// |f| <= 1/2; then (2^f − 1) + 1, scaled by 2^n.
Float80 computed_power(Float80 x, Float80 y) {
    const Float80 t = checked(y_log2_x(y, x));
    const Float80 n = nearest_whole(t);
    const Float80 f = t - n;  // exact
    return checked(scale(two_to_the_minus_one(f) + kOne, whole_value(n)));
}

// The formulas raise the same tube diameters and the same Prandtl numbers to
// the same exponents again and again, design after design, the pass search
// once for every pass count: powers are kept in a small table by their exact
// operands (a power depends on nothing else), each pair in the one slot its
// bits choose, so that a look-up costs one comparison. The kept bases start at
// 0, which no base here is.
struct KeptPower {
    Float80 base, exponent, result;
};
constexpr std::size_t kKeptPowers = 256;
thread_local std::array<KeptPower, kKeptPowers> kept_powers{};

bool same_bits(Float80 a, Float80 b) {
    return a.significand() == b.significand() && a.exponent() == b.exponent() && a.is_negative() == b.is_negative();
}

std::size_t kept_slot(Float80 x, Float80 y) {
    const std::uint64_t mixed = (x.significand() ^ std::rotl(y.significand(), 29) ^
                                 static_cast<std::uint64_t>(x.exponent() * 31 + y.exponent())) *
                                0x9E3779B97F4A7C15u;
    return static_cast<std::size_t>(mixed >> 56) % kKeptPowers;
}

Float80 positive_power(Float80 x, Float80 y) {
    KeptPower& kept = kept_powers[kept_slot(x, y)];
    if (same_bits(kept.base, x) && same_bits(kept.exponent, y)) return kept.result;
    const Float80 result = computed_power(x, y);
    kept = {x, y, result};
    return result;
}

bool is_whole(Float80 x) { return floor(x) == x; }

}  // namespace

extended operator/(extended a, extended b) {
    if (b.value().is_zero()) raise_fault(a.value().is_zero() ? FaultKind::Overflow : FaultKind::DivisionByZero);
    return extended::of(checked(a.value() / b.value()));
}

extended power(extended base, extended exponent) {
    const Float80 x = base.value();
    const Float80 y = exponent.value();
    if (y.is_zero()) return extended(1.0f);
    if (x.is_zero()) {
        if (y.is_negative()) raise_fault(FaultKind::IllegalFunctionCall);
        return extended(0.0f);
    }
    if (!x.is_negative()) return extended::of(positive_power(x, y));
    const Float80 whole = y.magnitude();
    if (!is_whole(y) || whole < kOne || whole >= Float80::round(false, 64, 1, false))
        raise_fault(FaultKind::IllegalFunctionCall);
    const Float80 result = positive_power(-x, y);
    const bool odd = !is_whole(scale(whole, -1));
    return extended::of(odd ? -result : result);
}

extended natural_log(extended x) {
    if (x.value().is_zero() || x.value().is_negative()) raise_fault(FaultKind::IllegalFunctionCall);
    return extended::of(y_log2_x(ln2(), x.value()));
}

extended square_root(extended x) {
    // The root of −0 is −0.
    if (x.value().is_negative() && !x.value().is_zero()) raise_fault(FaultKind::IllegalFunctionCall);
    return extended::of(square_root(x.value()));
}

extended floor_value(extended x) { return extended::of(floor(x.value())); }

std::int16_t to_index(extended x) {
    const Float80 whole = nearest_whole(x.value());
    if (whole.is_zero()) return 0;
    // Within −32768..32767 the whole number's leading bit is at most 2^14, or
    // it is −2^15 itself.
    const bool lowest = whole.is_negative() && whole.exponent() == 15 && whole.significand() == std::uint64_t{1} << 63;
    if (whole.exponent() > 14 && !lowest) raise_fault(FaultKind::Overflow);
    const auto magnitude = static_cast<std::int32_t>(whole.significand() >> (63 - whole.exponent()));
    return static_cast<std::int16_t>(whole.is_negative() ? -magnitude : magnitude);
}

}  // namespace zelvaronic
