#pragma once
// The property screen of student 45 with the defaults, rows 12 to 24, as the
// student sees it while the program waits: both mean temperatures, the film
// temperature and the two columns of the water's properties. The screen's own
// test and the whole run in memory hold their screens against it.

#include <gtest/gtest.h>

#include "console/screen.hpp"
#include "support/memory_terminal.hpp"

namespace zelvaronic::testing {

inline void expect_property_screen_of_45(const Screen& screen) {
    EXPECT_EQ(row_utf8(screen, 12), "Soğuk su için ortalama sıcaklık..(Tc_ort).... 32.5 °C");
    EXPECT_EQ(row_utf8(screen, 13), "Sıcak su için ortalama sıcaklık..(Th_ort).... 57.5 °C");
    EXPECT_EQ(row_utf8(screen, 14), "Soğuk/Sıcak su film sıcaklığı....(Torth)..... 45 °C");
    EXPECT_EQ(row_utf8(screen, 15), "");
    EXPECT_EQ(row_utf8(screen, 16), row_of({{1, "Suyun özellikleri:"}, {30, " 32.5 °C"}, {57, " 57.5 °C"}}));
    EXPECT_EQ(row_utf8(screen, 17), row_of({{1, "Yoğunluk................:  994.825 kg/m3"}, {55, " 984.4 kg/m3"}}));
    EXPECT_EQ(row_utf8(screen, 18),
              row_of({{1, "Spesifik ısı............:  .998 kcal/kg°C"}, {55, " .999175 kcal/kg°C"}}));
    EXPECT_EQ(row_utf8(screen, 19),
              row_of({{1, "Isı iletim katsayısı....:  .531 kcal/mh°C"}, {55, " .55775 kcal/mh°C"}}));
    EXPECT_EQ(row_utf8(screen, 20),
              row_of({{1, "Dinamik viskozite.......:  .000761 kg/ms"}, {55, " 4.8725E-04 kg/ms"}}));
    EXPECT_EQ(row_utf8(screen, 21), row_of({{1, "Prandtl sayısı..........:  5.16"}, {55, " 3.1425"}}));
    EXPECT_EQ(row_utf8(screen, 22), "");
    EXPECT_EQ(row_utf8(screen, 23), "Devam etmek için bir tuşa basınız...");
    EXPECT_EQ(row_utf8(screen, 24), "");
}

}  // namespace zelvaronic::testing
