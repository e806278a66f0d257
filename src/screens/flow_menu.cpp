/*
 * Writes the two-item flow menu on a cleared view, reads a number and reduces it to one of two
 * constants, so callers need not handle other values.
 */
#include "screens/flow_menu.hpp"

#include "model/lmtd.hpp"

namespace zelvaronic {

std::optional<float> choose_flow_arrangement(Console& console, const ScreenTexts& texts) {
    const FlowTexts& t = texts.flow;
    Screen& screen = console.screen;
    screen.clear_view();
    screen.put_text("", Separator::EndOfLine);
    screen.put_text(t.heading, Separator::EndOfLine);
    screen.put_text(t.rule, Separator::EndOfLine);
    screen.put_text(t.parallel_item, Separator::EndOfLine);
    screen.put_text(t.counter_item, Separator::EndOfLine);
    screen.put_text("", Separator::EndOfLine);
    const std::optional<float> choice = console.read_number(t.prompt);
    if (!choice) return std::nullopt;
    // The comparison is exact: 2 gives counter flow, while 2.5, 7 or an empty line, read as 0,
    // gives parallel flow.
    return *choice == kCounterFlow ? kCounterFlow : kParallelFlow;
}

}  // namespace zelvaronic
