#include "app/driver.hpp"

#include "console/cp857.hpp"
#include "model/water_properties.hpp"
#include "model/water_table.hpp"
#include "screens/data_screen.hpp"
#include "screens/fault_screen.hpp"
#include "screens/flow_menu.hpp"
#include "screens/pass_screen.hpp"
#include "screens/property_screen.hpp"
#include "screens/result_screen.hpp"
#include "screens/title_bar.hpp"
#include "screens/tube_menu.hpp"
#include "screens/velocity_prompt.hpp"

namespace zelvaronic {

namespace {

void start_up(Console& console, ProgramState& state) {
    Screen& screen = console.screen;
    screen.set_colors(7, 0);
    screen.clear_view();
    draw_title_bar(screen);
    screen.set_view_rows(2, 25);
    screen.set_colors(23, 0);
    screen.put_text("Tablo okunup hafızaya alınıyor, bekleyiniz..."_cp, Separator::EndOfLine);
    screen.set_colors(7, 0);
    screen.clear_view();
    load_property_table(state);
}

Ending say_farewell(Console& console) {
    Screen& screen = console.screen;
    screen.set_colors(7, 0);
    screen.clear_view();
    screen.move_cursor(23, 1);
    screen.put_text("Thanks for using Zelvaronic!", Separator::EndOfLine);
    return Ending::Normal;
}

// Flow menu, tube menu, velocity and sizing, result screen.
bool run_design_cycle(Console& console, ProgramState& state, const DesignSized& design_sized) {
    if (!(choose_flow_arrangement(console, state) && choose_tube(console, state) && size_single_pass(console, state)))
        return false;
    if (design_sized) design_sized(state);
    return show_result(console, state);
}

enum class Designed { Accepted, StartOver, RunEnded };

// The design cycle until the result screen is left for the pass search. A
// formula that fails on the student's choices is reported with a hint, and
// the student designs again or goes back to the student number.
Designed design(Console& console, ProgramState& state, const DesignSized& design_sized) {
    for (;;) {
        try {
            if (!run_design_cycle(console, state, design_sized)) return Designed::RunEnded;
            if (!wants_redesign(state)) return Designed::Accepted;
        } catch (const RunTimeFault& fault) {
            const std::optional<AfterFault> next = show_fault(console, state, fault);
            if (!next) return Designed::RunEnded;
            if (*next == AfterFault::NewStudent) return Designed::StartOver;
        }
    }
}

}  // namespace

Ending drive(Console& console, ProgramState& state, const DesignSized& design_sized) {
    start_up(console, state);
    for (;;) {
        console.screen.move_cursor(2, 1);
        const std::optional<float> number =
            console.read_number("Okul numaranız (Son iki rakam, 0 => DOS'a çıkış): "_cp);
        if (!number) return console.ending();
        state.student_number = *number;
        if (state.student_number == 0) return say_farewell(console);

        if (!enter_assignment(console, state)) return console.ending();
        lookup_mean_properties(state);
        if (!show_properties(console, state)) return console.ending();
        const Designed designed = design(console, state, design_sized);
        if (designed == Designed::RunEnded) return console.ending();
        if (designed == Designed::StartOver) {
            // The student-number prompt expects a cleared view, as after the pass screen.
            console.screen.set_colors(7, 0);
            console.screen.clear_view();
            continue;
        }
        if (!pass_search(console, state)) return console.ending();
    }
}

int run(TerminalPort& port, const DesignSized& design_sized) {
    Console console(port);
    ProgramState state;
    try {
        drive(console, state, design_sized);
    } catch (const RunTimeFault& fault) {
        console.end_with_fault(fault);
    }
    console.finish();
    return 0;
}

}  // namespace zelvaronic
