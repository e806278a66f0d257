#include "model/fault_cause.hpp"

#include "model/fault_sites.hpp"
#include "model/sizing_steps.hpp"

namespace zelvaronic {

namespace {

// The cold-water velocity enters the sizing at the tube count: a fault before
// it does not come from the velocity, whatever its sign.
constexpr std::uint16_t kFirstVelocityStep = step_of(&SizingResult::N_tubes);
constexpr std::uint16_t kTubeCountStep = step_of(&SizingResult::N_tubes);

// The heat load and both mass flows come from the design case and the water's
// properties alone: another flow, tube or velocity cannot mend them.
constexpr bool from_data_alone(std::uint16_t step) {
    return step >= step_of(&SizingResult::Q) && step <= step_of(&SizingResult::Mc_s);
}

std::string_view quantity_of(FaultLocation where) {
    switch (where.module) {
        case fault_site::kLmtd: return name_at(kLmtdSteps, where.step);
        case fault_site::kSinglePass: return name_at(kSinglePassSteps, where.step);
        case fault_site::kPasses: return name_at(kPassSteps, where.step);
        default: return {};
    }
}

FaultCause cause_of(FaultLocation where, const SizingResult& sizing) {
    if (where.module == fault_site::kLmtd && where.step == step_of(&FlowArrangement::LMTD))
        return FaultCause::TemperatureDifferences;
    if (where.module != fault_site::kSinglePass) return FaultCause::Other;
    if (from_data_alone(where.step)) return FaultCause::DesignData;
    if (where.step >= kFirstVelocityStep && sizing.v_c < 0.0f) return FaultCause::NegativeVelocity;
    if (where.step > kTubeCountStep && sizing.N_tubes == 0.0f) return FaultCause::NoTubes;
    return FaultCause::Other;
}

}  // namespace

FaultDiagnosis diagnose(const RunTimeFault& fault, const SizingResult& sizing) {
    return {cause_of(fault.where, sizing), quantity_of(fault.where)};
}

}  // namespace zelvaronic
