#pragma once

#include "model/state.hpp"

namespace zelvaronic {

inline constexpr float kParallelFlow = 1.0f;
inline constexpr float kCounterFlow = 2.0f;

// The temperature differences at the two ends of the exchanger for
// flow.choice (parallel flow for anything but counter flow), and their
// logarithmic mean.
void form_lmtd(const DesignCase& design, FlowArrangement& flow);

}  // namespace zelvaronic
