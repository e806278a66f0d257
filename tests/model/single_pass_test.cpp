// The twenty lines of the single-pass sizing, against the reference
// computation, and the inputs that make a line fail.
#include "model/single_pass.hpp"

#include <gtest/gtest.h>

#include "model/fault_sites.hpp"
#include "numeric/fault.hpp"
#include "support/reference_design.hpp"

namespace zelvaronic::testing {
namespace {

// Sizes the design of student 45 with the reference's flow and tube.
struct Sizing {
    explicit Sizing(Expected reference, float velocity = 0.5f) {
        take_design(state, reference);
        state.sizing = SizingResult{};
        state.sizing.v_c = velocity;
    }
    void compute() { compute_design(state.design, state.cold, state.hot, state.flow, state.tube, state.sizing); }
    ProgramState state = student_45_state();
};

// Every stored value equals the reference bit for bit.
TEST(SinglePass, EveryLineMatchesTheReference) {
    for (Expected reference : {Expected(kCounterFlowTube5), Expected(kParallelFlowTube3), Expected(kCounterFlowTube7)}) {
        Sizing sizing(reference);
        sizing.compute();
        for (const char* name : kSizingNames)
            EXPECT_EQ(bits_of(sizing.state.sizing, name), expected(reference, name).bits)
                << name << " = " << expected(reference, name).text;
    }
}

// The quotient lies a few billionths below 9, closer than a single resolves:
// the count is taken before the store rounds it up to 9.
TEST(SinglePass, TubeCountIsTheFloorOfTheUnroundedQuotient) {
    Sizing sizing(kCounterFlowTube5, value_of(kTubeCountJustBelowNine, "v_c"));
    sizing.state.design.Mc = value_of(kTubeCountJustBelowNine, "Mc");
    sizing.compute();
    EXPECT_EQ(sizing.state.sizing.N_tubes, value_of(kTubeCountJustBelowNine, "N_tubes"));
    EXPECT_EQ(sizing.state.sizing.N_tubes, 8.0f);
}

struct FaultCase {
    const char* name;
    void (*prepare)(ProgramState&);
    float velocity;
    FaultKind kind;
    std::uint16_t line;
};

// The formulas are unguarded; these inputs fail at the line named.
TEST(SinglePass, UnusableInputsFailAtTheirLine) {
    const FaultCase cases[] = {
        {"negative velocity", [](ProgramState&) {}, -0.5f, FaultKind::IllegalFunctionCall, 8},
        {"no tube fits the flow", [](ProgramState&) {}, 1000.0f, FaultKind::Overflow, 13},
        {"no tube chosen yet", [](ProgramState& s) { s.tube = TubeSize{}; }, 0.5f, FaultKind::DivisionByZero, 6},
        {"equal hot temperatures", [](ProgramState& s) { s.design.Th_out = s.design.Th_in; }, 0.5f,
         FaultKind::DivisionByZero, 4},
        {"hot side unsettled", [](ProgramState& s) { s.hot = WaterProps{}; }, 0.5f, FaultKind::DivisionByZero, 4},
        {"both sides unsettled", [](ProgramState& s) { s.hot = s.cold = WaterProps{}; }, 0.5f, FaultKind::Overflow, 4},
        {"cold side unsettled", [](ProgramState& s) { s.cold = WaterProps{}; }, 0.5f, FaultKind::DivisionByZero, 6},
        {"negative flow", [](ProgramState& s) { s.design.Mc = -22500; }, 0.5f, FaultKind::IllegalFunctionCall, 10},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        Sizing sizing(kCounterFlowTube5, c.velocity);
        c.prepare(sizing.state);
        try {
            sizing.compute();
            ADD_FAILURE() << "no fault";
        } catch (const RunTimeFault& fault) {
            EXPECT_EQ(fault.kind, c.kind);
            EXPECT_EQ(fault.where, (FaultLocation{fault_site::kSinglePass, c.line}));
        }
    }
}

// A negative velocity floors a negative quotient (about -9.57) to -10 before
// the power of the Reynolds number fails; the lines before it stay.
TEST(SinglePass, NegativeVelocityFloorsTheCountDownward) {
    Sizing sizing(kCounterFlowTube5, -0.5f);
    EXPECT_THROW(sizing.compute(), RunTimeFault);
    EXPECT_EQ(sizing.state.sizing.N_tubes, -10.0f);
    EXPECT_LT(sizing.state.sizing.Re_c, 0.0f);
}

}  // namespace
}  // namespace zelvaronic::testing
