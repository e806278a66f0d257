#pragma once
// What a fault inside the design cycle says about the student's choices, so
// that a screen can say what to change and the answer key can name it.

#include <string_view>

#include "model/state.hpp"
#include "numeric/fault.hpp"

namespace zelvaronic {

enum class FaultCause {
    TemperatureDifferences,  // the LMTD: the end differences are of opposite sign, or one is zero
    NoTubes,                 // the tube count rounded down to 0
    NegativeVelocity,        // a cold-water velocity below zero, from the step that uses it
    DesignData,              // Q, Mh or Mc_s: the data and the properties alone, whatever was chosen after them
    Other,                   // any other formula; see the quantity
};

struct FaultDiagnosis {
    FaultCause cause;
    std::string_view quantity;  // the symbol of the value that could not be computed ("LMTD", "D_h"), or empty
};

// The cause of a fault in the design cycle; sizing is the single-pass design
// as the fault left it.
FaultDiagnosis diagnose(const RunTimeFault& fault, const SizingResult& sizing);

}  // namespace zelvaronic
