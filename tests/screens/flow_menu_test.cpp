#include "screens/flow_menu.hpp"

#include <gtest/gtest.h>

#include "support/sizing_support.hpp"

namespace zelvaronic::testing {
namespace {

// The state student number n leaves: the default design case.
ProgramState student(float n) {
    ProgramState state;
    state.design = DesignCase{20, n, n * 1.5f, n * 1.5f - 20, n * 500, 40};
    return state;
}

struct FlowRun {
    MemoryTerminal terminal;
    Console console{terminal};
};

TEST(FlowArrangement, MenuRowsAndPromptFollowTheClearedView) {
    FlowRun run;
    ProgramState state = student(45);
    run.console.screen.set_view_rows(2, 25);
    run.console.screen.put_text("left over", Separator::None);
    run.terminal.type("2\r");
    choose_flow_arrangement(run.console, state);
    const Screen& screen = run.console.screen;
    EXPECT_EQ(row_utf8(screen, 2), "");
    EXPECT_EQ(row_utf8(screen, 3), "Akış yönü");
    EXPECT_EQ(row_utf8(screen, 4), "===============[]==");
    EXPECT_EQ(row_utf8(screen, 5), "1)  Eş yönlü");
    EXPECT_EQ(row_utf8(screen, 6), "2)  Zıt yönlü");
    EXPECT_EQ(row_utf8(screen, 7), "");
    EXPECT_EQ(row_utf8(screen, 8), "1 yada 2 ? :2");
    EXPECT_EQ(screen.row(), 9);
}

struct ChoiceCase {
    const char* typed;
    float choice;
    const char* label;
    float dT1;
    float dT2;
};

// Student 45: parallel 1.5 N - 20 and 0.5 N - 20, counter 0.5 N and 1.5 N - 40.
// Anything but exactly 1 or 2 is parallel flow. (The differences and their
// mean are the model's: tests/model/lmtd_test.cpp.)
TEST(FlowArrangement, ChoiceGivesLabelAndTemperatureDifferences) {
    const ChoiceCase cases[] = {
        {"1\r", 1, "Eş yönlü (paralel) akış", 47.5f, 2.5f}, {"2\r", 2, "Zıt yönlü akış", 22.5f, 27.5f},
        {"7\r", 1, "Eş yönlü (paralel) akış", 47.5f, 2.5f}, {"1.5\r", 1, "Eş yönlü (paralel) akış", 47.5f, 2.5f},
        {"0\r", 1, "Eş yönlü (paralel) akış", 47.5f, 2.5f}, {"\r", 1, "Eş yönlü (paralel) akış", 47.5f, 2.5f},
        {"2.0\r", 2, "Zıt yönlü akış", 22.5f, 27.5f},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.typed);
        FlowRun run;
        ProgramState state = student(45);
        run.terminal.type(c.typed);
        choose_flow_arrangement(run.console, state);
        EXPECT_EQ(state.flow.choice, c.choice);
        EXPECT_EQ(cp857_to_utf8(state.flow.flow_label), c.label);
        EXPECT_EQ(state.flow.dT1, c.dT1);
        EXPECT_EQ(state.flow.dT2, c.dT2);
    }
}

}  // namespace
}  // namespace zelvaronic::testing
