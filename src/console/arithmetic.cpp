// placeholder until the arithmetic model lands
#include "console/arithmetic.hpp"
namespace zelvaronic {
void raise_fault(FaultKind kind, FaultLocation where) { throw RunTimeFault{kind, where}; }
int fault_code(FaultKind) { return 0; }
std::string_view fault_message(FaultKind) { return "fault"; }
std::string fault_report(const RunTimeFault&) { return "\r\nfault\r\n"; }
}  // namespace zelvaronic
