// The portable 80-bit type against this processor's x87 unit, bit for bit:
// ten million cases of each basic operation, conversion and rounding to a
// whole number. The x87 rounds each of them exactly as the format defines it,
// so they must agree everywhere.
// Built on x86-64 only.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "float80_operands.hpp"

namespace zelvaronic::testing {
namespace {

constexpr int kCasesPerOperation = 10'000'000;

long double native(const Encoded& e) {
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &e.significand, 8);
    std::memcpy(bytes + 8, &e.sign_exponent, 2);
    long double value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

Encoded encoded(long double value) {
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &value, sizeof value);
    Encoded e;
    std::memcpy(&e.significand, bytes, 8);
    std::memcpy(&e.sign_exponent, bytes + 8, 2);
    return e;
}

long double x87_square_root(long double x) {
    long double result;
    asm("fsqrt" : "=t"(result) : "0"(x));
    return result;
}

// The nearest whole number, ties to even, as the control word rounds.
long double x87_nearest(long double x) {
    long double result;
    asm("frndint" : "=t"(result) : "0"(x));
    return result;
}

// Rounding down for the one instruction, then back to nearest.
long double x87_floor(long double x) {
    const std::uint16_t down = 0x077F, nearest = 0x037F;
    long double result;
    asm volatile("fldcw %1\n\tfrndint\n\tfldcw %2" : "=t"(result) : "m"(down), "m"(nearest), "0"(x));
    return result;
}

Encoded x87_result(Operation operation, const Case& c) {
    const long double a = native(c.a);
    const long double b = native(c.b);
    switch (operation) {
        case Operation::Add: return encoded(a + b);
        case Operation::Subtract: return encoded(a - b);
        case Operation::Multiply: return encoded(a * b);
        case Operation::Divide: return encoded(a / b);
        case Operation::SquareRoot: return encoded(x87_square_root(a));
        case Operation::ToSingle: return {0, std::bit_cast<std::uint32_t>(static_cast<float>(a))};
        case Operation::ToDouble: return {0, std::bit_cast<std::uint64_t>(static_cast<double>(a))};
        case Operation::FromSingle:
            return encoded(static_cast<long double>(std::bit_cast<float>(static_cast<std::uint32_t>(c.a.significand))));
        case Operation::FromDouble: return encoded(static_cast<long double>(std::bit_cast<double>(c.a.significand)));
        case Operation::FromInt: return encoded(static_cast<long double>(static_cast<std::int64_t>(c.a.significand)));
        case Operation::Nearest: return encoded(x87_nearest(a));
        case Operation::Floor: return encoded(x87_floor(a));
    }
    return {};
}

std::string shown(const Encoded& e) {
    char text[40];
    std::snprintf(text, sizeof text, "%04X:%016llX", e.sign_exponent, static_cast<unsigned long long>(e.significand));
    return text;
}

class AgainstX87 : public ::testing::TestWithParam<Operation> {
protected:
    void SetUp() override {
        // 64-bit precision, rounding to nearest, every exception masked: the
        // state Linux starts a process in, made certain.
        const std::uint16_t control_word = 0x037F;
        asm volatile("fldcw %0" : : "m"(control_word));
    }
};

TEST_P(AgainstX87, EveryCaseGivesTheSameBits) {
    const Operation operation = GetParam();
    OperandSource source(operation, 0x5EED0000 + static_cast<std::uint64_t>(operation));
    int differences = 0;
    for (int i = 0; i < kCasesPerOperation; ++i) {
        const Case c = source.next();
        const Encoded mine = portable_result(operation, c);
        const Encoded chip = x87_result(operation, c);
        if (mine.sign_exponent == chip.sign_exponent && mine.significand == chip.significand) continue;
        if (++differences <= 10)
            ADD_FAILURE() << operation_name(operation) << " of " << shown(c.a) << " and " << shown(c.b) << ": "
                          << shown(mine) << ", the x87 " << shown(chip);
    }
    EXPECT_EQ(differences, 0) << "of " << kCasesPerOperation << " cases";
}

INSTANTIATE_TEST_SUITE_P(Float80, AgainstX87, ::testing::ValuesIn(kOperations), [](const auto& info) {
    std::string name = operation_name(info.param);
    for (char& ch : name)
        if (ch == ' ') ch = '_';
    return name;
});

}  // namespace
}  // namespace zelvaronic::testing
