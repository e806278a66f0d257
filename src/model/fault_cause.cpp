#include "model/fault_cause.hpp"

#include <array>

#include "model/fault_sites.hpp"

namespace zelvaronic {

namespace {

// The quantities of each module, by the step that computes them.
constexpr std::array<std::string_view, 3> kLmtdSteps = {"dT1", "dT2", "LMTD"};
constexpr std::array<std::string_view, 20> kSinglePassSteps = {
    "pi_value", "t_wall", "Q",   "Mh",  "Mc_s", "N_tubes", "Re_c",      "Nu_c", "alpha_in", "D_shell",
    "A_flow",   "P_wet",  "D_h", "v_h", "Re_h", "Nu_h",    "alpha_out", "K",    "A",        "L_single"};
constexpr std::array<std::string_view, 3> kPassSteps = {"L_n", "D_n", "LD"};

constexpr std::uint16_t kTubeCountStep = 6;

template <std::size_t N>
std::string_view step_name(const std::array<std::string_view, N>& steps, std::uint16_t step) {
    return step >= 1 && step <= N ? steps[step - 1] : std::string_view{};
}

std::string_view quantity_of(FaultLocation where) {
    switch (where.module) {
        case fault_site::kLmtd: return step_name(kLmtdSteps, where.step);
        case fault_site::kSinglePass: return step_name(kSinglePassSteps, where.step);
        case fault_site::kPasses: return step_name(kPassSteps, where.step);
        default: return {};
    }
}

FaultCause cause_of(FaultLocation where, const SizingResult& sizing) {
    if (where.module == fault_site::kLmtd && where.step == 3) return FaultCause::TemperatureDifferences;
    if (where.module != fault_site::kSinglePass) return FaultCause::Other;
    if (sizing.v_c < 0.0f) return FaultCause::NegativeVelocity;
    if (where.step > kTubeCountStep && sizing.N_tubes == 0.0f) return FaultCause::NoTubes;
    return FaultCause::Other;
}

}  // namespace

FaultDiagnosis diagnose(const RunTimeFault& fault, const SizingResult& sizing) {
    return {cause_of(fault.where, sizing), quantity_of(fault.where)};
}

}  // namespace zelvaronic
