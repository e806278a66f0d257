#include "screens/velocity_prompt.hpp"

#include <gtest/gtest.h>

#include "support/sizing_support.hpp"

namespace zelvaronic::testing {
namespace {

const ScreenTexts& kTurkish = screen_texts(Language::tr);

struct VelocityRun {
    VelocityRun() {
        console.screen.set_view_rows(2, 25);
        console.screen.move_cursor(17, 1);  // where the tube question leaves it
    }
    MemoryTerminal terminal;
    Console console{terminal};
};

TEST(Velocity, IsAskedBelowABlankRow) {
    VelocityRun run;
    run.terminal.type("0.75\r");
    EXPECT_EQ(ask_velocity(run.console, kTurkish), 0.75f);
    EXPECT_EQ(row_utf8(run.console.screen, 17), "");
    EXPECT_EQ(row_utf8(run.console.screen, 18), "Bu borulardan geçecek soğuk suyun hızı ne olsun? (m/sn) :0.75");
}

// An empty line, like 0, takes the default velocity; a negative one is taken
// as typed (the sizing then says what is wrong).
TEST(Velocity, EmptyOrZeroIsTheDefault) {
    for (const auto& [typed, velocity] : {std::pair{"\r", 0.5f}, {"0\r", 0.5f}, {"-1\r", -1.0f}}) {
        SCOPED_TRACE(typed);
        VelocityRun run;
        run.terminal.type(typed);
        EXPECT_EQ(ask_velocity(run.console, kTurkish), velocity);
    }
}

}  // namespace
}  // namespace zelvaronic::testing
