#include "screens/velocity_prompt.hpp"

#include <gtest/gtest.h>

#include <bit>

#include "model/fault_sites.hpp"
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
    take_design(run.state, kCounterFlowTube5, "Zıt yönlü akış", "1 ½\"");
    run.terminal.type("0.5\r");
    size_single_pass(run.console, run.state);
    EXPECT_EQ(row_utf8(run.console.screen, 17), "");
    EXPECT_EQ(row_utf8(run.console.screen, 18), "Bu borulardan geçecek soğuk suyun hızı ne olsun? (m/sn) :0.5");
    EXPECT_EQ(run.state.sizing.v_c, 0.5f);
}

// Every stored value equals the reference bit for bit; the second case takes
// the default velocity from an empty line.
TEST(SinglePass, EveryLineMatchesTheReference) {
    for (auto [reference, typed] : {std::pair{Expected(kCounterFlowTube5), "0.5\r"}, {Expected(kParallelFlowTube3), "\r"},
                                    {Expected(kCounterFlowTube7), "0.5\r"}}) {
        SCOPED_TRACE(typed);
        SizingRun run;
        take_design(run.state, reference, "", "");
        run.state.sizing = SizingResult{};
        run.terminal.type(typed);
        size_single_pass(run.console, run.state);
        EXPECT_EQ(run.state.sizing.v_c, 0.5f);
        for (const char* name : kSizingNames)
            EXPECT_EQ(bits_of(run.state.sizing, name), expected(reference, name).bits)
                << name << " = " << expected(reference, name).text;
    }
}

// The quotient lies a few billionths below 9, closer than a single resolves:
// the count is taken before the store rounds it up to 9.
TEST(SinglePass, TubeCountIsTheFloorOfTheUnroundedQuotient) {
    SizingRun run;
    take_design(run.state, kCounterFlowTube5, "", "");
    run.state.design.Mc = value_of(kTubeCountJustBelowNine, "Mc");
    run.terminal.type("0.53149724\r");
    size_single_pass(run.console, run.state);
    EXPECT_EQ(run.state.sizing.v_c, value_of(kTubeCountJustBelowNine, "v_c"));
    EXPECT_EQ(run.state.sizing.N_tubes, value_of(kTubeCountJustBelowNine, "N_tubes"));
    EXPECT_EQ(run.state.sizing.N_tubes, 8.0f);
}

struct FaultCase {
    const char* name;
    void (*prepare)(ProgramState&);
    const char* velocity;
    FaultKind kind;
    std::uint16_t line;
};

// The formulas are unguarded; these inputs end the run where they fail.
TEST(SinglePass, UnguardedInputsEndAtTheFailingLine) {
    const FaultCase cases[] = {
        {"negative velocity", [](ProgramState&) {}, "-0.5\r", FaultKind::IllegalFunctionCall, 8},
        {"no tube fits the flow", [](ProgramState&) {}, "1000\r", FaultKind::Overflow, 13},
        {"no tube chosen yet", [](ProgramState& s) { s.tube = TubeSize{}; }, "0.5\r", FaultKind::DivisionByZero, 6},
        {"equal hot temperatures", [](ProgramState& s) { s.design.Th_out = s.design.Th_in; }, "0.5\r",
         FaultKind::DivisionByZero, 4},
        {"hot side unsettled", [](ProgramState& s) { s.hot = WaterProps{}; }, "0.5\r", FaultKind::DivisionByZero, 4},
        {"both sides unsettled", [](ProgramState& s) { s.hot = s.cold = WaterProps{}; }, "0.5\r", FaultKind::Overflow, 4},
        {"cold side unsettled", [](ProgramState& s) { s.cold = WaterProps{}; }, "0.5\r", FaultKind::DivisionByZero, 6},
        {"negative flow", [](ProgramState& s) { s.design.Mc = -22500; }, "0.5\r", FaultKind::IllegalFunctionCall, 10},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        SizingRun run;
        take_design(run.state, kCounterFlowTube5, "", "");
        c.prepare(run.state);
        run.terminal.type(c.velocity);
        try {
            size_single_pass(run.console, run.state);
            ADD_FAILURE() << "no fault";
        } catch (const RunTimeFault& fault) {
            EXPECT_EQ(fault.kind, c.kind);
            EXPECT_EQ(fault.where, (FaultLocation{fault_site::kSinglePass, c.line}));
        }
    }
}

// A negative velocity floors a negative quotient (about -9.57) to -10 before
// the power of the Reynolds number fails.
TEST(SinglePass, NegativeVelocityFloorsTheCountDownward) {
    SizingRun run;
    take_design(run.state, kCounterFlowTube5, "", "");
    run.terminal.type("-0.5\r");
    EXPECT_THROW(size_single_pass(run.console, run.state), RunTimeFault);
    EXPECT_EQ(run.state.sizing.N_tubes, -10.0f);
    EXPECT_LT(run.state.sizing.Re_c, 0.0f);
}

}  // namespace
}  // namespace zelvaronic::testing
