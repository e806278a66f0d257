// The two ways to the leading digits of a single agree wherever the wide one
// applies: on every exponent, at the edges where the digit count or the
// roundings of number_text change, and on a pseudo-random sample. Setting
// ZELVARONIC_DIGITS_SAMPLE to a count runs a longer sample.
#include "numeric/number_digits.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

namespace zelvaronic {
namespace {

// The smallest biased exponent the wide path takes: 2^-21 and up.
constexpr std::uint32_t kFirstWideExponent = 106;

float single_of(std::uint32_t biased_exponent, std::uint32_t fraction) {
    return std::bit_cast<float>(biased_exponent << 23 | fraction);
}

std::string bits_of(float value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08x", static_cast<unsigned>(std::bit_cast<std::uint32_t>(value)));
    return text;
}

::testing::AssertionResult paths_agree(float magnitude) {
    const std::optional<LeadingDigits> wide = leading_digits_wide(magnitude);
    const LeadingDigits long_way = leading_digits_long(magnitude);
    const bool wide_expected = std::bit_cast<std::uint32_t>(magnitude) >> 23 >= kFirstWideExponent;
    if (wide.has_value() != wide_expected)
        return ::testing::AssertionFailure()
               << "wide path " << (wide ? "taken" : "refused") << " for bits " << bits_of(magnitude);
    if (long_way.digits < 10'000'000'000'000'000u || long_way.digits > 99'999'999'999'999'999u)
        return ::testing::AssertionFailure() << "not 17 digits: " << long_way.digits;
    if (wide && !(*wide == long_way))
        return ::testing::AssertionFailure() << "bits " << bits_of(magnitude) << ": wide " << wide->digits << "E"
                                             << wide->scale << ", long " << long_way.digits << "E" << long_way.scale;
    if (!(leading_digits(magnitude) == long_way)) return ::testing::AssertionFailure() << "dispatch differs";
    return ::testing::AssertionSuccess();
}

// The value and a few neighbouring singles on either side.
void expect_agree_around(float value, int neighbours) {
    float below = value, above = value;
    for (int i = 0; i <= neighbours; ++i) {
        if (below > 0) {
            EXPECT_TRUE(paths_agree(below));
        }
        EXPECT_TRUE(paths_agree(above));
        below = std::nextafter(below, 0.0f);
        above = std::nextafter(above, std::numeric_limits<float>::max());
    }
}

TEST(NumberDigits, KnownValues) {
    const struct {
        float value;
        std::uint64_t digits;
        int scale;
    } cases[] = {
        {1.0f, 10'000'000'000'000'000u, -16},
        {40.0f, 40'000'000'000'000'000u, -15},
        {0.5f, 50'000'000'000'000'000u, -17},
        {0.01f, 99'999'997'764'825'820u, -19},  // .00999999977648258209228515625
        {std::numeric_limits<float>::max(), 34'028'234'663'852'885u, 22},
        {std::numeric_limits<float>::denorm_min(), 14'012'984'643'248'170u, -61},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(leading_digits(c.value), (LeadingDigits{c.digits, c.scale})) << c.value;
        EXPECT_TRUE(paths_agree(c.value)) << c.value;
    }
}

TEST(NumberDigits, EveryExponentWithSeveralSignificands) {
    std::mt19937 generator(17);
    for (std::uint32_t exponent = 0; exponent <= 254; ++exponent) {
        for (const std::uint32_t fraction : {0u, 1u, 2u, 3u, 0x400000u, 0x555555u, 0x7FFFFEu, 0x7FFFFFu}) {
            if (exponent == 0 && fraction == 0) continue;
            EXPECT_TRUE(paths_agree(single_of(exponent, fraction)));
        }
        for (int i = 0; i < 16; ++i) EXPECT_TRUE(paths_agree(single_of(exponent, generator() & 0x7FFFFF)));
    }
}

// Where the digit count of the value changes, where number_text's roundings
// carry or sit on a half (the 8th digit, the 17th), the subnormals and the
// largest single.
TEST(NumberDigits, Edges) {
    for (int power = -45; power <= 38; ++power) {
        const std::string written = "1e" + std::to_string(power);
        expect_agree_around(std::strtof(written.c_str(), nullptr), 4);
    }
    for (const char* written : {"9999999", "9999999.5", "10000000", "1234567.5", "8388607.5", "1.2345675", "0.12345675",
                                "0.99999995", "9.9999995e-8", "4.76837158203125e-7", "1.0000152587890625", "16777215",
                                "16777216", "3.4028235e38", "1.175494e-38"}) {
        expect_agree_around(std::strtof(written, nullptr), 16);
    }
    for (std::uint32_t fraction = 1; fraction < 4096; ++fraction) EXPECT_TRUE(paths_agree(single_of(0, fraction)));
    expect_agree_around(single_of(kFirstWideExponent, 0), 64);
    expect_agree_around(std::numeric_limits<float>::max(), 64);
}

TEST(NumberDigits, PseudoRandomSample) {
    long count = 300'000;
    if (const char* asked = std::getenv("ZELVARONIC_DIGITS_SAMPLE")) count = std::atol(asked);
    std::mt19937 generator(20240601);
    long checked = 0;
    while (checked < count) {
        // Positive and finite, where the wide path applies.
        const std::uint32_t bits = generator() & 0x7FFFFFFF;
        if (bits >> 23 < kFirstWideExponent || bits >> 23 == 255) continue;
        ASSERT_TRUE(paths_agree(std::bit_cast<float>(bits)));
        ++checked;
    }
}

}  // namespace
}  // namespace zelvaronic
