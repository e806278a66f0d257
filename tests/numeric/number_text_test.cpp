// The display form of singles: the worked examples, the two roundings and
// where the fixed and exponent forms meet.
#include "numeric/number_text.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace zelvaronic {
namespace {

struct Case {
    float value;
    std::string text;
};

void expect_texts(const std::vector<Case>& cases) {
    for (const auto& c : cases) {
        EXPECT_EQ(number_text(c.value), c.text) << "bits 0x" << std::hex << std::bit_cast<std::uint32_t>(c.value);
    }
}

// The rounding table (.01, .0001, 3.141593, 12345.67, 123456.3, 1.234568E+07)
// is among these rows.
TEST(NumberText, WorkedExamplesAndRoundingTable) {
    expect_texts({
        {0.0f, " 0"},
        {-0.0f, " 0"},
        {1.0f, " 1"},
        {-1.0f, "-1"},
        {0.5f, " .5"},
        {-0.5f, "-.5"},
        {0.0157988f, " .0157988"},
        {-0.0157988f, "-.0157988"},
        {0.021336f, " .021336"},
        {3.1415927f, " 3.141593"},
        {40.0f, " 40"},
        {-10.0f, "-10"},
        {997.7f, " 997.7"},
        {1000.0f, " 1000"},
        {3600.0f, " 3600"},
        {1.307E-3f, " .001307"},
        {-1.307E-3f, "-.001307"},
        {0.000123f, " .000123"},
        {12345.67f, " 12345.67"},
        {123456.25f, " 123456.3"},
        {-123456.25f, "-123456.3"},
        {1234566.5f, " 1234567"},
        {1234567.0f, " 1234567"},
        {1234567.75f, " 1234568"},
        {9999999.0f, " 9999999"},
        {10000000.0f, " 1E+07"},
        {12345678.0f, " 1.234568E+07"},
        {4.5E+12f, " 4.5E+12"},
        {0.1234567f, " .1234567"},
        {0.12345678f, " .1234568"},
        {0.01234567f, " 1.234567E-02"},
        {0.01f, " .01"},
        {0.0001f, " .0001"},
        {1E-5f, " .00001"},
        {1E-7f, " .0000001"},
        {1.2E-7f, " 1.2E-07"},
        {1E-8f, " 1E-08"},
        {std::numeric_limits<float>::max(), " 3.402823E+38"},
        {std::numeric_limits<float>::denorm_min(), " 1.401298E-45"},
    });
}

TEST(NumberText, EdgesOfTheRoundingAndTheForms) {
    expect_texts({
        // The 16-digit figure of the single nearest 0.01 is .009999999776482582;
        // its seven nines carry a decade up.
        {0.01f, " .01"},
        {-1E-8f, "-1E-08"},
        {-std::numeric_limits<float>::max(), "-3.402823E+38"},
        {-std::numeric_limits<float>::denorm_min(), "-1.401298E-45"},
        {std::numeric_limits<float>::min(), " 1.175494E-38"},
        {std::nextafter(10000000.0f, 2e7f), " 1E+07"},  // 10000001 rounds to seven digits
        {8388608.5f, " 8388608"},                       // 2^23 + 1/2 is no single: ties to even
        {0.00000012f, " 1.2E-07"},
        {0.0000001f, " .0000001"},
        {1e20f, " 1E+20"},
        {-0.0000001f, "-.0000001"},
        {100.0f, " 100"},
        {0.1f, " .1"},
        // Exact value 2.37395449999999989350...E+20: its 16-digit figure
        // 2373954499999999 ends in a 4 and eight nines, so it still rounds
        // down. (No single has the 4, eight nines and a 17th digit of 5 or
        // more that would let the first rounding carry into the eighth digit.)
        {std::bit_cast<float>(0x614de861u), " 2.373954E+20"},
    });
}

}  // namespace
}  // namespace zelvaronic
