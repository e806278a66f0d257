// The arithmetic model: the power and logarithm by way of y × log2(x), the
// stores to a single, the index conversion, and the faults with their places.
// Values are written as doubles where they fit, as 80-bit encodings where not.
#include "numeric/extended.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cstdio>
#include <ostream>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace zelvaronic {

// Failures show a value as its 80-bit encoding.
void PrintTo(const Float80& x, std::ostream* out) {
    char text[40];
    std::snprintf(text, sizeof text, "%04X:%016llX", x.sign_exponent_bits(),
                  static_cast<unsigned long long>(x.significand_bits()));
    *out << text;
}

namespace {

FaultKind fault_of(auto&& operation) {
    try {
        operation();
    } catch (const RunTimeFault& fault) {
        EXPECT_EQ(fault.where, FaultLocation{}) << "operations leave the place to evaluate()";
        return fault.kind;
    }
    ADD_FAILURE() << "no fault raised";
    return FaultKind::TypeMismatch;
}

extended ext(double value) { return extended::of(Float80::from_double(value)); }
// The 80-bit encoding: sign and biased exponent, significand.
Float80 bits80(std::uint16_t sign_exponent, std::uint64_t significand) {
    return Float80::from_bits(sign_exponent, significand);
}
Float80 exact(double value) { return Float80::from_double(value); }

TEST(Power, FollowsItsCaseList) {
    struct Case {
        float base, exponent;
        double expected;
    };
    const std::vector<Case> cases = {
        {-0.5f, 2.0f, 0.25},  {0.0f, 2.0f, 0.0},  {-0.0f, 2.0f, 0.0},   {0.0f, 0.8f, 0.0},   {1.0f, 0.8f, 1.0},
        {0.0f, 0.0f, 1.0},    {-0.0f, 0.0f, 1.0}, {-3.0f, 0.0f, 1.0},   {-2.0f, 3.0f, -8.0}, {-2.0f, 2.0f, 4.0},
        {-2.0f, -1.0f, -0.5}, {4.0f, 0.5f, 2.0},  {2.0f, -3.0f, 0.125},
    };
    for (const auto& c : cases) {
        const Float80 result = power(c.base, c.exponent).value();
        EXPECT_EQ(result, exact(c.expected)) << c.base << " ^ " << c.exponent;
        EXPECT_EQ(result.is_negative(), std::signbit(c.expected)) << c.base << " ^ " << c.exponent;
    }
}

TEST(Power, FaultsOnWhatHasNoRealValue) {
    struct Case {
        float base, exponent;
    };
    const std::vector<Case> cases = {
        {-3.0f, 0.8f},
        {-3.0f, 0.4f},
        {0.0f, -2.0f},
        {-0.0f, -0.8f},
        {-2.0f, 0.5f},
        {-2.0f, -0.5f},
        {-2.0f, 1.8446744e19f /* 2^64 */},
        {-2.0f, 2.5f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fault_of([&] { power(c.base, c.exponent); }), FaultKind::IllegalFunctionCall)
            << c.base << " ^ " << c.exponent;
    }
    // The largest whole exponent below 2^64 is still taken (it is even).
    EXPECT_EQ(power(-1.0f, 1.8446743e19f).value(), exact(1.0));
}

TEST(Power, WholeExponentsTakeTheLogarithmRoad) {
    // 10 × 10 is exactly 100, but 2^(2 log2 10) lands one unit of the last
    // place below it; 7 × 7 lands one unit above 49.
    EXPECT_EQ(power(10.0f, 2.0f).value(), bits80(0x4005, 0xC7FFFFFFFFFFFFFF));
    EXPECT_EQ((extended(10.0f) * extended(10.0f)).value(), exact(100.0));
    EXPECT_EQ(power(7.0f, 2.0f).value(), bits80(0x4004, 0xC400000000000001));
    EXPECT_EQ((extended(7.0f) * extended(7.0f)).value(), exact(49.0));
    // Stored, the difference is gone.
    EXPECT_EQ(store_single(power(10.0f, 2.0f)), 100.0f);
    // Unless the square lies midway between two singles: x × x ties to the
    // even one below, the power lands above the midpoint and stores the one
    // above (where an x87 unit's own last bit may give the one below).
    const float short_significand = 0x1.48fp-7f;
    EXPECT_EQ(store_single(extended(short_significand) * short_significand), 0x1.a6a7ep-14f);
    EXPECT_EQ(store_single(power(short_significand, 2.0f)), 0x1.a6a7e2p-14f);
}

TEST(Power, KeptResultsAreTheOperandsOwn) {
    // The same base to two exponents, and two bases to the same exponent, kept
    // side by side and after being pushed out by others.
    const Float80 first = power(1.5f, 0.8f).value();
    const Float80 second = power(1.5f, 0.4f).value();
    const Float80 third = power(2.5f, 0.8f).value();
    EXPECT_FALSE(first == second);
    EXPECT_FALSE(first == third);
    EXPECT_EQ(power(1.5f, 0.8f).value(), first);
    for (float base : {3.0f, 5.0f, 7.0f, 11.0f, 13.0f}) power(base, 0.8f);
    EXPECT_EQ(power(1.5f, 0.4f).value(), second);
    EXPECT_EQ(power(2.5f, 0.8f).value(), third);
    EXPECT_EQ(power(1.5f, 0.8f).value(), first);

    // Far more pairs than are kept, many sharing slots: each still gives the
    // result worked out for it the first time, never a neighbour's.
    std::vector<Float80> results;
    for (int i = 1; i <= 700; ++i) results.push_back(power(1.0f + static_cast<float>(i) / 64.0f, 0.4f).value());
    for (int i = 700; i >= 1; --i)
        EXPECT_EQ(power(1.0f + static_cast<float>(i) / 64.0f, 0.4f).value(), results[i - 1]) << i;
}

TEST(NaturalLog, IsLn2TimesLog2) {
    const Float80 ln2 = bits80(0x3FFE, 0xB17217F7D1CF79AC);  // ln 2 to 64 bits
    EXPECT_EQ(natural_log(2.0f).value(), ln2);
    EXPECT_EQ(natural_log(0.5f).value(), -ln2);
    EXPECT_EQ(natural_log(8.0f).value(), (extended::of(ln2) * extended(3.0f)).value());
    const Float80 at_one = natural_log(1.0f).value();
    EXPECT_TRUE(at_one.is_zero());
    EXPECT_FALSE(at_one.is_negative());
}

TEST(NaturalLog, FaultsAtZeroAndBelow) {
    for (float x : {0.0f, -0.0f, -5.0f, -std::numeric_limits<float>::denorm_min()}) {
        EXPECT_EQ(fault_of([&] { natural_log(x); }), FaultKind::IllegalFunctionCall) << x;
    }
}

TEST(Division, ZeroDivisorFaultsByItsNumerator) {
    struct Case {
        float a, b;
        FaultKind kind;
    };
    const std::vector<Case> cases = {
        {1.0f, 0.0f, FaultKind::DivisionByZero}, {-30.0f, -0.0f, FaultKind::DivisionByZero},
        {0.0f, 0.0f, FaultKind::Overflow},       {-0.0f, 0.0f, FaultKind::Overflow},
        {0.0f, -0.0f, FaultKind::Overflow},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fault_of([&] { extended(c.a) / extended(c.b); }), c.kind) << c.a << " / " << c.b;
    }
    EXPECT_EQ((extended(1.0f) / extended(3.0f)).value(), bits80(0x3FFD, 0xAAAAAAAAAAAAAAAB));
}

TEST(Subtraction, OfEqualValuesIsPositiveZero) {
    EXPECT_FALSE((extended(-3.0f) - extended(-3.0f)).value().is_negative());
}

TEST(StoreSingle, OverflowsFromHalfwayToTwoTo128) {
    const extended e30(1e30f);
    EXPECT_EQ(fault_of([&] { store_single(e30 * e30 * extended(10.0f)); }), FaultKind::Overflow);
    const double halfway = 0x1.ffffffp127;  // 3.4028235677973366e38
    EXPECT_EQ(fault_of([&] { store_single(ext(halfway)); }), FaultKind::Overflow);
    EXPECT_EQ(fault_of([&] { store_single(ext(-halfway)); }), FaultKind::Overflow);
    const float largest = std::numeric_limits<float>::max();
    const Float80 just_below = bits80(0x407E, 0xFFFFFF7FFFFFFFFF);  // one unit of the last place below
    EXPECT_EQ(store_single(extended::of(just_below)), largest);
    EXPECT_EQ(store_single(extended::of(-just_below)), -largest);
}

TEST(StoreSingle, RoundsOnceToNearestEven) {
    struct Case {
        Float80 value;
        float expected;
    };
    // 1 + 2^-24 + 2^-60, which no double holds.
    const Float80 above_tie = bits80(0x3FFF, 0x8000008000000008);
    const std::vector<Case> cases = {
        {exact(1.0 + 0x1p-24), 1.0f},             // tie, to even
        {exact(1.0 + 0x3p-24), 1.0f + 0x1p-22f},  // tie, to even
        {above_tie, 1.0f + 0x1p-23f},             // a double in between would lose 2^-60
        {-above_tie, -(1.0f + 0x1p-23f)},
        {exact(1e-40), std::bit_cast<float>(0x000116c2u)},  // subnormal 9.99994610e-41
        {exact(0x1p-150), 0.0f},                            // half the smallest subnormal
        {exact(0x1p-150 + 0x1p-200), std::numeric_limits<float>::denorm_min()},
        {exact(0x3p-150), 0x2p-149f},  // tie between subnormals
    };
    for (const auto& c : cases) {
        EXPECT_EQ(std::bit_cast<std::uint32_t>(store_single(extended::of(c.value))),
                  std::bit_cast<std::uint32_t>(c.expected))
            << c.value.to_double();
    }
    EXPECT_TRUE(std::signbit(store_single(ext(-0x1p-151))));
}

TEST(SquareRoot, CorrectlyRoundedAndFaultsBelowZero) {
    EXPECT_EQ(square_root(16.0f).value(), exact(4.0));
    EXPECT_EQ(square_root(2.0f).value(), bits80(0x3FFF, 0xB504F333F9DE6484));  // √2, rounded down
    const Float80 of_negative_zero = square_root(-0.0f).value();
    EXPECT_TRUE(of_negative_zero.is_zero());
    EXPECT_TRUE(of_negative_zero.is_negative());
    for (float x : {-1.0f, -std::numeric_limits<float>::denorm_min()}) {
        EXPECT_EQ(fault_of([&] { square_root(x); }), FaultKind::IllegalFunctionCall) << x;
    }
}

TEST(FloorValue, IsExactInExtended) {
    EXPECT_EQ(floor_value(-0.3f).value(), exact(-1.0));
    EXPECT_EQ(floor_value(2.9999f).value(), exact(2.0));
    EXPECT_EQ(floor_value(ext(0x1p40 + 0.5)).value(), exact(0x1p40));
    EXPECT_EQ(floor_value(ext(16777217.5)).value(), exact(16777217.0));
    // The store then rounds it like any value.
    EXPECT_EQ(store_single(floor_value(ext(16777217.5))), 16777216.0f);
}

TEST(ToIndex, RoundsToNearestEvenWithinInt16) {
    struct Case {
        double value;
        int expected;
    };
    const std::vector<Case> cases = {
        {12.5, 12}, {13.5, 14}, {-0.5, 0}, {200.0, 200}, {0.4999999, 0}, {32767.4, 32767}, {-32768.5, -32768},
    };
    for (const auto& c : cases) EXPECT_EQ(to_index(ext(c.value)), c.expected) << c.value;
    for (double v : {32767.5, -32769.0, 40000.0, -1e30}) {
        EXPECT_EQ(fault_of([&] { to_index(ext(v)); }), FaultKind::Overflow) << v;
    }
}

TEST(FaultReport, NamesTheKindAndThePlace) {
    struct Case {
        FaultKind kind;
        FaultLocation where;
        std::string report;
    };
    const std::vector<Case> cases = {
        {FaultKind::IllegalFunctionCall,
         {0x0013, 2},
         "\r\nIllegal function call in module ZELVA    at address 0013:0002\r\n"},
        {FaultKind::Overflow, {0x0014, 13}, "\r\nOverflow in module ZELVA    at address 0014:000D\r\n"},
        {FaultKind::DivisionByZero,
         {0x0015, 0xABC},
         "\r\nDivision by zero in module ZELVA    at address 0015:0ABC\r\n"},
        {FaultKind::InputPastEnd,
         {0xBEEF, 1},
         "\r\nInput past end of file in module ZELVA    at address BEEF:0001\r\n"},
        {FaultKind::TypeMismatch, {}, "\r\nType mismatch in module ZELVA    at address 0000:0000\r\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(fault_report(RunTimeFault{c.kind, c.where}), c.report);
}

// A helper a stage might call inside one of its formulas.
extended log_mean(float dT1, float dT2) {
    return (extended(dT1) - extended(dT2)) / natural_log(extended(dT1) / extended(dT2));
}

TEST(Evaluate, StoresOnceAndPutsItsPlaceInTheReport) {
    EXPECT_EQ(evaluate({0x0013, 1}, [] { return power(10.0f, 2.0f); }), 100.0f);

    struct Case {
        float dT1, dT2;
        std::string report;
    };
    const std::vector<Case> cases = {
        {20.0f, 20.0f, "\r\nOverflow in module ZELVA    at address 0013:0007\r\n"},
        {30.0f, 0.0f, "\r\nDivision by zero in module ZELVA    at address 0013:0007\r\n"},
        {25.0f, -5.0f, "\r\nIllegal function call in module ZELVA    at address 0013:0007\r\n"},
        {0.0f, 10.0f, "\r\nIllegal function call in module ZELVA    at address 0013:0007\r\n"},
    };
    for (const auto& c : cases) {
        try {
            evaluate({0x0013, 7}, [&] { return log_mean(c.dT1, c.dT2); });
            ADD_FAILURE() << "no fault for " << c.dT1 << ", " << c.dT2;
        } catch (const RunTimeFault& fault) {
            EXPECT_EQ(fault_report(fault), c.report);
        }
    }
}

TEST(Evaluate, AStoreThatOverflowsIsReportedAtTheFormula) {
    try {
        evaluate({0x0014, 0x1F}, [] { return extended(1e30f) * extended(1e30f) * extended(10.0f); });
        ADD_FAILURE() << "no fault";
    } catch (const RunTimeFault& fault) {
        EXPECT_EQ(fault_report(fault), "\r\nOverflow in module ZELVA    at address 0014:001F\r\n");
    }
}

TEST(Evaluate, KeepsTheInnermostPlace) {
    try {
        evaluate({0x0014, 1}, [] {
            return extended(evaluate({0x0014, 2}, [] { return extended(1.0f) / extended(0.0f); }));
        });
        ADD_FAILURE() << "no fault";
    } catch (const RunTimeFault& fault) {
        EXPECT_EQ(fault.where, (FaultLocation{0x0014, 2}));
    }
}

}  // namespace
}  // namespace zelvaronic
