// The program in a web page: the same run as on a terminal, on the page's
// terminal, with a picture of every design sized beside it. The page starts a
// new module for every run.
#include "app/driver.hpp"
#include "plot/temperature_plot.hpp"
#include "web/browser_terminal.hpp"
#include "web/page_bridge.hpp"

int main() {
    int status = 0;
    {
        zelvaronic::BrowserTerminal terminal;
        status = zelvaronic::run(terminal, [](const zelvaronic::ProgramState& state) {
            zelvaronic::page::show_picture(
                zelvaronic::temperature_plot_svg(state.design, state.flow, state.sizing));
        });
    }
    // The terminal has had its last frame and the cursor back.
    zelvaronic::page::run_ended(status);
    return status;
}
