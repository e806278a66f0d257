#include "screens/result_screen.hpp"

#include "console/cp857.hpp"
#include "screens/keep_key.hpp"

namespace zelvaronic {

namespace {

constexpr std::string_view kFooterTop =
    " Sonuç uygun değilse `akış yönü-boru tipi-hız' değerlerini değiştirmek için     "_cp;
constexpr std::string_view kFooterBottom =
    " ENTER tuşuna, geçiş sayısının yorumu için diğer herhangi bir tuşa basınız...   "_cp;
static_assert(kFooterTop.size() == kScreenColumns && kFooterBottom.size() == kScreenColumns);

// After an item written with a zone step: one more zone step, then the
// labelled value, so that it starts on the right half of the row.
void put_right(Screen& screen, std::string_view label, float value, std::string_view unit) {
    screen.put_text("", Separator::NextZone);
    screen.put_value_line(label, value, unit);
}

void show_design(Screen& screen, const ProgramState& state) {
    const SizingResult& r = state.sizing;
    const TubeSize& tube = state.tube;

    screen.put_text(state.flow.flow_label, Separator::NextZone);
    put_right(screen, "Q=", r.Q, "kcal/h");
    screen.put_text(repeat_char(kScreenColumns, '='), Separator::EndOfLine);

    screen.put_text("Boru........................:  ", Separator::None);
    screen.put_text(tube.tube_label, Separator::None);
    screen.put_text("     d_dış="_cp, Separator::None);
    screen.put_number(tube.d_out, Separator::None);
    screen.put_text("m   d_iç="_cp, Separator::None);
    screen.put_number(tube.d_in, Separator::None);
    screen.put_text("m", Separator::EndOfLine);

    screen.put_value_line("T(logaritmik):..............: ", state.flow.LMTD, "°C"_cp);

    screen.put_text("Soğuk suyun akış hızı.......: "_cp, Separator::None);
    screen.put_number(r.v_c, Separator::None);
    screen.put_text("m/sn", Separator::NextZone);
    put_right(screen, "Mc=", state.design.Mc, "kg/h");

    screen.put_text("Boru sayısı.................: "_cp, Separator::None);
    screen.put_number(r.N_tubes, Separator::None);
    screen.put_text("Adet", Separator::NextZone);
    put_right(screen, "Mh=", r.Mh, "kg/h");

    screen.put_value_line("Soğuk su için Re sayısı.....: "_cp, r.Re_c);
    screen.put_value_line("Soğuk su için Nu sayısı.....: "_cp, r.Nu_c);
    screen.put_value_line("α iç........................: "_cp, r.alpha_in, "kcal/m2h°C"_cp);
    screen.put_text("", Separator::EndOfLine);
    screen.put_value_line("Ayna çapı...................: "_cp, r.D_shell, "m");
    screen.put_value_line("Kesit alanı.................: "_cp, r.A_flow, "m2");
    screen.put_value_line("Islak çevre.................: "_cp, r.P_wet, "m");
    screen.put_value_line("Hidrolik çap................: "_cp, r.D_h, "m");
    screen.put_value_line("Sıcak suyun akış hızı.......: "_cp, r.v_h, "m/sn");
    screen.put_value_line("Sıcak su için Re sayısı.....: "_cp, r.Re_h);
    screen.put_value_line("Sıcak su için Nu sayısı.....: "_cp, r.Nu_h);
    screen.put_value_line("α dış.......................: "_cp, r.alpha_out, "kcal/m2h°C"_cp);
    screen.put_value_line("K...........................: ", r.K, "kcal/m2h°C"_cp);
    screen.put_value_line("Isıtma alanı (A)............: "_cp, r.A, "m2");
    screen.put_value_line("Eşanjör boyu (tek geçiş)....: "_cp, r.L_single, "m");
}

void show_footer(Screen& screen) {
    screen.set_colors(0, 7);
    screen.put_text("", Separator::EndOfLine);
    screen.move_cursor(24, 1);
    screen.put_text(kFooterTop, Separator::None);
    screen.move_cursor(25, 1);
    screen.put_text(kFooterBottom, Separator::None);
    screen.set_colors(7, 0);
}

}  // namespace

bool show_result(Console& console, ProgramState& state) {
    console.screen.clear_view();
    show_design(console.screen, state);
    show_footer(console.screen);
    // Waited for, not polled in a loop: the result stays up without using the processor.
    if (!keep_key(console.read_key(), state)) return false;
    return true;
}

bool wants_redesign(const ProgramState& state) { return state.key == "\r"; }

}  // namespace zelvaronic
