/*
 * Runs the flow question against an in-memory terminal with the answer typed beforehand, then
 * checks the rows left on the console's screen and the flow value returned for different entries.
 */
#include "screens/flow_menu.hpp"

#include <gtest/gtest.h>

#include "support/sizing_support.hpp"

namespace zelvaronic::testing {
namespace {

const ScreenTexts& kTurkish = screen_texts(Language::tr);

struct FlowRun {
    MemoryTerminal terminal;
    Console console{terminal};
};

TEST(FlowArrangement, MenuRowsAndPromptFollowTheClearedView) {
    FlowRun run;
    run.console.screen.set_view_rows(2, 25);
    // Stray text for the menu to clear away; row 2 is expected empty afterwards.
    run.console.screen.put_text("left over", Separator::None);
    run.terminal.type("2\r");
    choose_flow_arrangement(run.console, kTurkish);
    const Screen& screen = run.console.screen;
    EXPECT_EQ(row_utf8(screen, 2), "");
    EXPECT_EQ(row_utf8(screen, 3), "Akış yönü");
    EXPECT_EQ(row_utf8(screen, 4), "===============[]==");
    EXPECT_EQ(row_utf8(screen, 5), "1)  Eş yönlü");
    EXPECT_EQ(row_utf8(screen, 6), "2)  Zıt yönlü");
    EXPECT_EQ(row_utf8(screen, 7), "");
    EXPECT_EQ(row_utf8(screen, 8), "1 yada 2 ? :2");
    // The entry ends on row 8, and its Enter takes the cursor to row 9.
    EXPECT_EQ(screen.row(), 9);
}

// Anything but exactly 2 is parallel flow. (The differences and their mean
// are the model's: tests/model/lmtd_test.cpp.)
TEST(FlowArrangement, OnlyTwoIsCounterFlow) {
    // The entry is compared as a number: 2.0 equals 2, while 1.5 is not rounded up to it. A bare
    // Enter is accepted as parallel flow too.
    const std::pair<const char*, float> cases[] = {
        {"1\r", kParallelFlow}, {"2\r", kCounterFlow}, {"7\r", kParallelFlow},  {"1.5\r", kParallelFlow},
        {"0\r", kParallelFlow}, {"\r", kParallelFlow}, {"2.0\r", kCounterFlow},
    };
    for (const auto& [typed, choice] : cases) {
        SCOPED_TRACE(typed);
        // A new terminal and console for each entry, so no key or text carries over.
        FlowRun run;
        run.terminal.type(typed);
        EXPECT_EQ(choose_flow_arrangement(run.console, kTurkish), choice);
    }
}

}  // namespace
}  // namespace zelvaronic::testing
