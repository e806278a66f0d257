// number_text against a second derivation: the C library prints the exact
// decimal digits of a single, and the reference below rounds and lays them
// out on its own, by place value rather than by digit counts.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "numeric/number_text.hpp"

namespace zelvaronic {
namespace {

// Rounds a digit string half up to `keep` digits; returns true when the
// carry ran through all of them (the digits are then 1 and zeros).
bool round_digits(std::string& digits, std::size_t keep) {
    const bool up = digits.size() > keep && digits[keep] >= '5';
    digits.resize(keep, '0');
    for (std::size_t i = keep; up && i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    if (!up) return false;
    digits[0] = '1';
    return true;
}

std::string reference_text(float value) {
    if (value == 0) return " 0";
    // 120 digits after the first: more than any single's exact value has, so
    // glibc prints them all, exactly.
    char printed[160];
    std::snprintf(printed, sizeof printed, "%.120e", static_cast<double>(std::fabs(value)));
    std::string digits(1, printed[0]);
    digits += std::string(printed + 2, printed + 122);
    int lead = std::atoi(printed + 123);  // power of ten of the first digit
    if (round_digits(digits, 16)) ++lead;
    if (round_digits(digits, 7)) ++lead;
    digits.erase(digits.find_last_not_of('0') + 1);
    const int last = lead - static_cast<int>(digits.size()) + 1;  // power of ten of the last digit

    std::string text = value < 0 ? "-" : " ";
    if (lead <= 6 && last >= -7) {
        auto digit_at = [&](int place) {
            const int i = lead - place;
            return i >= 0 && i < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(i)] : '0';
        };
        for (int place = lead; place >= 0; --place) text += digit_at(place);
        if (last < 0) {
            text += '.';
            for (int place = -1; place >= last; --place) text += digit_at(place);
        }
        return text;
    }
    char exponent[8];
    std::snprintf(exponent, sizeof exponent, "E%+03d", lead);
    text += digits[0];
    if (digits.size() > 1) text += "." + digits.substr(1);
    return text + exponent;
}

void expect_same(float value) {
    const std::string text = number_text(value);
    ASSERT_EQ(text, reference_text(value)) << "bits 0x" << std::hex << std::bit_cast<std::uint32_t>(value);
    ASSERT_GE(text.size(), 2u);
    ASSERT_LE(text.size(), 13u);
}

// The value, its negation and a few neighbouring singles on either side.
void expect_same_around(float value, int neighbours = 3) {
    float below = value, above = value;
    for (int i = 0; i <= neighbours; ++i) {
        for (float v : {below, above, -below, -above}) expect_same(v);
        below = std::nextafter(below, 0.0f);
        above = std::nextafter(above, std::numeric_limits<float>::max());  // stays finite
    }
}

TEST(NumberTextCrossCheck, ReferenceKnowsTheWorkedExamples) {
    // So that the reference itself cannot drift into agreeing with a wrong
    // implementation.
    EXPECT_EQ(reference_text(0.01f), " .01");
    EXPECT_EQ(reference_text(123456.25f), " 123456.3");
    EXPECT_EQ(reference_text(-0.0157988f), "-.0157988");
    EXPECT_EQ(reference_text(1E+7f), " 1E+07");
    EXPECT_EQ(reference_text(1.2E-7f), " 1.2E-07");
    EXPECT_EQ(reference_text(1234567.75f), " 1234568");
    EXPECT_EQ(reference_text(std::numeric_limits<float>::denorm_min()), " 1.401298E-45");
}

TEST(NumberTextCrossCheck, RandomBitPatterns) {
    std::mt19937 generator(20261222);
    int checked = 0;
    while (checked < 200000) {
        const float value = std::bit_cast<float>(static_cast<std::uint32_t>(generator()));
        if (!std::isfinite(value)) continue;
        expect_same(value);
        ++checked;
    }
}

TEST(NumberTextCrossCheck, PowersOfTen) {
    for (int power = -45; power <= 38; ++power) {
        const std::string written = "1e" + std::to_string(power);
        expect_same_around(std::strtof(written.c_str(), nullptr));
    }
}

TEST(NumberTextCrossCheck, WhereTheFormsMeet) {
    for (const char* written :
         {"9999999",   "9999999.5",    "10000000",     "10000001",     "9999999.4",   "1e7",
          "1e-7",      "9.9999995e-8", "9.999999e-8",  "1.0000001e-7", "1e-8",        "9.9999995e-9",
          "0.9999999", "0.99999995",   "0.1234567",    "0.12345675",   "0.01234567",  "0.00000012",
          "1234567.5", "999999.95",    "0.0099999995", "3.4028235e38", "1.175494e-38"}) {
        expect_same_around(std::strtof(written, nullptr), 8);
    }
    expect_same_around(std::numeric_limits<float>::denorm_min(), 8);
}

}  // namespace
}  // namespace zelvaronic
