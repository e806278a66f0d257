#pragma once
// The answer key's side of the report: a design worked out by the key as the
// report writes it, the keys a student types for it, and the solution sheet,
// a report a design made by running the exercise itself on those keys.

#include <string>

#include "key/answer_key.hpp"
#include "language/language.hpp"
#include "report/design_tried.hpp"

namespace zelvaronic::key {

report::DesignTried design_tried(const DesignRow& row);

// What a student types for this design from the first student number to
// the farewell: the data screen corrected as the selection says, the
// choices, a pass count of the selection's own; code page 857, "\r" for ENTER.
std::string exercise_keys(const DesignRow& row, const Selection& selection);

// One HTML document: a report for each design of the selection.
std::string solution_sheet(const Selection& selection, Language language);

// The notes of a design in one line, for the warnings column.
std::string warnings_text(const DesignRow& row);

}  // namespace zelvaronic::key
