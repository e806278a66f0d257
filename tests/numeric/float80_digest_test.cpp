// The same bits on every processor: a digest of the results of the first cases
// that the x87 comparison checks, and of the transcendental steps over the
// program's ranges, against the digests this code gave on x86-64, where those
// results were proven against the x87 and MPFR. Runs everywhere, ARM64 too.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "float80_operands.hpp"
#include "numeric/float80_math.hpp"

namespace zelvaronic::testing {
namespace {

constexpr int kCasesPerOperation = 500'000;
constexpr int kTranscendentalInputs = 20'000;

// FNV-1a over the 80-bit encodings.
class Digest {
public:
    void add(const Encoded& e) {
        mix(e.sign_exponent);
        mix(e.significand);
    }
    std::uint64_t value() const { return value_; }

private:
    void mix(std::uint64_t word) {
        for (int i = 0; i < 8; ++i) {
            value_ ^= (word >> (8 * i)) & 0xFF;
            value_ *= 0x100000001B3;
        }
    }
    std::uint64_t value_ = 0xCBF29CE484222325;
};

struct Expected {
    Operation operation;
    std::uint64_t digest;
};

TEST(SameBitsEverywhere, BasicOperationsAndConversions) {
    const Expected expected[] = {
        {Operation::Add, 0x1ae0f998307ef89a},        {Operation::Subtract, 0x130ce4085ccc6d26},
        {Operation::Multiply, 0xa7cdf87364bf6781},   {Operation::Divide, 0x030482ffbf1968a0},
        {Operation::SquareRoot, 0x6053022855e37d84}, {Operation::ToSingle, 0x2023f65950b9d976},
        {Operation::ToDouble, 0x7b04b5f7ebc2e5b0},   {Operation::FromSingle, 0xcea700ed97efe5a1},
        {Operation::FromDouble, 0xf566d186b99be2da}, {Operation::FromInt, 0x135cca5c782d6b5a},
    };
    for (const Expected& e : expected) {
        // The seeds of the x87 comparison, which checks these same cases.
        OperandSource source(e.operation, 0x5EED0000 + static_cast<std::uint64_t>(e.operation));
        Digest digest;
        for (int i = 0; i < kCasesPerOperation; ++i) digest.add(portable_result(e.operation, source.next()));
        EXPECT_EQ(digest.value(), e.digest) << operation_name(e.operation) << std::hex << " 0x" << digest.value();
    }
}

float single_between(Bits& bits, float low, float high) {
    const auto first = std::bit_cast<std::uint32_t>(low);
    const auto last = std::bit_cast<std::uint32_t>(high);
    return std::bit_cast<float>(first + static_cast<std::uint32_t>(bits.below(last - first)));
}

TEST(SameBitsEverywhere, PowersAndLogarithmsOfTheProgramsRanges) {
    Bits bits(0xD16E57);
    Digest products, fractions, logarithms;
    for (int i = 0; i < kTranscendentalInputs; ++i) {
        const float exponents[] = {2.0f, 0.8f, 0.4f};
        const Float80 y = Float80::from_single(exponents[i % 3]);
        const Float80 x = Float80::from_single(single_between(bits, 0.001f, 1.0e7f));
        const Float80 t = y_log2_x(y, x);
        products.add(encode(t));
        fractions.add(encode(two_to_the_minus_one(t - nearest_whole(t))));
        // One draw a statement: the order of a call's arguments is the compiler's.
        const float dT1 = single_between(bits, 0.1f, 300.0f);
        const float dT2 = single_between(bits, 0.1f, 300.0f);
        const Float80 ratio = Float80::from_single(dT1) / Float80::from_single(dT2);
        logarithms.add(encode(y_log2_x(ln2(), ratio)));
    }
    EXPECT_EQ(products.value(), 0x88e2f4b4f7d6622eu) << std::hex << "0x" << products.value();
    EXPECT_EQ(fractions.value(), 0xedcf166093ef0327u) << std::hex << "0x" << fractions.value();
    EXPECT_EQ(logarithms.value(), 0x70d438d61eceff5eu) << std::hex << "0x" << logarithms.value();
}

}  // namespace
}  // namespace zelvaronic::testing
