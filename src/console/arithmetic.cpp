// placeholder until the arithmetic model lands
#include "console/arithmetic.hpp"
namespace zelvaronic {
void raise_fault(FaultKind kind, FaultLocation where) { throw RunTimeFault{kind, where}; }
int fault_code(FaultKind) { return 0; }
std::string_view fault_message(FaultKind) { return "fault"; }
}  // namespace zelvaronic
