#pragma once
// The report's short code: a checksum of the designs table and the reproduce
// lines, so that an edited value or a typo shows. Anyone with the program can
// make a genuine one by running it again; it is no signature.

#include <string>
#include <vector>

#include "report/design_tried.hpp"

namespace zelvaronic::report {

// "ZV-" and three groups of four letters or digits.
std::string verification_code(const std::vector<DesignTried>& designs);

}  // namespace zelvaronic::report
