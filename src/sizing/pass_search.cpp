/*
 * Tries pass counts from 1 upwards until the ratio of length to shell diameter falls between two
 * bounds, then lets the student type other counts and see their geometry. Everything passes
 * through state.passes: lay_out_passes reads n_pass there and writes the length, diameter and
 * ratio that the test and the screen use. The tube and the single-pass sizing must be in the state
 * first.
 */
#include "sizing/pass_search.hpp"

#include "console/cp857.hpp"

namespace zelvaronic {

namespace {

constexpr float kMostPasses = 100.0f;

// Length, shell diameter and their ratio for state.passes.n_pass passes.
void lay_out_passes(ProgramState& state) {
    const SizingResult& r = state.sizing;
    const float d_out = state.tube.d_out;
    PassChoice& p = state.passes;
    auto at = [](std::uint16_t line) { return FaultLocation{Stage::PassSearch, line}; };
    // More passes shorten the exchanger and widen the shell. With A 25.12, 100 tubes, d_out 0.02
    // and pi_value 3.14, one pass gives L_n 4, D_n 0.272 and LD about 14.7; two passes give 2,
    // 0.385 and about 5.2, which fits between 3 and 6. LD has to come last, as it divides the two
    // results before it.
    p.L_n = evaluate(at(1), [&] { return extended(r.A) / (extended(p.n_pass) * r.N_tubes * d_out * r.pi_value); });
    p.D_n = evaluate(at(2), [&] { return square_root(power(d_out, 2.0f) * r.N_tubes * p.n_pass) * 1.36f; });
    p.LD = evaluate(at(3), [&] { return extended(p.L_n) / p.D_n; });
}

// Both bounds are excluded, so a ratio of exactly 3 or 6 does not fit.
bool ratio_fits(const PassChoice& p) { return p.LD > p.LD_min && p.LD < p.LD_max; }

bool search_passes(ProgramState& state) {
    PassChoice& p = state.passes;
    // Counting up from 1 makes the first fit the smallest one, and returning at once leaves its
    // geometry in state.passes for the screen. After a failed search n_pass is 101, with the
    // geometry of 100 passes.
    for (p.n_pass = 1.0f; p.n_pass <= kMostPasses; p.n_pass = p.n_pass + 1.0f) {
        lay_out_passes(state);
        if (ratio_fits(p)) return true;
    }
    return false;
}

// No pass count fits: say so and wait, so the session goes on with a new number.
void report_no_fit(Console& console, ProgramState& state) {
    console.screen.put_text("Unknown error, please report!", Separator::EndOfLine);
    console.screen.put_text("Devam etmek için bir tuşa basınız..."_cp, Separator::EndOfLine);
    state.key = console.wait_key();
    console.screen.clear_view();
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
float read_pass_count(Console& console) {
    float count = 0.0f;
    do {
        count = console.read_number(">");
    } while (count <= 0.0f);
    return count;
}

}  // namespace

void pass_search(Console& console, ProgramState& state) {
    PassChoice& p = state.passes;
    console.screen.clear_view();
    // The bounds have to be set before search_passes, since ratio_fits reads them from the state.
    p.LD_max = 6.0f;
    p.LD_min = 3.0f;
    if (!search_passes(state)) {
        report_no_fit(console, state);
        return;
    }
    for (;;) {
        show_pass_screen(console.screen, p);
        state.key = console.wait_key();
        if (state.key != "\r") break;
        console.screen.clear_view();
        // No separator after the number, because the text that follows begins with the suffix that
        // belongs to it.
        console.screen.put_number(p.n_pass, Separator::None);
        console.screen.put_text("'den büyük bir geçiş sayısı girin!"_cp, Separator::EndOfLine);
        p.n_pass = read_pass_count(console);
        // Needed before the loop shows the screen again, or the new count would stand beside the
        // old geometry. A typed count does not go through ratio_fits; its ratio is simply shown
        // next to the allowed range.
        lay_out_passes(state);
    }
    console.screen.clear_view();
}

}  // namespace zelvaronic
