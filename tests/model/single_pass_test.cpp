// The twenty lines of the single-pass sizing, against the reference
// computation, and the inputs that make a line fail.
#include "model/single_pass.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "model/fault_sites.hpp"
#include "model/sizing_steps.hpp"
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
    for (Expected reference :
         {Expected(kCounterFlowTube5), Expected(kParallelFlowTube3), Expected(kCounterFlowTube7)}) {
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
    float SizingResult::*failed;  // the value whose formula fails
};

// A value no formula gives here, to see which lines stored theirs.
constexpr float kUnset = -7777.0f;

void unset_every_line(SizingResult& r) {
    for (const StoredStep<SizingResult>& line : kSinglePassSteps) r.*line.field = kUnset;
}

// The formulas are unguarded; these inputs fail at the line named, and each
// line of the table before it has stored its own field, none after it.
TEST(SinglePass, UnusableInputsFailAtTheirLine) {
    const FaultCase cases[] = {
        {"negative velocity", [](ProgramState&) {}, -0.5f, FaultKind::IllegalFunctionCall, &SizingResult::Nu_c},
        {"no tube fits the flow", [](ProgramState&) {}, 1000.0f, FaultKind::Overflow, &SizingResult::D_h},
        {"no tube chosen yet", [](ProgramState& s) { s.tube = TubeSize{}; }, 0.5f, FaultKind::DivisionByZero,
         &SizingResult::N_tubes},
        {"equal hot temperatures", [](ProgramState& s) { s.design.Th_out = s.design.Th_in; }, 0.5f,
         FaultKind::DivisionByZero, &SizingResult::Mh},
        {"hot side unsettled", [](ProgramState& s) { s.hot = WaterProps{}; }, 0.5f, FaultKind::DivisionByZero,
         &SizingResult::Mh},
        {"both sides unsettled", [](ProgramState& s) { s.hot = s.cold = WaterProps{}; }, 0.5f, FaultKind::Overflow,
         &SizingResult::Mh},
        {"cold side unsettled", [](ProgramState& s) { s.cold = WaterProps{}; }, 0.5f, FaultKind::DivisionByZero,
         &SizingResult::N_tubes},
        {"negative flow", [](ProgramState& s) { s.design.Mc = -22500; }, 0.5f, FaultKind::IllegalFunctionCall,
         &SizingResult::D_shell},
        {"cold viscosity unsettled", [](ProgramState& s) { s.cold.mu = 0; }, 0.5f, FaultKind::DivisionByZero,
         &SizingResult::Re_c},
        {"hot viscosity unsettled", [](ProgramState& s) { s.hot.mu = 0; }, 0.5f, FaultKind::DivisionByZero,
         &SizingResult::Re_h},
        {"no temperature difference", [](ProgramState& s) { s.flow.LMTD = 0; }, 0.5f, FaultKind::DivisionByZero,
         &SizingResult::A},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        Sizing sizing(kCounterFlowTube5, c.velocity);
        c.prepare(sizing.state);
        unset_every_line(sizing.state.sizing);
        try {
            sizing.compute();
            ADD_FAILURE() << "no fault";
        } catch (const RunTimeFault& fault) {
            EXPECT_EQ(fault.kind, c.kind);
            const auto* failed = std::ranges::find(kSinglePassSteps, c.failed, &StoredStep<SizingResult>::field);
            ASSERT_NE(failed, kSinglePassSteps.end());
            EXPECT_EQ(fault.where, (FaultLocation{fault_site::kSinglePass, failed->step}));
            for (const StoredStep<SizingResult>& line : kSinglePassSteps) {
                const bool stored = sizing.state.sizing.*line.field != kUnset;
                EXPECT_EQ(stored, line.step < failed->step) << line.name;
            }
        }
    }
}

// A design that succeeds stores every line of the table.
TEST(SinglePass, EveryLineOfTheTableIsStored) {
    Sizing sizing(kCounterFlowTube5);
    unset_every_line(sizing.state.sizing);
    sizing.compute();
    for (const StoredStep<SizingResult>& line : kSinglePassSteps)
        EXPECT_NE(sizing.state.sizing.*line.field, kUnset) << line.name;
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
