// What a fault in the design cycle is put down to, and the value it names.
#include "model/fault_cause.hpp"

#include <gtest/gtest.h>

#include "model/fault_sites.hpp"
#include "model/sizing_steps.hpp"

namespace zelvaronic::testing {
namespace {

// The cases are filled by position, so the order of these fields matters.
struct CauseCase {
    const char* name;
    FaultLocation where;
    SizingResult sizing;
    FaultCause cause;
    std::string_view quantity;
};

// The step number is looked up from the field at compile time, so the cases name formulas and need
// no numbers of their own.
consteval FaultLocation sizing_at(float SizingResult::*field) { return {fault_site::kSinglePass, step_of(field)}; }

TEST(FaultCause, FollowsTheStepAndWhatTheSizingHadReached) {
    // Three states of the sizing when the fault strikes: a negative velocity with its negative
    // count, a usable velocity that leaves no whole tube, and one where neither can be blamed.
    const SizingResult backwards{.v_c = -0.4f, .N_tubes = -3};
    const SizingResult no_tubes{.v_c = 5, .N_tubes = 0};
    const SizingResult ordinary{.v_c = 0.5f, .N_tubes = 40};
    // Neighbouring cases change either the place or the sizing. With the negative velocity, Mh and
    // Q are put down to the design data but N_tubes and Nu_c to the velocity. A count of 0
    // explains a fault in D_h, which comes after it, but not one in N_tubes itself, where the 0 is
    // no cause. A location left empty still gets a diagnosis, with an empty quantity.
    const CauseCase cases[] = {
        {"the LMTD",
         {fault_site::kLmtd, step_of(&FlowArrangement::LMTD)},
         ordinary,
         FaultCause::TemperatureDifferences,
         "LMTD"},
        {"a temperature difference",
         {fault_site::kLmtd, step_of(&FlowArrangement::dT1)},
         ordinary,
         FaultCause::Other,
         "dT1"},
        // The hot flow does not use the velocity: its sign is not the cause.
        {"the hot flow with a negative velocity", sizing_at(&SizingResult::Mh), backwards, FaultCause::DesignData,
         "Mh"},
        {"the heat load with a negative velocity", sizing_at(&SizingResult::Q), backwards, FaultCause::DesignData, "Q"},
        {"the cold flow in kg/s", sizing_at(&SizingResult::Mc_s), ordinary, FaultCause::DesignData, "Mc_s"},
        {"the tube wall", sizing_at(&SizingResult::t_wall), ordinary, FaultCause::Other, "t_wall"},
        {"the tube count with a negative velocity", sizing_at(&SizingResult::N_tubes), backwards,
         FaultCause::NegativeVelocity, "N_tubes"},
        {"the Nusselt number with a negative velocity", sizing_at(&SizingResult::Nu_c), backwards,
         FaultCause::NegativeVelocity, "Nu_c"},
        {"the tube count itself", sizing_at(&SizingResult::N_tubes), no_tubes, FaultCause::Other, "N_tubes"},
        {"the hydraulic diameter with no tube", sizing_at(&SizingResult::D_h), no_tubes, FaultCause::NoTubes, "D_h"},
        {"the length-to-diameter ratio",
         {fault_site::kPasses, step_of(&PassChoice::LD)},
         ordinary,
         FaultCause::Other,
         "LD"},
        {"a place no formula names", {}, ordinary, FaultCause::Other, ""},
    };
    for (const CauseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The fault kind is the same for every case, so the differing causes come from the place
        // and the sizing alone.
        const FaultDiagnosis diagnosis = diagnose(RunTimeFault{FaultKind::DivisionByZero, c.where}, c.sizing);
        EXPECT_EQ(diagnosis.cause, c.cause);
        EXPECT_EQ(diagnosis.quantity, c.quantity);
    }
}

}  // namespace
}  // namespace zelvaronic::testing
