#pragma once

#include "model/state.hpp"

namespace zelvaronic {

inline constexpr float kMostPasses = 100.0f;

// Length, shell diameter and their ratio for p.n_pass passes of the
// single-pass design r with tubes of outer diameter d_out.
void lay_out_passes(const SizingResult& r, float d_out, PassChoice& p);

// Whether the length-to-diameter ratio lies strictly between its bounds.
bool ratio_fits(const PassChoice& p);

// Sets the ratio's bounds (3 and 6) and lays out 1, 2, ... kMostPasses passes
// until the ratio fits. Returns false when none does.
bool search_passes(const SizingResult& r, float d_out, PassChoice& p);

}  // namespace zelvaronic
