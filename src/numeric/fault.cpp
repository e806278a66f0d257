// The run-time faults and the one-line report that ends a run with one.
#include <cstdio>

#include "numeric/fault.hpp"

namespace zelvaronic {

namespace {

constexpr std::string_view kModuleField = "ZELVA   ";  // the name in a field of 8
static_assert(kModuleField.size() == 8);

// Four upper-case hexadecimal digits with leading zeros.
std::string hex4(unsigned value) {
    char text[8];
    std::snprintf(text, sizeof text, "%04X", value & 0xFFFFu);
    return text;
}

}  // namespace

std::string_view fault_message(FaultKind kind) {
    switch (kind) {
        case FaultKind::IllegalFunctionCall: return "Illegal function call";
        case FaultKind::Overflow: return "Overflow";
        case FaultKind::DivisionByZero: return "Division by zero";
        case FaultKind::InputPastEnd: return "Input past end of file";
        case FaultKind::TypeMismatch: return "Type mismatch";
    }
    return {};
}

void raise_fault(FaultKind kind, FaultLocation where) { throw RunTimeFault{kind, where}; }

std::string fault_address(FaultLocation where) { return hex4(where.module) + ":" + hex4(where.step); }

std::string fault_report(const RunTimeFault& fault) {
    std::string report = "\r\n";
    report += fault_message(fault.kind);
    report += " in ";
    report += "module ";
    report += kModuleField;
    report += " at address ";
    report += fault_address(fault.where);
    report += "\r\n";
    return report;
}

}  // namespace zelvaronic
