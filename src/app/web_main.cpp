// The program in a web page: the same run as on a terminal, on the page's
// terminal, in the page's language, with a picture of every design sized
// beside it until the run leaves that design. The page starts a new module
// for every run.
#include <cstdlib>
#include <exception>
#include <string>

#include "app/driver.hpp"
#include "plot/temperature_plot.hpp"
#include "web/browser_terminal.hpp"
#include "web/page_bridge.hpp"

int main() {
    int status = EXIT_FAILURE;
    try {
        zelvaronic::BrowserTerminal terminal;
        const zelvaronic::Language language =
            zelvaronic::language_named(zelvaronic::page::language()).value_or(zelvaronic::Language::tr);
        zelvaronic::RunWatch watch;
        watch.design_sized = [](const zelvaronic::ProgramState& state) {
            zelvaronic::page::show_picture(zelvaronic::temperature_plot_svg(state.design, state.flow, state.sizing));
        };
        watch.design_failed = [](const zelvaronic::ProgramState&, const zelvaronic::RunTimeFault&) {
            zelvaronic::page::clear_picture();
        };
        watch.student_asked = [] { zelvaronic::page::clear_picture(); };
        status = zelvaronic::run(terminal, language, watch);
    } catch (const std::exception& failure) {
        // No ending of the run (out of memory, say). Said once the terminal
        // has had its last frame and its cursor back.
        zelvaronic::page::write(std::string("\r\nzelvaronic: ") + failure.what() + "\r\n");
    }
    zelvaronic::page::run_ended(status);
    return status;
}
