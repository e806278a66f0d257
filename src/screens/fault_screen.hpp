#pragma once

#include <optional>

#include "console/console.hpp"
#include "model/state.hpp"
#include "numeric/fault.hpp"

namespace zelvaronic {

// What the student asked for after a fault in the design cycle.
enum class AfterFault { DesignAgain, NewStudent };

// A fault in the design cycle: writes the fault report, says below it what
// went wrong and what to change, and reads one key: ENTER designs again with
// the same data and properties, any other key asks for a student number.
// The key is kept in state.key.
// Nothing when the run ended while it waited for the key.
std::optional<AfterFault> show_fault(Console& console, ProgramState& state, const RunTimeFault& fault);

}  // namespace zelvaronic
