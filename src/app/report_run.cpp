/*
 * Joins a run to its report, and plays runs from a string of keys. The watch handed to run() feeds
 * each event to the record first and then to the caller's own watch, and the report is built from
 * that record on request. A scripted run takes the same path through run() with an in-memory
 * terminal.
 */
#include "app/report_run.hpp"

#include <utility>

namespace zelvaronic {

namespace {

// Keys from a script, nothing shown anywhere: the run as the answer key
// makes it for its report. Standard output is the screen, as for a student.
class ScriptedTerminal : public TerminalPort {
public:
    // Only a view is kept, so the caller's bytes must outlive the run.
    explicit ScriptedTerminal(std::string_view keys) : keys_(keys) {}

    void show(const Screen&) override {}
    void bell() override {}
    // Never returns nothing, whatever the wait flag: once the keys are used up every call gives
    // end of input, so the console's waiting loops end.
    std::optional<Key> next_key(bool) override {
        if (keys_.empty()) return Key::end_of_input();
        const auto code = static_cast<std::uint8_t>(keys_.front());
        keys_.remove_prefix(1);
        return Key::character(code);
    }
    bool input_is_console() const override { return false; }
    bool output_is_console() const override { return true; }
    void write_output(std::string_view) override {}
    void pause_briefly() override {}

private:
    std::string_view keys_;
};

}  // namespace

ReportRun::ReportRun(Language language, RunWatch also) : language_(language), started_at_(report::local_time_now()) {
    // The callbacks hold `this`, so the object must stay in place while its watch is in use. An
    // empty callback in `also` is skipped, since calling it would throw.
    watch_.design_sized = [this, told = std::move(also.design_sized)](const ProgramState& state) {
        record_.design_sized(state);
        if (told) told(state);
    };
    watch_.design_failed = [this, told = std::move(also.design_failed)](const ProgramState& state,
                                                                        const RunTimeFault& fault) {
        record_.design_failed(state, fault);
        if (told) told(state, fault);
    };
    watch_.waited = [this, told = std::move(also.waited)](const Screen& screen, const ProgramState& state) {
        record_.screen_waited(screen, state);
        if (told) told(screen, state);
    };
    watch_.student_asked = std::move(also.student_asked);
}

std::string ReportRun::html() const { return report::report_html(record_, {started_at_}, language_); }

std::string ReportRun::body() const { return report::report_body(record_, {started_at_}, language_); }

void scripted_run(std::string_view keys, Language language, const RunWatch& watch) {
    ScriptedTerminal terminal(keys);
    run(terminal, language, watch);
}

std::string scripted_report(std::string_view keys, Language language) {
    ReportRun report(language);
    scripted_run(keys, report.language(), report.watch());
    return report.body();
}

}  // namespace zelvaronic
