/*
 * Spreads the area of a finished single-pass design over several passes and searches for the
 * smallest whole pass count whose proportions fit.
 */
#include "model/passes.hpp"

#include "model/fault_sites.hpp"
#include "model/sizing_steps.hpp"
#include "numeric/extended.hpp"

namespace zelvaronic {

void lay_out_passes(const SizingResult& r, float d_out, PassChoice& p) {
    using fault_site::kPasses;
    store<&PassChoice::L_n>(kPasses, p,
                            [&] { return extended(r.A) / (extended(p.n_pass) * r.N_tubes * d_out * r.pi_value); });
    store<&PassChoice::D_n>(kPasses, p, [&] { return square_root(power(d_out, 2.0f) * r.N_tubes * p.n_pass) * 1.36f; });
    store<&PassChoice::LD>(kPasses, p, [&] { return extended(p.L_n) / p.D_n; });
}

bool ratio_fits(const PassChoice& p) { return p.LD > p.LD_min && p.LD < p.LD_max; }

bool search_passes(const SizingResult& r, float d_out, PassChoice& p) {
    p.LD_max = 6.0f;
    p.LD_min = 3.0f;
    // More passes shorten L_n and widen D_n, so a ratio of 20 at one pass becomes 7.07 at two and
    // 3.85 at three, which fits. On failure n_pass is left at 101, the other values at 100 passes.
    for (p.n_pass = 1.0f; p.n_pass <= kMostPasses; p.n_pass = p.n_pass + 1.0f) {
        lay_out_passes(r, d_out, p);
        if (ratio_fits(p)) return true;
    }
    return false;
}

}  // namespace zelvaronic
