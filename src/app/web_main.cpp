// The program in a web page: the same run as on a terminal, on the page's
// terminal, in the page's language, with a picture of every design sized
// beside it until the run leaves that design, and the report of the run so
// far whenever the page asks. The page starts a new module for every run.
#include <emscripten.h>

#include <cstdlib>
#include <exception>
#include <optional>
#include <string>

#include "app/driver.hpp"
#include "app/report_run.hpp"
#include "plot/temperature_plot.hpp"
#include "web/browser_terminal.hpp"
#include "web/page_bridge.hpp"

namespace {

// The design last sized, kept until the page asks for its picture: drawing
// it takes longer than the result screen itself, which must not wait.
struct PendingPicture {
    zelvaronic::DesignCase design;
    zelvaronic::FlowArrangement flow;
    zelvaronic::SizingResult sizing;
    zelvaronic::Language language;
};
std::optional<PendingPicture> pending_picture;

void clear_picture() {
    pending_picture.reset();
    zelvaronic::page::clear_picture();
}

zelvaronic::RunWatch picture_watch(zelvaronic::Language language) {
    zelvaronic::RunWatch watch;
    watch.design_sized = [language](const zelvaronic::ProgramState& state) {
        pending_picture = PendingPicture{state.design, state.flow, state.sizing, language};
        zelvaronic::page::offer_picture();
    };
    watch.design_failed = [](const zelvaronic::ProgramState&, const zelvaronic::RunTimeFault&) { clear_picture(); };
    watch.student_asked = [] { clear_picture(); };
    return watch;
}

// The report of the run so far; it outlives main, so that the page can still
// ask for it once the run is over.
zelvaronic::ReportRun& the_report() {
    static const zelvaronic::Language language =
        zelvaronic::language_named(zelvaronic::page::language()).value_or(zelvaronic::Language::tr);
    static zelvaronic::ReportRun report(language, picture_watch(language));
    return report;
}

}  // namespace

// The page's "Rapor" and window.zelvaronic.report(): the report handed over
// through the bridge. The page calls it between the program's waits.
extern "C" EMSCRIPTEN_KEEPALIVE void zelvaronic_report() { zelvaronic::page::hand_report(the_report().html()); }

// The picture the page was offered, drawn once its screen is painted. The
// page calls it between the program's waits.
extern "C" EMSCRIPTEN_KEEPALIVE void zelvaronic_picture() {
    if (!pending_picture) return;
    const PendingPicture& p = *pending_picture;
    zelvaronic::page::show_picture(zelvaronic::temperature_plot_svg(p.design, p.flow, p.sizing, p.language));
    pending_picture.reset();
}

// One whole design worked through in memory, nothing shown: a student, the
// defaults, counter flow, tube 5 at 0.5 m/s, the pass screen, then the end.
// The page asks for it once its first screen is up, so that the code of the
// later screens is compiled before the student reaches them, and the first
// result screen answers its key as fast as any other screen.
extern "C" EMSCRIPTEN_KEEPALIVE void zelvaronic_warm_up() {
    zelvaronic::scripted_run("45\rx\r2\r5\r\rxx0\r", the_report().language());
}

int main() {
    int status = EXIT_FAILURE;
    try {
        zelvaronic::BrowserTerminal terminal;
        zelvaronic::ReportRun& report = the_report();
        zelvaronic::page::offer_report();
        zelvaronic::page::offer_warm_up();
        status = zelvaronic::run(terminal, report.language(), report.watch());
    } catch (const std::exception& failure) {
        // No ending of the run (out of memory, say). Said once the terminal
        // has had its last frame and its cursor back.
        zelvaronic::page::write(std::string("\r\nzelvaronic: ") + failure.what() + "\r\n");
    }
    zelvaronic::page::run_ended(status);
    return status;
}
