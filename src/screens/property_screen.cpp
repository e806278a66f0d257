#include "screens/property_screen.hpp"

#include <array>

#include "console/cp857.hpp"
#include "model/water_properties.hpp"
#include "screens/keep_key.hpp"

namespace zelvaronic {

namespace {

constexpr int kHotColumn = 55;

struct PropertyRow {
    std::string_view label;
    float WaterProps::*value;
    std::string_view unit;  // empty for the Prandtl number
};

constexpr std::array<PropertyRow, 5> kPropertyRows = {{
    {"Yoğunluk................: "_cp, &WaterProps::rho, "kg/m3"_cp},
    {"Spesifik ısı............: "_cp, &WaterProps::cp, "kcal/kg°C"_cp},
    {"Isı iletim katsayısı....: "_cp, &WaterProps::k, "kcal/mh°C"_cp},
    {"Dinamik viskozite.......: "_cp, &WaterProps::mu, "kg/ms"_cp},
    {"Prandtl sayısı..........: "_cp, &WaterProps::Pr, ""},
}};

// The header row under black on light grey: the cold mean, then the hot mean
// two zones further on.
void put_header(Screen& screen, const ProgramState& state) {
    screen.set_colors(0, 7);
    screen.put_text("Suyun özellikleri:           "_cp);
    screen.put_number(state.Tc_avg, Separator::None);
    screen.put_text("°C"_cp, Separator::NextZone);
    screen.put_text("", Separator::NextZone);
    screen.put_number(state.Th_avg, Separator::None);
    screen.put_text("°C"_cp, Separator::EndOfLine);
    screen.set_colors(7, 0);
}

// A cold value that runs up to column 55 pushes the hot one to the next row.
void put_property_row(Screen& screen, const PropertyRow& row, const ProgramState& state) {
    screen.put_text(row.label);
    screen.put_number(state.cold.*row.value, Separator::None);
    screen.put_text(row.unit);
    screen.tab_to(kHotColumn);
    screen.put_text("");
    screen.put_number(state.hot.*row.value, Separator::None);
    screen.put_text(row.unit, Separator::EndOfLine);
}

}  // namespace

bool show_properties(Console& console, ProgramState& state) {
    Screen& screen = console.screen;
    const float film = film_temperature(state);

    screen.put_value_line("Soğuk su için ortalama sıcaklık..(Tc_ort)...."_cp, state.Tc_avg, "°C"_cp);
    screen.put_value_line("Sıcak su için ortalama sıcaklık..(Th_ort)...."_cp, state.Th_avg, "°C"_cp);
    screen.put_value_line("Soğuk/Sıcak su film sıcaklığı....(Torth)....."_cp, film, "°C"_cp);
    screen.put_text("", Separator::EndOfLine);

    put_header(screen, state);
    for (const PropertyRow& row : kPropertyRows) put_property_row(screen, row, state);

    screen.put_text("", Separator::EndOfLine);
    screen.put_text("Devam etmek için bir tuşa basınız..."_cp, Separator::EndOfLine);
    if (!keep_key(console.wait_key(), state)) return false;
    return true;
}

}  // namespace zelvaronic
