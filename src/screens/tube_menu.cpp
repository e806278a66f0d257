/*
 * Prints the tube menu, reads a row number and, for the row of one's own tube, the two diameters
 * as well. Both entry points clear the view and end in ask_menu, so a first question and a
 * repeated one accept the same answers; the second only puts a refusal above the menu. The choice
 * is returned as typed, and looking up a tube is left to the caller.
 */
#include "screens/tube_menu.hpp"

#include <string>

namespace zelvaronic {

namespace {

void show_tube_menu(Screen& screen, const TubeTexts& t) {
    screen.put_text("", Separator::EndOfLine);
    screen.put_text(t.heading, Separator::EndOfLine);
    screen.put_text(t.rule, Separator::EndOfLine);
    for (std::size_t row = 0; row < kTubeNames.size(); ++row) {
        // Numbers on screen start at 1 while the array starts at 0, so the name at index 0 is
        // shown as item 1.
        screen.put_text(std::to_string(row + 1) + ")      " + std::string(kTubeNames[row]), Separator::None);
        screen.put_text(kInchMark, Separator::EndOfLine);
    }
    screen.put_text(t.other_item, Separator::EndOfLine);
    screen.put_text("", Separator::EndOfLine);
}

std::optional<TubeAnswer> ask_menu(Console& console, const TubeTexts& t) {
    show_tube_menu(console.screen, t);
    console.screen.put_text(t.question, Separator::None);
    const std::optional<float> number = console.read_number("");
    if (!number) return std::nullopt;
    TubeAnswer answer{*number};
    // For a listed tube the answer goes back with own left at its initial value; only the own-tube
    // row fills it.
    if (menu_number_of(*number) != kOwnTubeNumber) return answer;

    console.screen.put_text("", Separator::EndOfLine);
    const std::optional<float> d_out = console.read_number(t.outer_prompt);
    if (!d_out) return std::nullopt;
    const std::optional<float> d_in = console.read_number(t.inner_prompt);
    if (!d_in) return std::nullopt;
    // Outer diameter first, then inner, in the order of the prompts. Neither is tested here, so a
    // typed 0 reaches the caller, who can then ask through choose_tube_again.
    answer.own = {*d_out, *d_in};
    return answer;
}

}  // namespace

std::optional<TubeAnswer> choose_tube(Console& console, const ScreenTexts& texts) {
    console.screen.clear_view();
    return ask_menu(console, texts.tube);
}

std::optional<TubeAnswer> choose_tube_again(Console& console, const ScreenTexts& texts) {
    Screen& screen = console.screen;
    screen.clear_view();
    screen.put_text("", Separator::EndOfLine);
    screen.put_text(texts.tube.refusal, Separator::None);
    screen.set_colours(kBlinkingColours);
    screen.put_text(texts.tube.refusal_blinking, Separator::EndOfLine);
    // Set back before ask_menu runs, or the whole menu below would blink as well.
    screen.set_colours(kPlainColours);
    screen.beep();
    return ask_menu(console, texts.tube);
}

}  // namespace zelvaronic
