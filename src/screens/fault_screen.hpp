#pragma once

#include <optional>

#include "console/console.hpp"
#include "model/fault_cause.hpp"
#include "numeric/fault.hpp"
#include "texts/screen_texts.hpp"

namespace zelvaronic {

// What the student asked for after a fault in the design cycle.
enum class AfterFault { DesignAgain, NewStudent };

// A fault in the design cycle: writes the fault report, says below it what
// went wrong and what to change, and reads one key: ENTER designs again with
// the same data and properties, any other key asks for a student number.
// Nothing when the run ended while it waited for the key.
std::optional<AfterFault> show_fault(Console& console, const ScreenTexts& texts, const RunTimeFault& fault,
                                     const FaultDiagnosis& diagnosis);

}  // namespace zelvaronic
