/*
 * Shows the pass geometry held in a PassChoice and turns the student's key into the next step,
 * with two helpers for typing another count and for a search that found none. Nothing here
 * computes or stores a count: ask_pass_count hands back the number, and the geometry has to be
 * worked out again before show_passes can show it.
 */
#include "screens/pass_screen.hpp"

namespace zelvaronic {

std::optional<AfterPasses> show_passes(Console& console, const ScreenTexts& texts, const PassChoice& p) {
    const PassTexts& t = texts.passes;
    Screen& screen = console.screen;
    screen.put_text("", Separator::EndOfLine);
    screen.put_text("", Separator::EndOfLine);
    screen.put_value_line(t.count, p.n_pass);
    screen.put_text(t.ratio, Separator::None);
    screen.put_number(p.LD, Separator::None);
    screen.put_text(t.ratio_bounds, Separator::EndOfLine);
    screen.put_value_line(t.length, p.L_n, "m");
    screen.put_value_line(t.diameter, p.D_n, "m");
    screen.put_text("", Separator::EndOfLine);
    screen.put_text(t.question, Separator::EndOfLine);

    const std::optional<std::string> key = console.wait_key();
    if (!key) return std::nullopt;
    // The view stays as it is on ENTER, since ask_pass_count clears it before writing its own
    // prompt.
    if (*key == "\r") return AfterPasses::TryCount;
    screen.clear_view();
    return AfterPasses::NewStudent;
}

std::optional<float> ask_pass_count(Console& console, const ScreenTexts& texts, float last_count) {
    console.screen.clear_view();
    console.screen.put_number(last_count, Separator::None);
    console.screen.put_text(texts.passes.count_prompt, Separator::EndOfLine);
    for (;;) {
        const std::optional<float> count = console.read_number(texts.passes.count_entry);
        // The empty case is tested first, so the end of the run leaves the loop too and the value
        // is read only when there is one. A typed 0 or -2 asks again; last_count is shown but
        // takes no part in the test.
        if (!count || *count > 0.0f) return count;
    }
}

bool report_no_fit(Console& console, const ScreenTexts& texts) {
    console.screen.put_text(texts.passes.no_fit, Separator::EndOfLine);
    console.screen.put_text(texts.start.any_key, Separator::EndOfLine);
    if (!console.wait_key()) return false;
    console.screen.clear_view();
    return true;
}

}  // namespace zelvaronic
