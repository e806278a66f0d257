#include "model/passes.hpp"

#include "model/fault_sites.hpp"
#include "numeric/extended.hpp"

namespace zelvaronic {

void lay_out_passes(const SizingResult& r, float d_out, PassChoice& p) {
    auto at = [](std::uint16_t step) { return FaultLocation{fault_site::kPasses, step}; };
    p.L_n = evaluate(at(1), [&] { return extended(r.A) / (extended(p.n_pass) * r.N_tubes * d_out * r.pi_value); });
    p.D_n = evaluate(at(2), [&] { return square_root(power(d_out, 2.0f) * r.N_tubes * p.n_pass) * 1.36f; });
    p.LD = evaluate(at(3), [&] { return extended(p.L_n) / p.D_n; });
}

bool ratio_fits(const PassChoice& p) { return p.LD > p.LD_min && p.LD < p.LD_max; }

bool search_passes(const SizingResult& r, float d_out, PassChoice& p) {
    p.LD_max = 6.0f;
    p.LD_min = 3.0f;
    for (p.n_pass = 1.0f; p.n_pass <= kMostPasses; p.n_pass = p.n_pass + 1.0f) {
        lay_out_passes(r, d_out, p);
        if (ratio_fits(p)) return true;
    }
    return false;
}

}  // namespace zelvaronic
