#pragma once
// Which program wrote a report: its version and the commit it was built from.

#include <string_view>

namespace zelvaronic::report {

std::string_view program_version();
std::string_view build_id();

}  // namespace zelvaronic::report
