#include "screens/pass_screen.hpp"

#include "console/cp857.hpp"
#include "model/passes.hpp"
#include "screens/keep_key.hpp"

namespace zelvaronic {

namespace {

// No pass count fits: say so and wait, so the session goes on with a new number.
bool report_no_fit(Console& console, ProgramState& state) {
    console.screen.put_text("Unknown error, please report!", Separator::EndOfLine);
    console.screen.put_text("Devam etmek için bir tuşa basınız..."_cp, Separator::EndOfLine);
    if (!keep_key(console.wait_key(), state)) return false;
    console.screen.clear_view();
    return true;
}

void show_pass_screen(Screen& screen, const PassChoice& p) {
    screen.put_text("", Separator::EndOfLine);
    screen.put_text("", Separator::EndOfLine);
    screen.put_value_line("Minimum geçiş sayısı......:"_cp, p.n_pass);
    screen.put_text("L/D oranı.................:"_cp, Separator::None);
    screen.put_number(p.LD, Separator::None);
    screen.put_text("  (3 ila 6 arasında olmalı!)"_cp, Separator::EndOfLine);
    screen.put_value_line("Yeni eşanjör boyu.........:"_cp, p.L_n, "m");
    screen.put_value_line("Yeni ayna çapı............:"_cp, p.D_n, "m");
    screen.put_text("", Separator::EndOfLine);
    screen.put_text("Manuel giriş için ENTER, yeni giriş için diğer bir tuşa basınız..."_cp, Separator::EndOfLine);
}

// A count of 0 or less has no geometry; it is asked for again on the next row.
std::optional<float> read_pass_count(Console& console) {
    for (;;) {
        const std::optional<float> count = console.read_number(">");
        if (!count || *count > 0.0f) return count;
    }
}

}  // namespace

bool pass_search(Console& console, ProgramState& state) {
    PassChoice& p = state.passes;
    console.screen.clear_view();
    if (!search_passes(state.sizing, state.tube.d_out, p)) return report_no_fit(console, state);
    for (;;) {
        show_pass_screen(console.screen, p);
        if (!keep_key(console.wait_key(), state)) return false;
        if (state.key != "\r") break;
        console.screen.clear_view();
        console.screen.put_number(p.n_pass, Separator::None);
        console.screen.put_text("'den büyük bir geçiş sayısı girin!"_cp, Separator::EndOfLine);
        const std::optional<float> count = read_pass_count(console);
        if (!count) return false;
        p.n_pass = *count;
        lay_out_passes(state.sizing, state.tube.d_out, p);
    }
    console.screen.clear_view();
    return true;
}

}  // namespace zelvaronic
