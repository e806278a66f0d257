#pragma once
// The run-time faults: an operation that would leave an infinity or a
// not-a-number, or input that ran out, ends the computation with one of these.

#include <cstdint>
#include <string>
#include <string_view>

namespace zelvaronic {

enum class FaultKind { IllegalFunctionCall, Overflow, DivisionByZero, InputPastEnd, TypeMismatch };

std::string_view fault_message(FaultKind kind);

// Where a fault happened, as the report's address shows it: the module of the
// program, then the step within it. Each layer numbers its own modules (the
// number syntax 0x000n, the model 0x001n, the console 0x002n) and each module
// its own steps; {0, 0} is a fault not yet placed.
struct FaultLocation {
    std::uint16_t module = 0;
    std::uint16_t step = 0;
    bool operator==(const FaultLocation&) const = default;
};

// Thrown by a failing operation; the run turns it into the fault report.
struct RunTimeFault {
    FaultKind kind;
    FaultLocation where;
};

[[noreturn]] void raise_fault(FaultKind kind, FaultLocation where = {});

// The address as the report writes it: "0014:000D".
std::string fault_address(FaultLocation where);

// The report a fault writes to standard output, line breaks included:
// "\r\nOverflow in module ZELVA    at address 0014:000D\r\n".
std::string fault_report(const RunTimeFault& fault);

}  // namespace zelvaronic
