/*
 * Sets up the screen, then works through one exercise per student number until 0 is typed. The
 * steps share one Console and one ProgramState. The main loop has no exit of its own, so it is
 * left only by an exception or a call that does not return, and RunEnded is caught as the normal
 * way out.
 */
#include "flow/driver.hpp"

#include "console/cp857.hpp"
#include "flow/assignment.hpp"
#include "properties/property_lookup.hpp"
#include "properties/property_screen.hpp"
#include "properties/property_table.hpp"
#include "sizing/flow_arrangement.hpp"
#include "sizing/pass_search.hpp"
#include "sizing/result_screen.hpp"
#include "sizing/single_pass.hpp"
#include "sizing/tube_choice.hpp"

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
    // The title fills all 80 columns and leaves the cursor in the pending wrap; this moves it to
    // row 2, column 1, and keeps row 1 out of later view clearing.
    screen.set_view_rows(2, 25);
    screen.set_colors(23, 0);
    screen.put_text("Tablo okunup hafızaya alınıyor, bekleyiniz..."_cp, Separator::EndOfLine);
    screen.set_colors(7, 0);
    screen.clear_view();
    load_property_table(state);
}

[[noreturn]] void say_farewell(Console& console) {
    Screen& screen = console.screen;
    screen.set_colors(7, 0);
    screen.clear_view();
    screen.move_cursor(23, 1);
    screen.put_text("Thanks for using Zelvaronic!", Separator::EndOfLine);
    // Must not return: the function is [[noreturn]], and the main loop would otherwise go on with
    // student number 0.
    console.end_program();
}

}  // namespace

void drive(Console& console, ProgramState& state) {
    start_up(console, state);
    for (;;) {
        console.screen.move_cursor(2, 1);
        state.student_number = console.read_number("Okul numaranız (Son iki rakam, 0 => DOS'a çıkış): "_cp);
        if (state.student_number == 0) say_farewell(console);
        enter_assignment(console, state);
        lookup_mean_properties(state);
        show_properties(console, state);
        // A true result goes back to the flow arrangement without a new assignment; false leads to
        // the pass search and the next student number.
        do {
            choose_flow_arrangement(console, state);
            choose_tube(console, state);
            size_single_pass(console, state);
        } while (show_result(console, state));
        pass_search(console, state);
    }
}

int run(TerminalPort& port) {
    set_arithmetic_environment();
    Console console(port);
    ProgramState state;
    try {
        // Two levels are needed because a RunEnded thrown inside the fault handler would not be
        // caught by another handler of the same try.
        try {
            drive(console, state);
        } catch (const RunTimeFault& fault) {
            console.end_with_fault(fault);
        }
    } catch (const RunEnded&) {
    }
    return 0;
}

}  // namespace zelvaronic
