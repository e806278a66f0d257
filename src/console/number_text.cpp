// The display form of a single, from its exact decimal value: every single is
// m × 2^e, a finite decimal fraction, so its digits are worked out exactly
// rather than trusted to a library's formatting.
#include "console/number_text.hpp"

#include <bit>
#include <cstdint>
#include <vector>

namespace zelvaronic {

namespace {

// A positive decimal number: digits × 10^scale, most significant digit first.
struct Figure {
    std::string digits;
    int scale = 0;
};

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

// m × 2^e for e < 0 is m × 5^−e × 10^e, so only whole numbers are multiplied.
Figure exact_value(float magnitude) {
    const auto bits = std::bit_cast<std::uint32_t>(magnitude);
    const int biased = static_cast<int>((bits >> 23) & 0xFF);
    std::uint64_t significand = bits & 0x7FFFFF;
    int exponent = -149;  // subnormals
    if (biased != 0) {
        significand |= 0x800000;
        exponent = biased - 150;
    }
    std::vector<std::uint8_t> digits;
    for (; significand != 0; significand /= 10) digits.push_back(static_cast<std::uint8_t>(significand % 10));

    Figure figure;
    if (exponent >= 0) {
        for (; exponent >= 28; exponent -= 28) multiply(digits, std::uint64_t{1} << 28);
        multiply(digits, std::uint64_t{1} << exponent);
    } else {
        figure.scale = exponent;
        constexpr std::uint64_t kFivePower13 = 1220703125;
        int fives = -exponent;
        for (; fives >= 13; fives -= 13) multiply(digits, kFivePower13);
        std::uint64_t rest = 1;
        while (fives-- > 0) rest *= 5;
        multiply(digits, rest);
    }
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) figure.digits += static_cast<char>('0' + *it);
    return figure;
}

// Keeps `count` significant digits, half up on the first digit dropped. A
// carry through all of them gives 1 followed by zeros, one decade higher.
void round_half_up(Figure& figure, std::size_t count) {
    if (figure.digits.size() <= count) return;
    const bool up = figure.digits[count] >= '5';
    figure.scale += static_cast<int>(figure.digits.size() - count);
    figure.digits.resize(count);
    if (!up) return;
    for (auto it = figure.digits.rbegin(); it != figure.digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    figure.digits.insert(figure.digits.begin(), '1');
    figure.digits.pop_back();
    ++figure.scale;
}

void remove_trailing_zeros(Figure& figure) {
    while (figure.digits.size() > 1 && figure.digits.back() == '0') {
        figure.digits.pop_back();
        ++figure.scale;
    }
}

// At most 7 digits before the point and at most 7 after it.
std::string fixed_form(const Figure& figure) {
    const std::string& d = figure.digits;
    const int n = static_cast<int>(d.size());
    const int k = n + figure.scale;  // digits before the point
    if (k <= 0) return "." + std::string(static_cast<std::size_t>(-k), '0') + d;
    if (k < n) return d.substr(0, static_cast<std::size_t>(k)) + "." + d.substr(static_cast<std::size_t>(k));
    return d + std::string(static_cast<std::size_t>(k - n), '0');
}

std::string exponent_form(const Figure& figure) {
    const std::string& d = figure.digits;
    const int power = figure.scale + static_cast<int>(d.size()) - 1;
    std::string text(1, d[0]);
    if (d.size() > 1) text += "." + d.substr(1);
    const int magnitude = power < 0 ? -power : power;
    text += power < 0 ? "E-" : "E+";
    text += static_cast<char>('0' + magnitude / 10);
    text += static_cast<char>('0' + magnitude % 10);
    return text;
}

}  // namespace

std::string number_text(float value) {
    const std::string sign = value < 0 ? "-" : " ";
    if (value == 0) return " 0";
    Figure figure = exact_value(value < 0 ? -value : value);
    round_half_up(figure, 16);  // the 16-digit figure
    round_half_up(figure, 7);   // taken from that figure, not from the exact value
    remove_trailing_zeros(figure);
    const int n = static_cast<int>(figure.digits.size());
    const bool fixed = figure.scale >= -7 && n + figure.scale <= 7;
    return sign + (fixed ? fixed_form(figure) : exponent_form(figure));
}

}  // namespace zelvaronic
