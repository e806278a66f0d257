// The temperature differences at the two ends of the exchanger and their
// logarithmic mean.
#include "model/lmtd.hpp"

#include <gtest/gtest.h>

#include <bit>

#include "model/fault_sites.hpp"
#include "numeric/fault.hpp"
#include "support/reference_design.hpp"

namespace zelvaronic::testing {
namespace {

// The design case student number n proposes.
DesignCase student(float n) { return DesignCase{20, n, n * 1.5f, n * 1.5f - 20, n * 500, 40}; }

FlowArrangement arranged(const DesignCase& design, float choice) {
    FlowArrangement flow;
    flow.choice = choice;
    form_lmtd(design, flow);
    return flow;
}

// Student 45: parallel 1.5 N - 20 and 0.5 N - 20, counter 0.5 N and 1.5 N - 40.
TEST(Lmtd, EachArrangementTakesItsEnds) {
    const FlowArrangement parallel = arranged(student(45), kParallelFlow);
    EXPECT_EQ(parallel.dT1, 47.5f);
    EXPECT_EQ(parallel.dT2, 2.5f);
    const FlowArrangement counter = arranged(student(45), kCounterFlow);
    EXPECT_EQ(counter.dT1, 22.5f);
    EXPECT_EQ(counter.dT2, 27.5f);
}

TEST(Lmtd, MatchesTheReference) {
    for (auto [choice, reference] :
         {std::pair{kCounterFlow, Expected(kCounterFlowTube5)}, {kParallelFlow, Expected(kParallelFlowTube3)}}) {
        EXPECT_EQ(std::bit_cast<std::uint32_t>(arranged(student(45), choice).LMTD), expected(reference, "LMTD").bits)
            << choice;
    }
}

// Student 40 with counter flow is an ordinary exercise: both differences are
// 20, and the mean of two equal differences is that difference.
TEST(Lmtd, EqualDifferencesGiveThatDifference) {
    const FlowArrangement flow = arranged(student(40), kCounterFlow);
    EXPECT_EQ(flow.dT1, 20.0f);
    EXPECT_EQ(flow.dT2, 20.0f);
    EXPECT_EQ(flow.LMTD, value_of(kStudent40CounterFlow, "LMTD"));
    EXPECT_EQ(flow.LMTD, 20.0f);
}

struct FaultCase {
    const char* name;
    DesignCase design;
    float choice;
    FaultKind kind;
};

// Ends of opposite sign, or a zero end, have no logarithmic mean.
TEST(Lmtd, UnusableDifferencesFailAtTheMean) {
    const FaultCase cases[] = {
        {"student 30 parallel: dT2 = -5", {20, 30, 45, 25, 15000, 40}, kParallelFlow, FaultKind::IllegalFunctionCall},
        {"dT2 = 0, dT1 = 30", {20, 50, 80, 20, 1000, 40}, kCounterFlow, FaultKind::DivisionByZero},
        {"dT1 = 0, dT2 = 10", {20, 50, 50, 30, 1000, 40}, kCounterFlow, FaultKind::IllegalFunctionCall},
        {"dT1 = dT2 = 0", {20, 50, 20, 50, 1000, 40}, kParallelFlow, FaultKind::Overflow},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            arranged(c.design, c.choice);
            ADD_FAILURE() << "no fault";
        } catch (const RunTimeFault& fault) {
            EXPECT_EQ(fault.kind, c.kind);
            EXPECT_EQ(fault.where, (FaultLocation{fault_site::kLmtd, 3}));
        }
    }
}

}  // namespace
}  // namespace zelvaronic::testing
