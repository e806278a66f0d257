#include "numeric/number_digits.hpp"

#include <array>
#include <bit>
#include <vector>

namespace zelvaronic {

namespace {

constexpr int kLeading = 17;

// magnitude = significand × 2^exponent
struct Binary {
    std::uint64_t significand;
    int exponent;
};

Binary binary_parts(float magnitude) {
    const auto bits = std::bit_cast<std::uint32_t>(magnitude);
    const int biased = static_cast<int>((bits >> 23) & 0xFF);
    const std::uint64_t fraction = bits & 0x7FFFFF;
    if (biased == 0) return {fraction, -149};  // subnormals
    return {fraction | 0x800000, biased - 150};
}

// The wide path: the whole numerator as one integer.

using Wide = unsigned __int128;

template <std::size_t count>
constexpr std::array<Wide, count> powers_of(unsigned base) {
    std::array<Wide, count> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < count; ++i) powers[i] = powers[i - 1] * base;
    return powers;
}

// m < 2^24 and 5^44 < 2^104, so m × 5^44 fits; the largest single is below
// 2^128, so m × 2^e always does.
constexpr int kWideFives = 44;
constexpr auto kFives = powers_of<kWideFives + 1>(5);
static_assert(kFives[kWideFives] < (Wide{1} << 104));
// 10^0 to 10^38; every 128-bit integer has at most 39 digits.
constexpr auto kTens = powers_of<39>(10);

int bit_width(Wide number) {
    const auto high = static_cast<std::uint64_t>(number >> 64);
    if (high != 0) return 64 + std::bit_width(high);
    return std::bit_width(static_cast<std::uint64_t>(number));
}

// The digit by digit path: little-endian decimal digits.

// Multiplies a little-endian digit vector by a factor below 2^32.
void multiply(std::vector<std::uint8_t>& digits, std::uint64_t factor) {
    std::uint64_t carry = 0;
    for (auto& digit : digits) {
        carry += digit * factor;
        digit = static_cast<std::uint8_t>(carry % 10);
        carry /= 10;
    }
    for (; carry != 0; carry /= 10) digits.push_back(static_cast<std::uint8_t>(carry % 10));
}

}  // namespace

// m × 2^e for e < 0 is m × 5^−e × 10^e, so only whole numbers are worked with.
std::optional<LeadingDigits> leading_digits_wide(float magnitude) {
    const Binary binary = binary_parts(magnitude);
    Wide whole;
    int scale = 0;
    if (binary.exponent >= 0) {
        whole = Wide{binary.significand} << binary.exponent;
    } else if (-binary.exponent <= kWideFives) {
        whole = binary.significand * kFives[static_cast<std::size_t>(-binary.exponent)];
        scale = binary.exponent;
    } else {
        return std::nullopt;
    }
    // Its digit count, from a lower bound: a number of b bits is at least
    // 2^(b-1), so it has more than (b-1) × log10(2) digits, and 1233 / 4096 is
    // just below log10(2).
    int count = (bit_width(whole) - 1) * 1233 / 4096 + 1;
    while (count < static_cast<int>(kTens.size()) && whole >= kTens[static_cast<std::size_t>(count)]) ++count;
    if (count > kLeading) {
        const int dropped = count - kLeading;
        return LeadingDigits{static_cast<std::uint64_t>(whole / kTens[static_cast<std::size_t>(dropped)]),
                             scale + dropped};
    }
    const int padding = kLeading - count;
    return LeadingDigits{static_cast<std::uint64_t>(whole * kTens[static_cast<std::size_t>(padding)]), scale - padding};
}

LeadingDigits leading_digits_long(float magnitude) {
    Binary binary = binary_parts(magnitude);
    std::vector<std::uint8_t> digits;
    for (; binary.significand != 0; binary.significand /= 10)
        digits.push_back(static_cast<std::uint8_t>(binary.significand % 10));

    int scale = 0;
    if (binary.exponent >= 0) {
        int twos = binary.exponent;
        for (; twos >= 28; twos -= 28) multiply(digits, std::uint64_t{1} << 28);
        multiply(digits, std::uint64_t{1} << twos);
    } else {
        scale = binary.exponent;
        constexpr std::uint64_t kFivePower13 = 1220703125;
        int fives = -binary.exponent;
        for (; fives >= 13; fives -= 13) multiply(digits, kFivePower13);
        std::uint64_t rest = 1;
        while (fives-- > 0) rest *= 5;
        multiply(digits, rest);
    }

    // The 17 most significant digits, then zeros.
    LeadingDigits leading{0, scale + static_cast<int>(digits.size()) - kLeading};
    auto next = digits.rbegin();
    for (int i = 0; i < kLeading; ++i) leading.digits = leading.digits * 10 + (next != digits.rend() ? *next++ : 0);
    return leading;
}

LeadingDigits leading_digits(float magnitude) {
    if (const std::optional<LeadingDigits> wide = leading_digits_wide(magnitude)) return *wide;
    return leading_digits_long(magnitude);
}

}  // namespace zelvaronic
