// The display form of a single, from its exact decimal value: every single is
// m × 2^e, a finite decimal fraction, so its digits are worked out exactly
// (console/number_digits.hpp) rather than trusted to a library's formatting.
#include "numeric/number_text.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "numeric/number_digits.hpp"

namespace zelvaronic {

namespace {

// 10^0 to 10^17.
constexpr auto kTens = [] {
    std::array<std::uint64_t, 18> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
    return powers;
}();

// A positive decimal number: digits × 10^scale.
struct Figure {
    std::uint64_t digits;
    int scale;
};

// Cuts a figure of `count` digits to `kept`, half up on the first digit
// dropped. A carry through all of them gives 1 followed by zeros, one decade
// higher.
void round_half_up(Figure& figure, int count, int kept) {
    const std::uint64_t unit = kTens[static_cast<std::size_t>(count - kept)];
    const bool up = figure.digits % unit >= unit / 2;
    figure.digits = figure.digits / unit + (up ? 1 : 0);
    figure.scale += count - kept;
    if (figure.digits == kTens[static_cast<std::size_t>(kept)]) {
        figure.digits /= 10;
        ++figure.scale;
    }
}

// At most 7 digits before the point and at most 7 after it.
void append_fixed_form(std::string& text, std::string_view digits, int scale) {
    const int n = static_cast<int>(digits.size());
    const int k = n + scale;  // digits before the point
    if (k <= 0) {
        text += '.';
        text.append(static_cast<std::size_t>(-k), '0');
        text += digits;
    } else if (k < n) {
        text += digits.substr(0, static_cast<std::size_t>(k));
        text += '.';
        text += digits.substr(static_cast<std::size_t>(k));
    } else {
        text += digits;
        text.append(static_cast<std::size_t>(k - n), '0');
    }
}

void append_exponent_form(std::string& text, std::string_view digits, int scale) {
    const int power = scale + static_cast<int>(digits.size()) - 1;
    text += digits[0];
    if (digits.size() > 1) {
        text += '.';
        text += digits.substr(1);
    }
    const int magnitude = power < 0 ? -power : power;
    text += power < 0 ? "E-" : "E+";
    text += static_cast<char>('0' + magnitude / 10);
    text += static_cast<char>('0' + magnitude % 10);
}

}  // namespace

// At most 13 characters, so the text stays inside the string's own buffer.
std::string number_text(float value) {
    if (value == 0) return " 0";
    const LeadingDigits exact = leading_digits(std::fabs(value));
    Figure figure{exact.digits, exact.scale};
    round_half_up(figure, 17, 16);  // the 16-digit figure
    round_half_up(figure, 16, 7);   // taken from that figure, not from the exact value
    while (figure.digits % 10 == 0) {
        figure.digits /= 10;
        ++figure.scale;
    }
    char buffer[7];
    const char* end = std::to_chars(buffer, buffer + sizeof buffer, figure.digits).ptr;
    const std::string_view digits(buffer, static_cast<std::size_t>(end - buffer));

    std::string text(1, value < 0 ? '-' : ' ');
    const bool fixed = figure.scale >= -7 && static_cast<int>(digits.size()) + figure.scale <= 7;
    if (fixed)
        append_fixed_form(text, digits, figure.scale);
    else
        append_exponent_form(text, digits, figure.scale);
    return text;
}

}  // namespace zelvaronic
