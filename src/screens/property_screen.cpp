#include "screens/property_screen.hpp"

#include <array>

#include "console/cp857.hpp"

namespace zelvaronic {

namespace {

constexpr int kHotColumn = 55;

// The rows in the order of the labels.
struct PropertyRow {
    float WaterProps::*value;
    std::string_view unit;  // empty for the Prandtl number
};

constexpr std::array<PropertyRow, 5> kPropertyRows = {{
    {&WaterProps::rho, "kg/m3"},
    {&WaterProps::cp, "kcal/kg°C"_cp},
    {&WaterProps::k, "kcal/mh°C"_cp},
    {&WaterProps::mu, "kg/ms"},
    {&WaterProps::Pr, ""},
}};

// The header row under black on light grey: the cold mean, then the hot mean
// two zones further on.
void put_header(Screen& screen, std::string_view heading, const ProgramState& state) {
    screen.set_colours(kBarColours);
    screen.put_text(heading);
    screen.put_number(state.Tc_avg, Separator::None);
    screen.put_text("°C"_cp, Separator::NextZone);
    screen.put_text("", Separator::NextZone);
    screen.put_number(state.Th_avg, Separator::None);
    screen.put_text("°C"_cp, Separator::EndOfLine);
    screen.set_colours(kPlainColours);
}

// A cold value that runs up to column 55 pushes the hot one to the next row.
void put_property_row(Screen& screen, std::string_view label, const PropertyRow& row, const ProgramState& state) {
    screen.put_text(label);
    screen.put_number(state.cold.*row.value, Separator::None);
    screen.put_text(row.unit);
    screen.tab_to(kHotColumn);
    screen.put_text("");
    screen.put_number(state.hot.*row.value, Separator::None);
    screen.put_text(row.unit, Separator::EndOfLine);
}

}  // namespace

bool show_properties(Console& console, const ScreenTexts& texts, const ProgramState& state, float film) {
    const PropertyTexts& t = texts.properties;
    Screen& screen = console.screen;

    screen.put_value_line(t.means[0], state.Tc_avg, "°C"_cp);
    screen.put_value_line(t.means[1], state.Th_avg, "°C"_cp);
    screen.put_value_line(t.means[2], film, "°C"_cp);
    screen.put_text("", Separator::EndOfLine);

    put_header(screen, t.heading, state);
    for (std::size_t i = 0; i < kPropertyRows.size(); ++i)
        put_property_row(screen, t.labels[i], kPropertyRows[i], state);

    screen.put_text("", Separator::EndOfLine);
    screen.put_text(texts.start.any_key, Separator::EndOfLine);
    return console.wait_key().has_value();
}

}  // namespace zelvaronic
