#include "screens/flow_menu.hpp"

#include "console/cp857.hpp"
#include "model/lmtd.hpp"

namespace zelvaronic {

namespace {

void show_flow_menu(Screen& screen) {
    screen.clear_view();
    screen.put_text("", Separator::EndOfLine);
    screen.put_text("Akış yönü "_cp, Separator::EndOfLine);
    screen.put_text("===============[]==", Separator::EndOfLine);
    screen.put_text("1)  Eş yönlü"_cp, Separator::EndOfLine);
    screen.put_text("2)  Zıt yönlü"_cp, Separator::EndOfLine);
    screen.put_text("", Separator::EndOfLine);
}

}  // namespace

bool choose_flow_arrangement(Console& console, ProgramState& state) {
    show_flow_menu(console.screen);
    const std::optional<float> choice = console.read_number("1 yada 2 ? :");
    if (!choice) return false;
    FlowArrangement& flow = state.flow;
    flow.choice = *choice == kCounterFlow ? kCounterFlow : kParallelFlow;
    flow.flow_label = flow.choice == kCounterFlow ? "Zıt yönlü akış"_cp : "Eş yönlü (paralel) akış"_cp;
    form_lmtd(state.design, flow);
    return true;
}

}  // namespace zelvaronic
