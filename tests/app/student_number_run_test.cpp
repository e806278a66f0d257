/*
 * Runs the whole program on scripted keys and checks the screen it stops at after a student number
 * has been entered. Each test types into a MemoryTerminal and lets the script run dry; the
 * exception this raises leaves the screen of the waiting program for the test to read. The first
 * test stops at the property screen of 45. The other two go on through the design cycle and the
 * pass screen, back to the number prompt, to show that nothing of 45 is left over there or in the
 * screens of 30.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>

#include "console/cp857.hpp"
#include "app/driver.hpp"
#include "numeric/extended.hpp"
#include "support/memory_terminal.hpp"
#include "support/property_screen_of_45.hpp"

namespace zelvaronic {
namespace {

using testing::MemoryTerminal;
using testing::row_of;
using testing::row_utf8;

const std::string kPrompt = "Okul numaranız (Son iki rakam, 0 => DOS'a çıkış): ";

// Runs the program until the script runs out; the terminal then shows the
// screen the program was waiting on.
const Screen& run_until_keys_run_out(MemoryTerminal& terminal) {
    // The script must end where the program still wants a key: a run that ends normally throws
    // nothing and fails the test here.
    EXPECT_THROW(run(terminal), std::runtime_error);
    return terminal.screen();
}

// One pass through the design cycle and the pass screen with the defaults of
// 45: counter flow, tube 5, 1 m/s, then any key on the result and pass screens.
constexpr std::string_view kDesignCycleOf45 = "2\r5\r1\rxx";

TEST(StudentNumberRun, Number45ShowsTheDesignCaseAndItsProperties) {
    MemoryTerminal terminal;
    // The x leaves the data screen, and with no key after it the program stops on the property
    // screen.
    terminal.type("45\r").type("x");
    const Screen& screen = run_until_keys_run_out(terminal);

    EXPECT_EQ(row_utf8(screen, 2), kPrompt + "45");
    EXPECT_EQ(row_utf8(screen, 6), "Soğuk su giriş sıcaklığı.(Tc_giriş).......... 20 °C");
    EXPECT_EQ(row_utf8(screen, 7), "Soğuk su çıkış sıcaklığı.(Tc_çıkış).......... 45 °C");
    EXPECT_EQ(row_utf8(screen, 8), "Sıcak su giriş sıcaklığı.(Tg_giriş).......... 67.5 °C");
    EXPECT_EQ(row_utf8(screen, 9), "Sıcak su çıkış sıcaklığı.(Tg_çıkış).......... 47.5 °C");
    EXPECT_EQ(row_utf8(screen, 10), "Soğuk su giriş debisi....(Mc)................ 22500 kg/h");
    EXPECT_EQ(row_utf8(screen, 11), "");
    // Density by hand from the table, in the extended model: at 32.5 °C,
    // 995.7 + (992.2 - 995.7) / 4 = 994.825; at 57.5 °C,
    // 988.0 + (983.2 - 988.0) / (10 / 7.5) = 984.4.
    const float cold_rho = store_single((extended(992.2f) - 995.7f) / 4.0f + 995.7f);
    // The quotient is rounded to single before it divides: -4.8 / 1.3333 is -3.6, which takes
    // 988.0 to 984.4.
    const float weight = store_single(extended(10.0f) / 7.5f);
    const float hot_rho = store_single((extended(983.2f) - 988.0f) / weight + 988.0f);
    EXPECT_EQ(cold_rho, 994.825f);
    EXPECT_EQ(hot_rho, 984.4f);
    testing::expect_property_screen_of_45(screen);
}

TEST(StudentNumberRun, SecondNumberStartsOnACleanView) {
    MemoryTerminal terminal;
    // The x leaves the data screen and the k the property screen. The design keys then end with x
    // twice; ENTER on the result screen would design again instead.
    terminal.type("45\r").type("x").type("k").type(kDesignCycleOf45);
    const Screen& screen = run_until_keys_run_out(terminal);

    EXPECT_EQ(row_utf8(screen, 1).substr(0, 11), " Zelvaronic");
    // row_utf8 drops trailing blanks, so the blank that ends the prompt is added back.
    EXPECT_EQ(row_utf8(screen, 2) + " ", kPrompt);
    for (int row = 3; row <= 25; ++row) EXPECT_EQ(row_utf8(screen, row), "") << "row " << row;
    EXPECT_EQ(screen.row(), 2);
    // The column is counted in CP857 bytes, one to a cell; in UTF-8 a letter such as ı takes two
    // and the count would be too high.
    EXPECT_EQ(screen.col(), static_cast<int>(utf8_to_cp857(kPrompt).size()) + 1);
}

TEST(StudentNumberRun, SecondNumberUsesItsOwnValues) {
    MemoryTerminal terminal;
    terminal.type("45\r").type("x").type("k").type(kDesignCycleOf45).type("30\r").type("x");
    const Screen& screen = run_until_keys_run_out(terminal);

    EXPECT_EQ(row_utf8(screen, 2), kPrompt + "30");
    // The expected data follow the number as they do for 45: hot inlet 1.5 × 30 = 45, hot outlet
    // 20 degrees below it, cold flow 500 × 30 = 15000.
    EXPECT_EQ(row_utf8(screen, 7), "Soğuk su çıkış sıcaklığı.(Tc_çıkış).......... 30 °C");
    EXPECT_EQ(row_utf8(screen, 8), "Sıcak su giriş sıcaklığı.(Tg_giriş).......... 45 °C");
    EXPECT_EQ(row_utf8(screen, 9), "Sıcak su çıkış sıcaklığı.(Tg_çıkış).......... 25 °C");
    EXPECT_EQ(row_utf8(screen, 10), "Soğuk su giriş debisi....(Mc)................ 15000 kg/h");
    // Means of the rows above: (20 + 30) / 2 = 25 and (45 + 25) / 2 = 35, and the film temperature
    // is the mean of those two, 30.
    EXPECT_EQ(row_utf8(screen, 12), "Soğuk su için ortalama sıcaklık..(Tc_ort).... 25 °C");
    EXPECT_EQ(row_utf8(screen, 13), "Sıcak su için ortalama sıcaklık..(Th_ort).... 35 °C");
    EXPECT_EQ(row_utf8(screen, 14), "Soğuk/Sıcak su film sıcaklığı....(Torth)..... 30 °C");
    // 998.2 + (995.7 - 998.2) / 2 and 995.7 + (992.2 - 995.7) / 2.
    EXPECT_EQ(row_utf8(screen, 17), row_of({{1, "Yoğunluk................:  996.95 kg/m3"}, {55, " 993.95 kg/m3"}}));
    EXPECT_EQ(row_utf8(screen, 21), row_of({{1, "Prandtl sayısı..........:  6.22"}, {55, " 4.89"}}));
}

}  // namespace
}  // namespace zelvaronic
