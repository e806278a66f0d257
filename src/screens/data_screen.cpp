#include "screens/data_screen.hpp"

#include <array>

#include "console/cp857.hpp"
#include "model/design_case.hpp"
#include "screens/keep_key.hpp"

namespace zelvaronic {

namespace {

constexpr int kFirstValueRow = 6;
constexpr int kValueColumn = 46;       // right after the 45-character labels
constexpr int kCorrectionColumn = 70;  // where a new value is typed

struct DataRow {
    std::string_view label;
    float DesignCase::*value;
    std::string_view unit;
};

constexpr std::array<DataRow, 5> kDataRows = {{
    {"Soğuk su giriş sıcaklığı.(Tc_giriş).........."_cp, &DesignCase::Tc_in, "°C"_cp},
    {"Soğuk su çıkış sıcaklığı.(Tc_çıkış).........."_cp, &DesignCase::Tc_out, "°C"_cp},
    {"Sıcak su giriş sıcaklığı.(Tg_giriş).........."_cp, &DesignCase::Th_in, "°C"_cp},
    {"Sıcak su çıkış sıcaklığı.(Tg_çıkış).........."_cp, &DesignCase::Th_out, "°C"_cp},
    {"Soğuk su giriş debisi....(Mc)................"_cp, &DesignCase::Mc, "kg/h"_cp},
}};

constexpr bool labels_end_before_value_column() {
    for (const DataRow& row : kDataRows)
        if (row.label.size() != kValueColumn - 1) return false;
    return true;
}
static_assert(labels_end_before_value_column());

void show_data(Screen& screen, const DesignCase& design) {
    screen.move_cursor(4, 1);
    screen.put_text("Eşanjör tasarımı için gerekli ön bilgiler"_cp, Separator::EndOfLine);
    screen.put_text(repeat_char(80, '='), Separator::EndOfLine);
    for (const DataRow& row : kDataRows) screen.put_value_line(row.label, design.*row.value, row.unit);
    screen.put_text(repeat_char(80, '='), Separator::EndOfLine);
}

// 0, and so an empty line, keeps the value: a typed 0 cannot be told from
// the wish to keep the default.
bool correct_values(Console& console, DesignCase& design) {
    Screen& screen = console.screen;
    int row_number = kFirstValueRow;
    for (const DataRow& row : kDataRows) {
        screen.move_cursor(row_number, kCorrectionColumn);
        const std::optional<float> typed = console.read_number("");
        if (!typed) return false;
        const float x = *typed;
        if (x != 0.0f) {
            design.*row.value = x;
            screen.move_cursor(row_number, kValueColumn);
            screen.put_text(blanks(34), Separator::EndOfLine);
            screen.move_cursor(row_number, kValueColumn);
            screen.put_number(x, Separator::None);
            screen.put_text(row.unit, Separator::EndOfLine);
        }
        ++row_number;
    }
    return true;
}

}  // namespace

bool enter_assignment(Console& console, ProgramState& state) {
    Screen& screen = console.screen;
    set_defaults(state.design, state.student_number);
    show_data(screen, state.design);

    screen.move_cursor(13, 1);
    screen.put_text("Manuel giriş için [ENTER] tuşuna, devam etmek için herhangi bir tuşa basınız..."_cp,
                    Separator::EndOfLine);
    if (!keep_key(console.wait_key(), state)) return false;
    if (state.key == "\r" && !correct_values(console, state.design)) return false;

    screen.move_cursor(13, 1);
    screen.put_text(blanks(80), Separator::EndOfLine);
    screen.move_cursor(11, 1);
    screen.put_text(blanks(80), Separator::EndOfLine);
    return true;
}

}  // namespace zelvaronic
