#pragma once
// The leading digits of a single's exact value. Every single is m × 2^e, a
// finite decimal fraction, and its display form depends only on the first 17
// significant digits of it: number_text rounds by the 17th digit, then by the
// 8th of that figure.

#include <cstdint>
#include <optional>

namespace zelvaronic {

// digits × 10^scale is the exact value cut after its 17th significant digit;
// digits has exactly 17 of them, padded with zeros when the value has fewer.
struct LeadingDigits {
    std::uint64_t digits;
    int scale;
    bool operator==(const LeadingDigits&) const = default;
};

// Worked out in 128-bit integers, for the singles whose m × 5^−e or m × 2^e
// fits them: every one from 2^−21 (about 4.8E-07) up. nullopt for the others.
std::optional<LeadingDigits> leading_digits_wide(float magnitude);

// Worked out digit by digit, for every positive single. The slow path, and the
// reference the wide one is checked against.
LeadingDigits leading_digits_long(float magnitude);

// The wide path where it applies, the long one for the rest.
LeadingDigits leading_digits(float magnitude);

}  // namespace zelvaronic
