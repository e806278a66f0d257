// The program in a web page: the same run as on a terminal, on the page's
// terminal, with a picture of every design sized beside it. The page starts a
// new module for every run.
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
        status = zelvaronic::run(terminal, zelvaronic::Language::tr, [](const zelvaronic::ProgramState& state) {
            zelvaronic::page::show_picture(
                zelvaronic::temperature_plot_svg(state.design, state.flow, state.sizing));
        });
    } catch (const std::exception& failure) {
        // No ending of the run (out of memory, say). Said once the terminal
        // has had its last frame and its cursor back.
        zelvaronic::page::write(std::string("\r\nzelvaronic: ") + failure.what() + "\r\n");
    }
    zelvaronic::page::run_ended(status);
    return status;
}
