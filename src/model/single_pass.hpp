#pragma once

#include "model/state.hpp"

namespace zelvaronic {

inline constexpr float kDefaultVelocity = 0.5f;  // m/s, for a velocity of 0

// The single-pass design for the cold-water velocity r.v_c: cold water in the
// tubes, hot water in the shell. The lines of kSinglePassSteps, each stored
// in r as a single before the next; their numbers are the steps of the fault
// locations. A fault leaves in r the lines before it.
void compute_design(const DesignCase& d, const WaterProps& cold, const WaterProps& hot, const FlowArrangement& flow,
                    const TubeSize& tube, SizingResult& r);

}  // namespace zelvaronic
