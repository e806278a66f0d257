/*
 * Sizes the exchanger as one chain of formulas, each reading values already stored in r, so their
 * order matters. The heat load gives the hot flow, the velocity gives the tube count, and the two
 * sides' film coefficients combine into K, from which area and length follow. The caller must have
 * set r.v_c and flow.LMTD beforehand.
 */
#include "model/single_pass.hpp"

#include "model/fault_sites.hpp"
#include "model/sizing_steps.hpp"
#include "numeric/extended.hpp"

namespace zelvaronic {

void compute_design(const DesignCase& d, const WaterProps& cold, const WaterProps& hot, const FlowArrangement& flow,
                    const TubeSize& tube, SizingResult& r) {
    using fault_site::kSinglePass;
    const float d_out = tube.d_out;
    const float d_in = tube.d_in;

    store<&SizingResult::pi_value>(kSinglePass, r, [&] { return extended(3.1415927f); });
    store<&SizingResult::t_wall>(kSinglePass, r, [&] { return (extended(d_out) - d_in) / 2.0f; });
    store<&SizingResult::Q>(kSinglePass, r, [&] { return (extended(d.Tc_out) - d.Tc_in) * d.Mc * cold.cp; });
    // Mh stays an hourly flow like d.Mc, which is why v_h divides by 3600 later, while Mc_s is
    // already per second.
    store<&SizingResult::Mh>(kSinglePass, r, [&] { return extended(r.Q) / ((extended(d.Th_in) - d.Th_out) * hot.cp); });
    store<&SizingResult::Mc_s>(kSinglePass, r, [&] { return extended(d.Mc) / 3600.0f; });
    // The floor works on the unrounded quotient: a count just below a whole
    // number must not be rounded up to it first.
    store<&SizingResult::N_tubes>(kSinglePass, r, [&] {
        // With 10 kg/s, d_in 0.02, rho 1000 and 0.5 m/s, the quotient is 15.92, times 4 is 63.66,
        // and 63 tubes are kept.
        return floor_value(extended(r.Mc_s) / (power(d_in, 2.0f) * cold.rho * r.v_c * r.pi_value) * 4.0f);
    });
    store<&SizingResult::Re_c>(kSinglePass, r, [&] { return extended(r.v_c) * d_in * cold.rho / cold.mu; });
    store<&SizingResult::Nu_c>(kSinglePass, r, [&] { return power(r.Re_c, 0.8f) * power(cold.Pr, 0.4f) * 0.023f; });
    store<&SizingResult::alpha_in>(kSinglePass, r, [&] { return extended(cold.k) * r.Nu_c / d_in; });
    store<&SizingResult::D_shell>(kSinglePass, r, [&] { return square_root(power(d_out, 2.0f) * r.N_tubes) * 1.36f; });
    // D_shell squared is about 1.85 times d_out squared times N_tubes, so the difference is
    // positive for one tube or more. With 0 tubes, A_flow and P_wet are both 0 and D_h has no
    // value.
    store<&SizingResult::A_flow>(
        kSinglePass, r, [&] { return (power(r.D_shell, 2.0f) - power(d_out, 2.0f) * r.N_tubes) * r.pi_value / 4.0f; });
    store<&SizingResult::P_wet>(kSinglePass, r, [&] { return (extended(r.N_tubes) * d_out + r.D_shell) * r.pi_value; });
    store<&SizingResult::D_h>(kSinglePass, r, [&] { return extended(4.0f) * r.A_flow / r.P_wet; });
    store<&SizingResult::v_h>(kSinglePass, r,
                              [&] { return extended(r.Mh) / (extended(3600.0f) * hot.rho * r.A_flow); });
    store<&SizingResult::Re_h>(kSinglePass, r, [&] { return extended(hot.rho) * r.v_h * r.D_h / hot.mu; });
    store<&SizingResult::Nu_h>(kSinglePass, r, [&] { return power(r.Re_h, 0.8f) * power(hot.Pr, 0.4f) * 0.023f; });
    store<&SizingResult::alpha_out>(kSinglePass, r, [&] { return extended(hot.k) * r.Nu_h / r.D_h; });
    // Resistances in series: films of 2000 and 1000 with a wall of 0.001 over 40 add up to
    // 0.001525, so K is about 656, below the smaller film coefficient.
    store<&SizingResult::K>(kSinglePass, r, [&] {
        return extended(1.0f) /
               (extended(1.0f) / r.alpha_in + extended(r.t_wall) / d.k_wall + extended(1.0f) / r.alpha_out);
    });
    store<&SizingResult::A>(kSinglePass, r, [&] { return extended(r.Q) / (extended(flow.LMTD) * r.K); });
    store<&SizingResult::L_single>(kSinglePass, r,
                                   [&] { return extended(r.A) / (extended(r.N_tubes) * d_out * r.pi_value); });
}

}  // namespace zelvaronic
