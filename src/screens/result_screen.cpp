/*
 * Lays out a finished single-pass design from the program state, puts a two-row footer under it
 * and maps one key to the next step. The values are only read and printed, so the flow choice, the
 * tube, the temperature difference and the sizing results must all be in the state beforehand. The
 * design block is written from wherever the cursor stands, which is why the view is cleared first,
 * while the footer goes to fixed rows.
 */
#include "screens/result_screen.hpp"

#include "console/cp857.hpp"
#include "model/lmtd.hpp"

namespace zelvaronic {

namespace {

// After an item written with a zone step: one more zone step, then the
// labelled value, so that it starts on the right half of the row.
void put_right(Screen& screen, std::string_view label, float value, std::string_view unit) {
    screen.put_text("", Separator::NextZone);
    screen.put_value_line(label, value, unit);
}

// Each row ends its own line, and the block takes 21 rows in all. With the footer fixed on rows 24
// and 25 there is little room for more, so an added row may run into it.
void show_design(Screen& screen, const ResultTexts& t, std::string_view flow_label, const ProgramState& state) {
    const SizingResult& r = state.sizing;
    const TubeSize& tube = state.tube;

    // The zone step here, and after the velocity and tube count below, is the first of the two
    // that put_right counts on; with Separator::None the right-hand value would start a zone too
    // early.
    screen.put_text(flow_label, Separator::NextZone);
    put_right(screen, "Q=", r.Q, "kcal/h");
    screen.put_text(repeat_char(kScreenColumns, '='), Separator::EndOfLine);

    screen.put_text(t.tube, Separator::None);
    screen.put_text(tube.tube_label, Separator::None);
    screen.put_text(t.outer_diameter, Separator::None);
    screen.put_number(tube.d_out, Separator::None);
    screen.put_text(t.inner_diameter, Separator::None);
    screen.put_number(tube.d_in, Separator::None);
    screen.put_text("m", Separator::EndOfLine);

    screen.put_value_line(t.lmtd, state.flow.LMTD, "°C"_cp);

    screen.put_text(t.cold_velocity, Separator::None);
    screen.put_number(r.v_c, Separator::None);
    screen.put_text(t.metres_per_second, Separator::NextZone);
    // Mc is an input and comes from the design case, whereas Mh on the next row is a result of the
    // sizing.
    put_right(screen, "Mc=", state.design.Mc, "kg/h");

    screen.put_text(t.tube_count, Separator::None);
    screen.put_number(r.N_tubes, Separator::None);
    screen.put_text(t.pieces, Separator::NextZone);
    put_right(screen, "Mh=", r.Mh, "kg/h");

    screen.put_value_line(t.Re_c, r.Re_c);
    screen.put_value_line(t.Nu_c, r.Nu_c);
    screen.put_value_line(t.alpha_in, r.alpha_in, "kcal/m2h°C"_cp);
    screen.put_text("", Separator::EndOfLine);
    screen.put_value_line(t.D_shell, r.D_shell, "m");
    screen.put_value_line(t.A_flow, r.A_flow, "m2");
    screen.put_value_line(t.P_wet, r.P_wet, "m");
    screen.put_value_line(t.D_h, r.D_h, "m");
    screen.put_value_line(t.v_h, r.v_h, t.metres_per_second);
    screen.put_value_line(t.Re_h, r.Re_h);
    screen.put_value_line(t.Nu_h, r.Nu_h);
    screen.put_value_line(t.alpha_out, r.alpha_out, "kcal/m2h°C"_cp);
    screen.put_value_line(t.K, r.K, "kcal/m2h°C"_cp);
    screen.put_value_line(t.A, r.A, "m2");
    screen.put_value_line(t.L_single, r.L_single, "m");
}

void show_footer(Screen& screen, const ResultTexts& t) {
    screen.set_colours(kBarColours);
    screen.put_text("", Separator::EndOfLine);
    screen.move_cursor(24, 1);
    screen.put_text(t.footer_top, Separator::None);
    screen.move_cursor(25, 1);
    // No line end after this text: on row 25 it would scroll the screen and push the top row off.
    screen.put_text(t.footer_bottom, Separator::None);
    // The colours stay set until changed, so without this the next screen would be written in the
    // bar's colours.
    screen.set_colours(kPlainColours);
}

}  // namespace

std::optional<AfterResult> show_result(Console& console, const ScreenTexts& texts, const ProgramState& state) {
    // Any choice other than kCounterFlow gets the parallel label, the same fallback as in the flow
    // menu.
    const std::string_view flow_label =
        state.flow.choice == kCounterFlow ? texts.flow.counter_label : texts.flow.parallel_label;
    console.screen.clear_view();
    show_design(console.screen, texts.result, flow_label, state);
    show_footer(console.screen, texts.result);
    // Waited for, not polled in a loop: the result stays up without using the processor.
    const std::optional<std::string> key = console.read_key();
    if (!key) return std::nullopt;
    return *key == "\r" ? AfterResult::DesignAgain : AfterResult::SearchPasses;
}

}  // namespace zelvaronic
