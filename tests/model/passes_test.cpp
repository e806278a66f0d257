/*
 * Checks the search for a pass count and the layout of a given count on one design: student 45,
 * counter flow, tube 5. Each run starts from a fresh state and changes at most the area or the
 * pass count. The search returns whether a count fits and leaves its result in the state's passes,
 * while the layout reads the count from there and adds the geometry.
 */
#include "model/passes.hpp"

#include <gtest/gtest.h>

#include "support/reference_design.hpp"

namespace zelvaronic::testing {
namespace {

// The tube and flow of the reference go on top of student 45's state, so the state has to be built
// first.
ProgramState reference_design() {
    ProgramState state = student_45_state();
    take_design(state, kCounterFlowTube5);
    return state;
}

TEST(PassSearch, FindsTheSmallestCountWithTheRatioBetween3And6) {
    ProgramState state = reference_design();
    ASSERT_TRUE(search_passes(state.sizing, state.tube.d_out, state.passes));
    EXPECT_EQ(state.passes.n_pass, value_of(kCounterFlowTube5Passes, "n_pass"));
    EXPECT_EQ(state.passes.LD, value_of(kCounterFlowTube5Passes, "LD"));
    EXPECT_EQ(state.passes.LD_min, 3.0f);
    EXPECT_EQ(state.passes.LD_max, 6.0f);
}

TEST(PassSearch, SingleRatioOf12FitsAtTwoPasses) {
    ProgramState state = reference_design();
    state.sizing.A = 3.224f;
    ASSERT_TRUE(search_passes(state.sizing, state.tube.d_out, state.passes));
    EXPECT_EQ(state.passes.n_pass, 2.0f);
    EXPECT_GT(state.passes.LD, 4.2f);
    EXPECT_LT(state.passes.LD, 4.3f);
}

// Strict bounds: a ratio of exactly 6 or exactly 3 does not fit; a single-pass
// ratio of about 7.5 drops below 3 at two passes.
TEST(PassSearch, NoCountFits) {
    struct Case {
        const char* name;
        float A;
    };
    const Case cases[] = {
        {"ratio 7.5", 2.015f},
        {"ratio exactly 6", value_of(kAreaAtRatio, "six")},
        {"ratio exactly 3", value_of(kAreaAtRatio, "three")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new state for each case keeps the passes of one search out of the next.
        ProgramState state = reference_design();
        state.sizing.A = c.A;
        EXPECT_FALSE(search_passes(state.sizing, state.tube.d_out, state.passes));
    }
}

TEST(PassLayout, TypedCountGivesItsGeometry) {
    ProgramState state = reference_design();
    // The count is an input here and must be set before the call.
    state.passes.n_pass = 4;
    lay_out_passes(state.sizing, state.tube.d_out, state.passes);
    for (const auto& [name, value] :
         {std::pair{"L_n", state.passes.L_n}, {"D_n", state.passes.D_n}, {"LD", state.passes.LD}})
        EXPECT_EQ(value, value_of(kCounterFlowTube5FourPasses, name)) << name;
}

}  // namespace
}  // namespace zelvaronic::testing
