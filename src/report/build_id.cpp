/*
 * The version and build strings are macros fixed at compile time.
 */
#include "report/build_id.hpp"

namespace zelvaronic::report {

std::string_view program_version() { return ZELVARONIC_VERSION; }
std::string_view build_id() { return ZELVARONIC_BUILD_ID; }

}  // namespace zelvaronic::report
