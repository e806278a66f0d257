// The operations of the arithmetic model on the x87 80-bit format. The power
// and the logarithm use the x87 instructions themselves, so that each result
// is rounded exactly where the chip rounds it and nowhere else.
#include "numeric/extended.hpp"

#include <cmath>

namespace zelvaronic {

namespace {

// y × log2(x) as one operation: the product is never rounded on its own.
long double fyl2x(long double y, long double x) {
    long double result;
    asm("fyl2x" : "=t"(result) : "0"(x), "u"(y) : "st(1)");
    return result;
}

// 2^f − 1, for |f| ≤ 1.
long double f2xm1(long double f) {
    long double result;
    asm("f2xm1" : "=t"(result) : "0"(f));
    return result;
}

// x × 2^n, exact: only the exponent changes.
long double fscale(long double x, long double n) {
    long double result;
    asm("fscale" : "=t"(result) : "0"(x), "u"(n));
    return result;
}

// The nearest whole number, ties to even (the rounding mode never changes).
long double frndint(long double x) {
    long double result;
    asm("frndint" : "=t"(result) : "0"(x));
    return result;
}

long double fldln2() {
    long double result;
    asm("fldln2" : "=t"(result));
    return result;
}

long double fsqrt(long double x) {
    long double result;
    asm("fsqrt" : "=t"(result) : "0"(x));
    return result;
}

// The point halfway between the largest single and 2^128: from here on a
// value would round to infinity.
constexpr long double kSingleOverflow = 0x1.ffffffp127L;

// x^y for x > 0: t = y × log2(x), split into n + f with |f| ≤ 1/2.
long double positive_power(long double x, long double y) {
    const long double t = fyl2x(y, x);
    const long double n = frndint(t);
    const long double f = t - n;
    return fscale(f2xm1(f) + 1.0L, n);
}

bool is_whole(long double x) { return std::floor(x) == x; }

}  // namespace

void set_arithmetic_environment() {
    // Precision control 11 (64 bits), rounding control 00 (nearest), masks 3F.
    const std::uint16_t control_word = 0x037F;
    asm volatile("fldcw %0" : : "m"(control_word));
}

extended operator+(extended a, extended b) { return extended::of(a.value() + b.value()); }
extended operator-(extended a, extended b) { return extended::of(a.value() - b.value()); }
extended operator*(extended a, extended b) { return extended::of(a.value() * b.value()); }
extended operator-(extended a) { return extended::of(-a.value()); }

extended operator/(extended a, extended b) {
    if (b.value() == 0.0L) raise_fault(a.value() == 0.0L ? FaultKind::Overflow : FaultKind::DivisionByZero);
    return extended::of(a.value() / b.value());
}

float store_single(extended x) {
    const long double value = x.value();
    if (!(std::fabs(value) < kSingleOverflow)) raise_fault(FaultKind::Overflow);
    // One store rounding, straight from 64 significand bits to 24, subnormals
    // included; never by way of a double.
    return static_cast<float>(value);
}

extended power(extended base, extended exponent) {
    const long double x = base.value();
    const long double y = exponent.value();
    if (y == 0.0L) return extended(1.0f);
    if (x == 0.0L) {
        if (y < 0.0L) raise_fault(FaultKind::IllegalFunctionCall);
        return extended(0.0f);
    }
    if (x > 0.0L) return extended::of(positive_power(x, y));
    const long double whole = std::fabs(y);
    if (!is_whole(y) || whole < 1.0L || whole >= 0x1p64L) raise_fault(FaultKind::IllegalFunctionCall);
    const long double result = positive_power(-x, y);
    return extended::of(std::fmod(whole, 2.0L) == 1.0L ? -result : result);
}

extended natural_log(extended x) {
    if (!(x.value() > 0.0L)) raise_fault(FaultKind::IllegalFunctionCall);
    return extended::of(fyl2x(fldln2(), x.value()));
}

extended square_root(extended x) {
    if (x.value() < 0.0L) raise_fault(FaultKind::IllegalFunctionCall);
    return extended::of(fsqrt(x.value()));
}

extended floor_value(extended x) { return extended::of(std::floor(x.value())); }

std::int16_t to_index(extended x) {
    const long double whole = frndint(x.value());
    if (!(whole >= -32768.0L && whole <= 32767.0L)) raise_fault(FaultKind::Overflow);
    return static_cast<std::int16_t>(whole);
}

}  // namespace zelvaronic
