#include "screens/velocity_prompt.hpp"

#include <gtest/gtest.h>

#include "support/sizing_support.hpp"

namespace zelvaronic::testing {
namespace {

struct SizingRun {
    SizingRun() {
        console.screen.set_view_rows(2, 25);
        console.screen.move_cursor(17, 1);  // where the tube question leaves it
    }
    MemoryTerminal terminal;
    Console console{terminal};
    ProgramState state = student_45_state();
};

TEST(SinglePass, VelocityIsAskedBelowABlankRow) {
    SizingRun run;
    take_design_utf8(run.state, kCounterFlowTube5, "Zıt yönlü akış", "1 ½\"");
    run.terminal.type("0.5\r");
    size_single_pass(run.console, run.state);
    EXPECT_EQ(row_utf8(run.console.screen, 17), "");
    EXPECT_EQ(row_utf8(run.console.screen, 18), "Bu borulardan geçecek soğuk suyun hızı ne olsun? (m/sn) :0.5");
    EXPECT_EQ(run.state.sizing.v_c, 0.5f);
}

// An empty line, like 0, takes the default velocity, and the design is sized.
TEST(SinglePass, AnEmptyVelocityIsTheDefault) {
    SizingRun run;
    take_design(run.state, kCounterFlowTube5);
    run.state.sizing = SizingResult{};
    run.terminal.type("\r");
    EXPECT_TRUE(size_single_pass(run.console, run.state));
    EXPECT_EQ(run.state.sizing.v_c, 0.5f);
    EXPECT_EQ(bits_of(run.state.sizing, "L_single"), expected(kCounterFlowTube5, "L_single").bits);
}

}  // namespace
}  // namespace zelvaronic::testing
