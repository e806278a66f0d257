#pragma once
// Advisory engineering checks of a design: said in the report and in the
// answer key's warnings, never on the screens, and never changing a value.

#include <cstddef>
#include <string>
#include <vector>

#include "report/design_tried.hpp"
#include "report/report_texts.hpp"

namespace zelvaronic::report {

std::vector<std::string> design_notes(const DesignTried& design, Language language);

// The longest the notes of one design can be, joined by "; ".
std::size_t widest_notes(Language language);

}  // namespace zelvaronic::report
