#include "app/driver.hpp"

#include "console/cp857.hpp"
#include "model/water_properties.hpp"
#include "model/water_table.hpp"
#include "numeric/extended.hpp"
#include "screens/data_screen.hpp"
#include "screens/flow_menu.hpp"
#include "screens/pass_screen.hpp"
#include "screens/property_screen.hpp"
#include "screens/result_screen.hpp"
#include "screens/tube_menu.hpp"
#include "screens/velocity_prompt.hpp"

namespace zelvaronic {

namespace {

// 27 characters of name and version, 30 blanks, a 23-character credit.
constexpr std::string_view kTitleName = " Zelvaronic │  Uyarlama 1.0"_cp;
constexpr std::string_view kTitleCredit = " Eşanjör Tasarım Ödevi "_cp;
static_assert(kTitleName.size() + 30 + kTitleCredit.size() == kScreenColumns);

void start_up(Console& console, ProgramState& state) {
    Screen& screen = console.screen;
    screen.set_colors(7, 0);
    screen.clear_view();
    screen.set_colors(15, 12);
    screen.move_cursor(1, 1);
    screen.put_text(std::string(kTitleName) + blanks(30) + std::string(kTitleCredit));
    screen.set_colors(7, 0);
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
        do {
            if (!run_design_cycle(console, state, design_sized)) return console.ending();
        } while (wants_redesign(state));
        if (!pass_search(console, state)) return console.ending();
    }
}

int run(TerminalPort& port, const DesignSized& design_sized) {
    set_arithmetic_environment();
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
