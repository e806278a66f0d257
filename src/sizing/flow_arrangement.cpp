/*
 * Asks for the flow direction, forms the temperature differences at the two ends of the exchanger
 * and takes their logarithmic mean, all stored in state.flow. The four temperatures must already
 * be in state.design, and the choice is settled before the differences because it decides which
 * temperatures are paired.
 */
#include "sizing/flow_arrangement.hpp"

#include "console/cp857.hpp"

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

void form_temperature_differences(ProgramState& state) {
    const DesignCase& d = state.design;
    FlowArrangement& flow = state.flow;
    if (flow.choice == 1.0f) {
        flow.flow_label = "Eş yönlü (paralel) akış"_cp;
        // With hot water going from 90 to 60 and cold from 20 to 40, parallel flow gives 70 and
        // 20, counter flow 50 and 40. Both branches use the same location numbers, so a fault
        // location does not tell them apart.
        flow.dT1 = evaluate({Stage::FlowArrangement, 1}, [&] { return extended(d.Th_in) - d.Tc_in; });
        flow.dT2 = evaluate({Stage::FlowArrangement, 2}, [&] { return extended(d.Th_out) - d.Tc_out; });
    } else {
        flow.flow_label = "Zıt yönlü akış"_cp;
        flow.dT1 = evaluate({Stage::FlowArrangement, 1}, [&] { return extended(d.Th_in) - d.Tc_out; });
        flow.dT2 = evaluate({Stage::FlowArrangement, 2}, [&] { return extended(d.Th_out) - d.Tc_in; });
    }
}

}  // namespace

void choose_flow_arrangement(Console& console, ProgramState& state) {
    show_flow_menu(console.screen);
    FlowArrangement& flow = state.flow;
    flow.choice = console.read_number("1 yada 2 ? :");
    // Anything but 1 or 2 becomes 1, which lets the else branch of form_temperature_differences
    // stand for counter flow alone.
    if (flow.choice != 1.0f && flow.choice != 2.0f) flow.choice = 1.0f;

    form_temperature_differences(state);

    // Equal differences are an ordinary exercise (student 40, counter flow);
    // the formula's limit there is the difference itself, not 0 / 0.
    if (flow.dT1 == flow.dT2 && flow.dT1 != 0.0f) {
        flow.LMTD = flow.dT1;
        return;
    }
    // Differences of 70 and 20 give 50 / ln 3.5, about 39.9. Widening with extended comes before
    // the subtraction and the division, so neither is done in plain float.
    flow.LMTD = evaluate({Stage::FlowArrangement, 3},
                         [&] { return (extended(flow.dT1) - flow.dT2) / natural_log(extended(flow.dT1) / flow.dT2); });
}

}  // namespace zelvaronic
