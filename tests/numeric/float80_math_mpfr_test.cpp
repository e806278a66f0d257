// y × log2(x), 2^f − 1 and the logarithm against MPFR, a million inputs from
// the program's own ranges and the edge cases, each result compared with the
// correctly rounded value. On x86-64 it also prints how often the x87's own
// instructions for them land one unit away.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "float80_operands.hpp"
#include "numeric/float80.hpp"
#include "numeric/float80_math.hpp"
#include "numeric/float80_tables.hpp"

namespace zelvaronic::testing {
namespace {

// The first test ends by requiring a million inputs for each function: three exponent ranges plus
// one further loop, 4 × 250,000, meet that exactly, so a smaller number here fails it.
constexpr int kInputsPerRange = 250'000;
// This leaves 192 bits beyond the format's 64, so the few units of error in a reference value
// rarely touch the bit that decides its rounding.
constexpr mpfr_prec_t kWorkingBits = 256;

// An MPFR number freed on scope exit.
struct Mp {
    explicit Mp(mpfr_prec_t bits = kWorkingBits) { mpfr_init2(value, bits); }
    ~Mp() { mpfr_clear(value); }
    // An mpfr_t points to storage it owns, so a copied Mp would clear the same number twice.
    Mp(const Mp&) = delete;
    Mp& operator=(const Mp&) = delete;
    mpfr_t value;
};

// The exact value of x (unsigned long holds 64 bits on the targets here).
void set(Mp& out, Float80 x) {
    static_assert(sizeof(unsigned long) == 8);
    // The significand is taken as a whole number with its leading bit worth 2^63, hence the − 63:
    // 1.0 is 2^63 × 2^-63. Its 64 bits fit the 256 of the target, so nothing is rounded.
    mpfr_set_ui_2exp(out.value, x.significand(), x.exponent() - 63, MPFR_RNDN);
    if (x.is_negative()) mpfr_neg(out.value, out.value, MPFR_RNDN);
}

// v rounded to the 80-bit format, with as many bits as the format keeps at
// v's size (fewer among the subnormals), if v's error of `error_bits` units in
// its last place leaves the rounding decided; v exact when error_bits is 0.
std::optional<Float80> rounded(const Mp& v, int error_bits) {
    // Zero has no leading bit to measure, so it is settled first; a zero of either sign comes back
    // as Float80{}.
    if (mpfr_zero_p(v.value)) return Float80{};
    // MPFR scales its significand to [1/2, 1), so its exponent is one more than that of the 1.xxx
    // form: for 1.0 it gives 1, and leading is 0.
    const long leading = mpfr_get_exp(v.value) - 1;  // v = 1.xxx × 2^leading
    // From 2^-16382 upwards all 64 bits are kept, and each binade below costs one: leading −16383
    // keeps 63, −16445 keeps a single bit, and −16446 gives 0, which is handled apart.
    const long precision = 64 - std::max(0L, -16382 - leading);
    if (precision <= 0) {
        // Below the smallest subnormal: it or zero, by the half of it.
        Mp magnitude;
        mpfr_abs(magnitude.value, v.value, MPFR_RNDN);
        // At precision 0 the magnitude lies in [2^-16446, 2^-16445), the upper half of the
        // smallest subnormal. Exactly half is a tie and goes to the even zero, so the comparison
        // is strict. For example 2^f − 1 at f = 2^-16445 is about 0.69 × 2^-16445 and rounds up. A
        // negative precision means less than half, which gives zero.
        const bool up = precision == 0 && mpfr_cmp_ui_2exp(magnitude.value, 1, -16446) > 0;
        return Float80::round(mpfr_signbit(v.value) != 0, -16445, up ? 1 : 0, false);
    }
    // Rounding to nearest turns on the bit after the last one kept, so that bit must be certain as
    // well, which is what truncation to precision + 1 asks. An exact v skips the question: it may
    // be a true tie, which the rounding below takes to even.
    if (error_bits > 0 && !mpfr_can_round(v.value, kWorkingBits - error_bits, MPFR_RNDN, MPFR_RNDZ, precision + 1))
        return std::nullopt;
    // The only rounding happens here, straight to the number of bits the format keeps at this
    // size. Rounding to 64 bits first and again for a subnormal could give a different last bit.
    Mp r(precision);
    mpfr_set(r.value, v.value, MPFR_RNDN);
    mpz_t z;
    mpz_init(z);
    // This splits r into a signed whole number times 2^e. The number has at most 64 bits, so after
    // mpz_abs its magnitude fits mpz_get_ui whole.
    const mpfr_exp_t e = mpfr_get_z_2exp(z, r.value);
    const bool negative = mpz_sgn(z) < 0;
    mpz_abs(z, z);
    const std::uint64_t significand = mpz_get_ui(z);
    mpz_clear(z);
    return Float80::round(negative, e, significand, false);  // exact: it has the bits the format keeps
}

Float80 reference_y_log2_x(Float80 y, Float80 x) {
    Mp vx, vy, r;
    set(vx, x);
    set(vy, y);
    // MPFR returns 0 when a result needed no rounding. With x = 8 the logarithm is exactly 3 and
    // its product with a 64-bit y fits in 256 bits, so the value is exact. Otherwise the two
    // roundings together stay within two units of the last place, well inside the 2^3 units
    // allowed.
    const int log_inexact = mpfr_log2(r.value, vx.value, MPFR_RNDN);
    const int product_inexact = mpfr_mul(r.value, r.value, vy.value, MPFR_RNDN);
    const bool exact = log_inexact == 0 && product_inexact == 0;
    const std::optional<Float80> result = rounded(r, exact ? 0 : 3);
    if (!result) ADD_FAILURE() << "the reference cannot decide; raise its precision";
    // An undecided rounding has already failed the test; the zero only lets the caller carry on.
    return result.value_or(Float80{});
}

Float80 reference_two_to_the_minus_one(Float80 f) {
    Mp vf, ln2, w;
    set(vf, f);
    mpfr_const_log2(ln2.value, MPFR_RNDN);
    mpfr_mul(w.value, vf.value, ln2.value, MPFR_RNDN);
    // 2^f − 1 is e^(f ln 2) − 1. Forming the power and then subtracting 1 would lose a tiny f
    // altogether, as 1 + 2^-16382 does not fit in 256 bits; mpfr_expm1 keeps full relative
    // precision. Three roundings lead here, hence the wider allowance of 5 bits.
    mpfr_expm1(w.value, w.value, MPFR_RNDN);
    const std::optional<Float80> result = rounded(w, 5);
    if (!result) ADD_FAILURE() << "the reference cannot decide; raise its precision";
    return result.value_or(Float80{});
}

// Comparing encodings tells +0 from −0, which a comparison by value would not.
bool same_bits(Float80 a, Float80 b) {
    return a.sign_exponent_bits() == b.sign_exponent_bits() && a.significand_bits() == b.significand_bits();
}

std::string shown(Float80 x) {
    char text[40];
    std::snprintf(text, sizeof text, "%04X:%016llX", x.sign_exponent_bits(),
                  static_cast<unsigned long long>(x.significand_bits()));
    return text;
}

#if defined(__x86_64__)
// An x86-64 long double keeps the significand in its first 8 bytes and the sign and exponent in
// the next 2; the rest is padding. Both conversions copy those bytes, so no arithmetic can alter
// the value.
long double native(Float80 x) {
    const std::uint64_t significand = x.significand_bits();
    const std::uint16_t sign_exponent = x.sign_exponent_bits();
    long double value = 0;
    std::memcpy(&value, &significand, 8);
    std::memcpy(reinterpret_cast<unsigned char*>(&value) + 8, &sign_exponent, 2);
    return value;
}

Float80 from_native(long double value) {
    std::uint64_t significand;
    std::uint16_t sign_exponent;
    std::memcpy(&significand, &value, 8);
    std::memcpy(&sign_exponent, reinterpret_cast<const unsigned char*>(&value) + 8, 2);
    return Float80::from_bits(sign_exponent, significand);
}

Float80 x87_y_log2_x(Float80 y, Float80 x) {
    long double result;
    // fyl2x takes x from st(0) and y from st(1), pops one register and leaves y × log2(x) on top.
    // The st(1) clobber tells the compiler that the register holding y has been popped.
    asm("fyl2x" : "=t"(result) : "0"(native(x)), "u"(native(y)) : "st(1)");
    return from_native(result);
}

Float80 x87_two_to_the_minus_one(Float80 f) {
    long double result;
    // f2xm1 replaces the top of the stack in place and is defined only for −1 to 1; split() keeps
    // the fractions passed here within half of zero.
    asm("f2xm1" : "=t"(result) : "0"(native(f)));
    return from_native(result);
}

Float80 x87_ln2() {
    long double result;
    asm("fldln2" : "=t"(result));
    return from_native(result);
}
constexpr bool kHaveX87 = true;
#else
// These let the shared test code compile on other processors; kHaveX87 keeps their results out of
// the counts and the printed lines.
Float80 x87_y_log2_x(Float80, Float80) { return {}; }
Float80 x87_two_to_the_minus_one(Float80) { return {}; }
Float80 x87_ln2() { return {}; }
constexpr bool kHaveX87 = false;
#endif

// A single drawn evenly from the singles in [low, high).
float single_between(Bits& bits, float low, float high) {
    // Positive singles are ordered like their bit patterns, so a whole number drawn between the
    // patterns gives each single the same chance. That favours small values: there are as many
    // singles from 1 to 2 as from 2 to 4. Both bounds must be positive, with low below high.
    const auto first = std::bit_cast<std::uint32_t>(low);
    const auto last = std::bit_cast<std::uint32_t>(high);
    return std::bit_cast<float>(first + static_cast<std::uint32_t>(bits.below(last - first)));
}

struct Tally {
    const char* name;
    long inputs = 0;
    long differences = 0;
    long x87_differences = 0;

    void record(Float80 mine, Float80 correct, Float80 chip, const std::string& input) {
        ++inputs;
        // The counter moves only when the bits differ. The first ten differences are reported one
        // by one; later ones are just counted, so a widespread error does not flood the output.
        if (!same_bits(mine, correct) && ++differences <= 10)
            ADD_FAILURE() << name << " of " << input << ": " << shown(mine) << ", correctly rounded " << shown(correct);
        // Differences of the x87 are counted for the printout and do not fail the test.
        if (kHaveX87 && !same_bits(chip, correct)) ++x87_differences;
    }
    void print() const {
        std::printf("%-34s %8ld inputs, %ld differ from the correctly rounded value", name, inputs, differences);
        if (kHaveX87)
            std::printf("; the x87 differs in %ld (%.2f %%)", x87_differences, 100.0 * x87_differences / inputs);
        std::printf("\n");
    }
};

Float80 single(float value) { return Float80::from_single(value); }

// The power's road after y × log2(x): 2^f − 1 of the fraction, + 1, scaled.
struct Split {
    Float80 whole;
    Float80 fraction;
};
// Then x^y = 2^whole × 2^fraction, and taking the nearest whole number keeps the fraction within
// [−1/2, 1/2]. For 10^2, t is about 6.644, so whole is 7, the fraction about −0.356, and 2^7 ×
// 0.78125 = 100.
Split split(Float80 t) {
    const Float80 whole = nearest_whole(t);
    return {whole, t - whole};
}

TEST(TranscendentalsAgainstMpfr, ProgramRangesAndEdgesAreCorrectlyRounded) {
    // With MPFR's exponents at their widest, reference values do not run out of range inside MPFR;
    // the format's own narrower limits are applied afterwards.
    mpfr_set_emin(mpfr_get_emin_min());
    mpfr_set_emax(mpfr_get_emax_max());
    Bits bits(0x4D504652);

    Tally products{"y × log2(x), the power's exponents"};
    Tally logarithms{"ln 2 × log2(x), the LMTD ratios"};
    Tally fractions{"2^f − 1, the powers' fractions"};
    Tally uniform{"2^f − 1, f across [−1/2, 1/2]"};
    long squares = 0, squares_stored_differently = 0;

    struct Range {
        float exponent, low, high;
    };
    // Tube diameters squared, Reynolds numbers to the 0.8 and Prandtl numbers
    // to the 0.4, with room on either side.
    const Range ranges[] = {{2.0f, 0.005f, 0.1f}, {0.8f, 1.0f, 1.0e7f}, {0.4f, 0.5f, 20.0f}};
    for (const Range& range : ranges) {
        for (int i = 0; i < kInputsPerRange; ++i) {
            const float base = single_between(bits, range.low, range.high);
            const Float80 x = single(base), y = single(range.exponent);
            const Float80 t = y_log2_x(y, x);
            products.record(t, reference_y_log2_x(y, x), x87_y_log2_x(y, x), std::to_string(base));
            const Split parts = split(t);
            const Float80 f = parts.fraction;
            const Float80 m = two_to_the_minus_one(f);
            fractions.record(m, reference_two_to_the_minus_one(f), x87_two_to_the_minus_one(f), shown(f));
            if (kHaveX87 && range.exponent == 2.0f) {
                // The whole power as the x87 roads it, against the model's.
                const Split chip = split(x87_y_log2_x(y, x));
                // Both roads end alike, adding 1, scaling by 2^whole and storing a single, so a
                // mismatch means that a difference in the last of 64 bits survived the rounding to
                // 24.
                const Float80 chip_power = scale(x87_two_to_the_minus_one(chip.fraction) + single(1.0f),
                                                 static_cast<std::int64_t>(chip.whole.to_double()));
                const Float80 power = scale(m + single(1.0f), static_cast<std::int64_t>(parts.whole.to_double()));
                ++squares;
                if (std::bit_cast<std::uint32_t>(chip_power.to_single()) !=
                    std::bit_cast<std::uint32_t>(power.to_single()))
                    ++squares_stored_differently;
            }
        }
    }
    for (int i = 0; i < kInputsPerRange; ++i) {
        // dT1 / dT2 as the LMTD forms it: the quotient of two stored singles.
        const float dT1 = single_between(bits, 0.1f, 300.0f), dT2 = single_between(bits, 0.1f, 300.0f);
        const Float80 x = single(dT1) / single(dT2);
        // The reference multiplies by the model's 64-bit ln2(), so what counts as correct is the
        // rounded product with that constant, not the rounded natural logarithm. The x87 is given
        // its own constant, as its road would use.
        logarithms.record(y_log2_x(ln2(), x), reference_y_log2_x(ln2(), x), x87_y_log2_x(x87_ln2(), x),
                          std::to_string(dT1) + " / " + std::to_string(dT2));
    }
    for (int i = 0; i < kInputsPerRange; ++i) {
        // Every binade from 2^-2 down to the subnormals is as likely, and the
        // one next to 1/2 more often.
        // (One draw a statement: the order of a call's arguments is the compiler's.)
        const bool negative = bits.below(2) == 1;
        const bool near_half = bits.below(2) == 0;
        // With its top bit set the significand lies in [2^63, 2^64), so scale −65 gives a
        // magnitude in [1/4, 1/2) and each step down halves it. The lowest scale, −65 − 16444 =
        // −16509, falls below the smallest subnormal, 2^-16445, and is rounded to the format.
        const std::int64_t scale = near_half ? -65 : -65 - static_cast<std::int64_t>(bits.below(16445));
        const Float80 f = Float80::round(negative, scale, bits.next() | (std::uint64_t{1} << 63), false);
        uniform.record(two_to_the_minus_one(f), reference_two_to_the_minus_one(f), x87_two_to_the_minus_one(f),
                       shown(f));
    }

    std::printf("\n");
    for (const Tally* tally : {&products, &logarithms, &fractions, &uniform}) tally->print();
    if (kHaveX87)
        std::printf("x^2 stored as a single: the x87's road stores %ld of %ld squares differently\n",
                    squares_stored_differently, squares);
    EXPECT_GE(products.inputs + logarithms.inputs, 1'000'000);
    EXPECT_GE(fractions.inputs + uniform.inputs, 1'000'000);
}

TEST(TranscendentalsAgainstMpfr, EdgeCasesAreCorrectlyRounded) {
    mpfr_set_emin(mpfr_get_emin_min());
    mpfr_set_emax(mpfr_get_emax_max());
    const std::uint64_t top = std::uint64_t{1} << 63;
    const Float80 one = single(1.0f);
    const Float80 smallest = Float80::from_bits(0x0000, 1);
    const Float80 largest = Float80::from_bits(0x7FFE, ~std::uint64_t{0});
    // Next to 1 the logarithm almost vanishes: log2(1 + 2^-63) is about 1.44 × 2^-63, so a small
    // absolute error would spoil every bit of it. The smallest and largest encodings cover the
    // ends of the exponent range, the former with a significand that is not normalized.
    const std::vector<Float80> bases = {
        Float80::round(false, -63, top + 1, false),            // 1 + 2^-63
        Float80::round(false, -64, ~std::uint64_t{0}, false),  // 1 − 2^-64
        Float80::round(false, -62, top + 1, false),            // 2 + 2^-62
        Float80::round(false, -64, top - 1 + top, false),
        Float80::from_single(0x1.48fp-7f),  // its square lies midway between two singles
        Float80::from_single(0x1.6a09e6p0f),
        Float80::from_single(0x1.6a09e8p0f),  // √2 on either side
        smallest,
        largest,
        Float80::from_bits(0x0000, top - 1),
        single(3.0f),
        single(10.0f),
    };
    const std::vector<Float80> exponents = {single(2.0f),
                                            single(0.8f),
                                            single(0.4f),
                                            ln2(),
                                            single(-1.0f),
                                            single(1e30f),
                                            Float80::round(false, -16000, 1, false),
                                            largest};
    for (const Float80& x : bases) {
        for (const Float80& y : exponents) {
            const Float80 mine = y_log2_x(y, x);
            Mp vx, vy, r;
            set(vx, x);
            set(vy, y);
            mpfr_log2(r.value, vx.value, MPFR_RNDN);
            mpfr_mul(r.value, r.value, vy.value, MPFR_RNDN);
            // Beyond the format's largest value the result overflows.
            if (mpfr_cmp_ui_2exp(r.value, 1, 16384) >= 0 || mpfr_cmp_si_2exp(r.value, -1, 16384) <= 0) {
                // The reference is asked only for results below 2^16384 in magnitude. The largest
                // exponent with base 3 gives about 1.58 × 2^16384, and with the smallest base,
                // whose logarithm is −16445, it goes far past the negative limit.
                EXPECT_TRUE(mine.is_infinite()) << shown(y) << " × log2 " << shown(x);
                continue;
            }
            EXPECT_TRUE(same_bits(mine, reference_y_log2_x(y, x))) << shown(y) << " × log2 " << shown(x);
        }
    }
    // The ends of the range, ±1/2, then values so small that 2^f − 1 is practically f × ln 2. For
    // 2^-16382, the smallest normal number, the result is about 0.69 × 2^-16382, already a
    // subnormal with 63 bits.
    const std::vector<Float80> fractions = {
        Float80::round(false, -1, 1, false),
        Float80::round(true, -1, 1, false),
        smallest,
        -smallest,
        Float80::round(false, -64, ~std::uint64_t{0}, false) - one,
        Float80::round(false, -127, top, false),
        Float80::round(true, -127, top + 12345, false),
        Float80::round(false, -16382, 1, false),
    };
    for (const Float80& f : fractions)
        EXPECT_TRUE(same_bits(two_to_the_minus_one(f), reference_two_to_the_minus_one(f))) << shown(f);

    // Whole logarithms and a zero fraction are exact.
    EXPECT_TRUE(same_bits(y_log2_x(single(0.8f), single(8.0f)), single(0.8f) * single(3.0f)));
    EXPECT_TRUE(y_log2_x(ln2(), one).is_zero());
    EXPECT_TRUE(two_to_the_minus_one(Float80{}).is_zero());
    // ln 2 itself, the 64 bits nearest to it.
    Mp exact_ln2;
    mpfr_const_log2(exact_ln2.value, MPFR_RNDN);
    EXPECT_TRUE(same_bits(ln2(), rounded(exact_ln2, 1).value()));
}

// An entry of the first pass's tables: v's leading 128 bits, truncated.
bool is_entry_of(const Mp& v, const float80_tables::Entry& entry) {
    // 2^(0/64) − 1 is zero and has no leading bit to line up, so only the two words are compared.
    if (mpfr_zero_p(v.value)) return entry.high == 0 && entry.low == 0;
    Mp t(1024);
    mpfr_abs(t.value, v.value, MPFR_RNDN);
    const long e = mpfr_get_exp(t.value);
    // This moves the leading bit to 2^127, so the whole part holds exactly 128 bits and the
    // entry's exponent is e − 128. For 2^(−32/64) − 1, about −0.293, e is −1 and the exponent
    // −129. Working with 1024 bits keeps rounding errors far below the cut.
    mpfr_mul_2si(t.value, t.value, 128 - e, MPFR_RNDN);
    mpz_t z, high;
    mpz_init(z);
    mpz_init(high);
    mpfr_get_z(z, t.value, MPFR_RNDZ);
    mpz_fdiv_q_2exp(high, z, 64);
    const bool same = entry.negative == (mpfr_signbit(v.value) != 0) && entry.exponent == e - 128 &&
                      mpz_get_ui(high) == entry.high && mpz_get_ui(z) == entry.low;  // mpz_get_ui: the low 64 bits
    mpz_clear(z);
    mpz_clear(high);
    return same;
}

TEST(TranscendentalsAgainstMpfr, TheFirstPassTablesHoldWhatTheySay) {
    for (int i = 0; i < 64; ++i) {
        Mp v(1024);
        mpfr_set_ui(v.value, float80_tables::kReciprocals[i], MPFR_RNDN);
        mpfr_div_2ui(v.value, v.value, 10, MPFR_RNDN);
        mpfr_log2(v.value, v.value, MPFR_RNDN);
        mpfr_neg(v.value, v.value, MPFR_RNDN);
        EXPECT_TRUE(is_entry_of(v, float80_tables::kMinusLog2Reciprocals[i])) << "−log2(R_" << i << " / 1024)";
        // Each R_i keeps m × R_i / 1024 within 1/64 of 1 over its interval of m.
        for (const int end : {i, i + 1}) {
            // The product is linear in m, so checking both ends of the interval covers all of it.
            // For i = 0 the ends are 1 and 65/64, which confines R_0 to 1008 through 1024.
            const double z = (1.0 + end / 64.0) * float80_tables::kReciprocals[i] / 1024.0 - 1.0;
            EXPECT_LE(std::abs(z), 1.0 / 64.0) << "R_" << i;
        }
    }
    // The 65 entries span the fractions from −1/2 to 1/2 that split() can produce, with j = −32
    // stored at index 0.
    for (int j = -32; j <= 32; ++j) {
        Mp v(1024);
        mpfr_set_si(v.value, j, MPFR_RNDN);
        mpfr_div_2ui(v.value, v.value, 6, MPFR_RNDN);
        mpfr_exp2(v.value, v.value, MPFR_RNDN);
        mpfr_sub_ui(v.value, v.value, 1, MPFR_RNDN);
        EXPECT_TRUE(is_entry_of(v, float80_tables::kTwoToTheJth64thMinusOne[j + 32])) << "2^(" << j << "/64) − 1";
    }
}

TEST(TranscendentalsAgainstMpfr, TheWiderPassesAgreeWithTheReference) {
    Bits bits(0x5A17);
    int undecided_at_128_bits = 0;
    for (int i = 0; i < 20'000; ++i) {
        const Float80 x = single(single_between(bits, 0.001f, 1.0e7f));
        const Float80 y = single(i % 2 ? 0.8f : 2.0f);
        const Float80 correct = reference_y_log2_x(y, x);
        // Calling each width directly runs the 4 and 8 word passes on ordinary inputs, whether or
        // not the 2 word pass could decide them. How often it could not is printed, not checked.
        if (!detail::y_log2_x_at(2, y, x)) ++undecided_at_128_bits;
        for (const int words : {4, 8}) {
            const std::optional<Float80> wider = detail::y_log2_x_at(words, y, x);
            // An assertion that ends the test is needed here, since the next line dereferences the
            // optional.
            ASSERT_TRUE(wider.has_value()) << words << " words, log2 of " << shown(x);
            EXPECT_TRUE(same_bits(*wider, correct)) << words << " words, log2 of " << shown(x);
        }
        // The fraction comes from the reference product, so an error in the logarithm's passes
        // cannot change the inputs of this second check.
        const Float80 f = split(correct).fraction;
        if (f.is_zero()) continue;
        const Float80 correct_fraction = reference_two_to_the_minus_one(f);
        for (const int words : {4, 8}) {
            const std::optional<Float80> wider = detail::two_to_the_minus_one_at(words, f);
            ASSERT_TRUE(wider.has_value()) << words << " words, 2^f − 1 of " << shown(f);
            EXPECT_TRUE(same_bits(*wider, correct_fraction)) << words << " words, 2^f − 1 of " << shown(f);
        }
    }
    std::printf("undecided by the first pass: %d of 20000\n", undecided_at_128_bits);
}

}  // namespace
}  // namespace zelvaronic::testing
