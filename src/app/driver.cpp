#include "app/driver.hpp"

#include "model/design_case.hpp"
#include "model/fault_cause.hpp"
#include "model/lmtd.hpp"
#include "model/passes.hpp"
#include "model/single_pass.hpp"
#include "model/tube_choice.hpp"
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
#include "texts/screen_texts.hpp"

namespace zelvaronic {

namespace {

// The screens and the model in the exercise's order, for one run. Every step
// returns false when the run ended while a screen waited for a key.
class Exercise {
public:
    Exercise(Console& console, ProgramState& state, Language language, const RunWatch& watch)
        : console_(console), screen_(console.screen), s_(state), texts_(screen_texts(language)), watch_(watch) {}

    Ending run() {
        start_up();
        for (;;) {
            screen_.move_cursor(2, 1);
            if (watch_.student_asked) watch_.student_asked();
            const std::optional<float> number = console_.read_number(texts_.start.student_prompt);
            if (!number) return console_.ending();
            s_.student_number = *number;
            if (s_.student_number == 0) return say_farewell();
            if (!work_out_student()) return console_.ending();
        }
    }

private:
    enum class Designed { Accepted, StartOver, RunEnded };

    void start_up() {
        screen_.set_colours(kPlainColours);
        screen_.clear_view();
        draw_title_bar(screen_, texts_);
        screen_.set_view_rows(2, 25);
        screen_.set_colours(kBlinkingColours);
        screen_.put_text(texts_.start.loading, Separator::EndOfLine);
        screen_.set_colours(kPlainColours);
        screen_.clear_view();
        load_property_table(s_);
    }

    Ending say_farewell() {
        screen_.set_colours(kPlainColours);
        screen_.clear_view();
        screen_.move_cursor(23, 1);
        screen_.put_text(texts_.start.farewell, Separator::EndOfLine);
        return Ending::Normal;
    }

    // One student number, from its design case to the pass screen.
    bool work_out_student() {
        set_defaults(s_.design, s_.student_number);
        const std::optional<DesignCase> design = enter_assignment(console_, texts_, s_.design);
        if (!design) return false;
        s_.design = *design;

        lookup_mean_properties(s_);
        if (!show_properties(console_, texts_, s_, film_temperature(s_))) return false;

        const Designed designed = design_until_accepted();
        if (designed == Designed::RunEnded) return false;
        if (designed == Designed::StartOver) {
            // The student-number prompt expects a cleared view, as after the pass screen.
            screen_.set_colours(kPlainColours);
            screen_.clear_view();
            return true;
        }
        return search_passes_with_student();
    }

    // The design cycle until the result screen is left for the pass search. A
    // formula that fails on the student's choices is reported with a hint, and
    // the student designs again or goes back to the student number.
    Designed design_until_accepted() {
        for (;;) {
            try {
                const std::optional<AfterResult> after = design_once();
                if (!after) return Designed::RunEnded;
                if (*after == AfterResult::SearchPasses) return Designed::Accepted;
            } catch (const RunTimeFault& fault) {
                if (watch_.design_failed) watch_.design_failed(s_, fault);
                const std::optional<AfterFault> next = show_fault(console_, texts_, fault, diagnose(fault, s_.sizing));
                if (!next) return Designed::RunEnded;
                if (*next == AfterFault::NewStudent) return Designed::StartOver;
            }
        }
    }

    // Flow arrangement and LMTD, tube, velocity and sizing, result screen.
    std::optional<AfterResult> design_once() {
        const std::optional<float> flow = choose_flow_arrangement(console_, texts_);
        if (!flow) return std::nullopt;
        s_.flow.choice = *flow;
        form_lmtd(s_.design, s_.flow);

        if (!take_chosen_tube()) return std::nullopt;

        const std::optional<float> velocity = ask_velocity(console_, texts_);
        if (!velocity) return std::nullopt;
        s_.sizing.v_c = *velocity;
        compute_design(s_.design, s_.cold, s_.hot, s_.flow, s_.tube, s_.sizing);

        if (watch_.design_sized) watch_.design_sized(s_);
        return show_result(console_, texts_, s_);
    }

    // The tube menu, again as long as a tube of one's own has a diameter of 0.
    bool take_chosen_tube() {
        std::optional<TubeAnswer> answer = choose_tube(console_, texts_);
        while (answer && !take_tube(*answer, s_.tube)) answer = choose_tube_again(console_, texts_);
        return answer.has_value();
    }

    // The smallest fitting pass count, then counts the student types, until
    // the student asks for a new number.
    bool search_passes_with_student() {
        screen_.clear_view();
        if (!search_passes(s_.sizing, s_.tube.d_out, s_.passes)) return report_no_fit(console_, texts_);
        for (;;) {
            const std::optional<AfterPasses> after = show_passes(console_, texts_, s_.passes);
            if (!after) return false;
            if (*after == AfterPasses::NewStudent) return true;
            const std::optional<float> count = ask_pass_count(console_, texts_, s_.passes.n_pass);
            if (!count) return false;
            s_.passes.n_pass = *count;
            lay_out_passes(s_.sizing, s_.tube.d_out, s_.passes);
        }
    }

    Console& console_;
    Screen& screen_;
    ProgramState& s_;
    const ScreenTexts& texts_;
    const RunWatch& watch_;
};

}  // namespace

Ending drive(Console& console, ProgramState& state, Language language, const RunWatch& watch) {
    return Exercise(console, state, language, watch).run();
}

int run(TerminalPort& port, Language language, const RunWatch& watch) {
    Console console(port);
    ProgramState state;
    // Every wait up to the last screen of the ending, the fault's included.
    if (watch.waited) console.set_wait_watcher([&](const Screen& screen) { watch.waited(screen, state); });
    try {
        drive(console, state, language, watch);
    } catch (const RunTimeFault& fault) {
        console.end_with_fault(fault);
    }
    console.finish();
    return 0;
}

}  // namespace zelvaronic
