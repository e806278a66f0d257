#include "model/single_pass.hpp"

#include "model/fault_sites.hpp"
#include "numeric/extended.hpp"

namespace zelvaronic {

void compute_design(const DesignCase& d, const WaterProps& cold, const WaterProps& hot, const FlowArrangement& flow,
                    const TubeSize& tube, SizingResult& r) {
    auto at = [](std::uint16_t step) { return FaultLocation{fault_site::kSinglePass, step}; };
    const float d_out = tube.d_out;
    const float d_in = tube.d_in;

    r.pi_value = evaluate(at(1), [&] { return extended(3.1415927f); });
    r.t_wall = evaluate(at(2), [&] { return (extended(d_out) - d_in) / 2.0f; });
    r.Q = evaluate(at(3), [&] { return (extended(d.Tc_out) - d.Tc_in) * d.Mc * cold.cp; });
    r.Mh = evaluate(at(4), [&] { return extended(r.Q) / ((extended(d.Th_in) - d.Th_out) * hot.cp); });
    r.Mc_s = evaluate(at(5), [&] { return extended(d.Mc) / 3600.0f; });
    // The floor works on the unrounded quotient: a count just below a whole
    // number must not be rounded up to it first.
    r.N_tubes = evaluate(at(6), [&] {
        return floor_value(extended(r.Mc_s) / (power(d_in, 2.0f) * cold.rho * r.v_c * r.pi_value) * 4.0f);
    });
    r.Re_c = evaluate(at(7), [&] { return extended(r.v_c) * d_in * cold.rho / cold.mu; });
    r.Nu_c = evaluate(at(8), [&] { return power(r.Re_c, 0.8f) * power(cold.Pr, 0.4f) * 0.023f; });
    r.alpha_in = evaluate(at(9), [&] { return extended(cold.k) * r.Nu_c / d_in; });
    r.D_shell = evaluate(at(10), [&] { return square_root(power(d_out, 2.0f) * r.N_tubes) * 1.36f; });
    r.A_flow = evaluate(at(11), [&] {
        return (power(r.D_shell, 2.0f) - power(d_out, 2.0f) * r.N_tubes) * r.pi_value / 4.0f;
    });
    r.P_wet = evaluate(at(12), [&] { return (extended(r.N_tubes) * d_out + r.D_shell) * r.pi_value; });
    r.D_h = evaluate(at(13), [&] { return extended(4.0f) * r.A_flow / r.P_wet; });
    r.v_h = evaluate(at(14), [&] { return extended(r.Mh) / (extended(3600.0f) * hot.rho * r.A_flow); });
    r.Re_h = evaluate(at(15), [&] { return extended(hot.rho) * r.v_h * r.D_h / hot.mu; });
    r.Nu_h = evaluate(at(16), [&] { return power(r.Re_h, 0.8f) * power(hot.Pr, 0.4f) * 0.023f; });
    r.alpha_out = evaluate(at(17), [&] { return extended(hot.k) * r.Nu_h / r.D_h; });
    r.K = evaluate(at(18), [&] {
        return extended(1.0f) / (extended(1.0f) / r.alpha_in + extended(r.t_wall) / d.k_wall + extended(1.0f) / r.alpha_out);
    });
    r.A = evaluate(at(19), [&] { return extended(r.Q) / (extended(flow.LMTD) * r.K); });
    r.L_single = evaluate(at(20), [&] { return extended(r.A) / (extended(r.N_tubes) * d_out * r.pi_value); });
}

}  // namespace zelvaronic
