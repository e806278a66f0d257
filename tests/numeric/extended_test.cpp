// The arithmetic model: the power and logarithm on the x87 road, the stores
// to a single, the index conversion, and the faults with their places.
#include "numeric/extended.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace zelvaronic {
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

extended ext(long double value) { return extended::of(value); }

TEST(Power, FollowsItsCaseList) {
    struct Case {
        float base, exponent;
        long double expected;
    };
    const std::vector<Case> cases = {
        {-0.5f, 2.0f, 0.25L},  {0.0f, 2.0f, 0.0L},   {-0.0f, 2.0f, 0.0L},  {0.0f, 0.8f, 0.0L},
        {1.0f, 0.8f, 1.0L},    {0.0f, 0.0f, 1.0L},   {-0.0f, 0.0f, 1.0L},  {-3.0f, 0.0f, 1.0L},
        {-2.0f, 3.0f, -8.0L},  {-2.0f, 2.0f, 4.0L},  {-2.0f, -1.0f, -0.5L}, {4.0f, 0.5f, 2.0L},
        {2.0f, -3.0f, 0.125L},
    };
    for (const auto& c : cases) {
        const long double result = power(c.base, c.exponent).value();
        EXPECT_EQ(result, c.expected) << c.base << " ^ " << c.exponent;
        EXPECT_EQ(std::signbit(result), std::signbit(c.expected)) << c.base << " ^ " << c.exponent;
    }
}

TEST(Power, FaultsOnWhatHasNoRealValue) {
    struct Case {
        float base, exponent;
    };
    const std::vector<Case> cases = {
        {-3.0f, 0.8f},  {-3.0f, 0.4f},       {0.0f, -2.0f},  {-0.0f, -0.8f},
        {-2.0f, 0.5f},  {-2.0f, -0.5f},      {-2.0f, 1.8446744e19f /* 2^64 */},
        {-2.0f, 2.5f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fault_of([&] { power(c.base, c.exponent); }), FaultKind::IllegalFunctionCall)
            << c.base << " ^ " << c.exponent;
    }
    // The largest whole exponent below 2^64 is still taken (it is even).
    EXPECT_EQ(power(-1.0f, 1.8446743e19f).value(), 1.0L);
}

TEST(Power, WholeExponentsTakeTheLogarithmRoad) {
    // 10 × 10 is exactly 100, but 2^(2 log2 10) lands one unit of the last
    // place below it; 7 × 7 lands one unit above 49.
    EXPECT_EQ(power(10.0f, 2.0f).value(), 0xc.7ffffffffffffffp+3L);
    EXPECT_EQ((extended(10.0f) * extended(10.0f)).value(), 100.0L);
    EXPECT_EQ(power(7.0f, 2.0f).value(), 0xc.400000000000001p+2L);
    EXPECT_EQ((extended(7.0f) * extended(7.0f)).value(), 49.0L);
    // Stored, the difference is gone.
    EXPECT_EQ(store_single(power(10.0f, 2.0f)), 100.0f);
}

TEST(NaturalLog, IsLn2TimesLog2) {
    const long double ln2 = 0xb.17217f7d1cf79acp-4L;  // ln 2 to 64 bits
    EXPECT_EQ(natural_log(2.0f).value(), ln2);
    EXPECT_EQ(natural_log(0.5f).value(), -ln2);
    EXPECT_EQ(natural_log(8.0f).value(), (ext(ln2) * extended(3.0f)).value());
    const long double at_one = natural_log(1.0f).value();
    EXPECT_EQ(at_one, 0.0L);
    EXPECT_FALSE(std::signbit(at_one));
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
    EXPECT_EQ((extended(1.0f) / extended(3.0f)).value(), 1.0L / 3.0L);
}

TEST(Subtraction, OfEqualValuesIsPositiveZero) {
    EXPECT_FALSE(std::signbit((extended(-3.0f) - extended(-3.0f)).value()));
}

TEST(StoreSingle, OverflowsFromHalfwayToTwoTo128) {
    const extended e30(1e30f);
    EXPECT_EQ(fault_of([&] { store_single(e30 * e30 * extended(10.0f)); }), FaultKind::Overflow);
    const long double halfway = 0x1.ffffffp127L;  // 3.4028235677973366e38
    EXPECT_EQ(fault_of([&] { store_single(ext(halfway)); }), FaultKind::Overflow);
    EXPECT_EQ(fault_of([&] { store_single(ext(-halfway)); }), FaultKind::Overflow);
    const float largest = std::numeric_limits<float>::max();
    EXPECT_EQ(store_single(ext(std::nextafter(halfway, 0.0L))), largest);
    EXPECT_EQ(store_single(ext(-std::nextafter(halfway, 0.0L))), -largest);
}

TEST(StoreSingle, RoundsOnceToNearestEven) {
    struct Case {
        long double value;
        float expected;
    };
    const std::vector<Case> cases = {
        {1.0L + 0x1p-24L, 1.0f},                           // tie, to even
        {1.0L + 0x3p-24L, 1.0f + 0x1p-22f},                // tie, to even
        {1.0L + 0x1p-24L + 0x1p-60L, 1.0f + 0x1p-23f},     // a double in between would lose 2^-60
        {-(1.0L + 0x1p-24L + 0x1p-60L), -(1.0f + 0x1p-23f)},
        {1e-40L, std::bit_cast<float>(0x000116c2u)},       // subnormal 9.99994610e-41
        {0x1p-150L, 0.0f},                                  // half the smallest subnormal
        {0x1p-150L + 0x1p-200L, std::numeric_limits<float>::denorm_min()},
        {0x3p-150L, 0x2p-149f},                             // tie between subnormals
    };
    for (const auto& c : cases) {
        EXPECT_EQ(std::bit_cast<std::uint32_t>(store_single(ext(c.value))), std::bit_cast<std::uint32_t>(c.expected))
            << static_cast<double>(c.value);
    }
    EXPECT_TRUE(std::signbit(store_single(ext(-0x1p-151L))));
}

TEST(SquareRoot, CorrectlyRoundedAndFaultsBelowZero) {
    EXPECT_EQ(square_root(16.0f).value(), 4.0L);
    EXPECT_EQ(square_root(2.0f).value(), std::sqrt(2.0L));
    const long double of_negative_zero = square_root(-0.0f).value();
    EXPECT_EQ(of_negative_zero, 0.0L);
    EXPECT_TRUE(std::signbit(of_negative_zero));
    for (float x : {-1.0f, -std::numeric_limits<float>::denorm_min()}) {
        EXPECT_EQ(fault_of([&] { square_root(x); }), FaultKind::IllegalFunctionCall) << x;
    }
}

TEST(FloorValue, IsExactInExtended) {
    EXPECT_EQ(floor_value(-0.3f).value(), -1.0L);
    EXPECT_EQ(floor_value(2.9999f).value(), 2.0L);
    EXPECT_EQ(floor_value(ext(0x1p40L + 0.5L)).value(), 0x1p40L);
    EXPECT_EQ(floor_value(ext(16777217.5L)).value(), 16777217.0L);
    // The store then rounds it like any value.
    EXPECT_EQ(store_single(floor_value(ext(16777217.5L))), 16777216.0f);
}

TEST(ToIndex, RoundsToNearestEvenWithinInt16) {
    struct Case {
        long double value;
        int expected;
    };
    const std::vector<Case> cases = {
        {12.5L, 12}, {13.5L, 14}, {-0.5L, 0},         {200.0L, 200},       {0.4999999L, 0},
        {32767.4L, 32767}, {-32768.5L, -32768},
    };
    for (const auto& c : cases) EXPECT_EQ(to_index(ext(c.value)), c.expected) << static_cast<double>(c.value);
    for (long double v : {32767.5L, -32769.0L, 40000.0L, -1e30L}) {
        EXPECT_EQ(fault_of([&] { to_index(ext(v)); }), FaultKind::Overflow) << static_cast<double>(v);
    }
}

TEST(FaultReport, NamesTheKindAndThePlace) {
    struct Case {
        FaultKind kind;
        FaultLocation where;
        std::string report;
    };
    const std::vector<Case> cases = {
        {FaultKind::IllegalFunctionCall, {0x0013, 2},
         "\r\nIllegal function call in module ZELVA    at address 0013:0002\r\n"},
        {FaultKind::Overflow, {0x0014, 13}, "\r\nOverflow in module ZELVA    at address 0014:000D\r\n"},
        {FaultKind::DivisionByZero, {0x0015, 0xABC},
         "\r\nDivision by zero in module ZELVA    at address 0015:0ABC\r\n"},
        {FaultKind::InputPastEnd, {0xBEEF, 1},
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
