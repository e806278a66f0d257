#pragma once
// The whole answer key for a selection: every design, in the order students,
// flow arrangements, tubes, velocities.

#include <vector>

#include "key/design_row.hpp"
#include "key/output.hpp"
#include "key/selection.hpp"

namespace zelvaronic::key {

// The property table as the exercise loads it at start-up.
PropertyTable loaded_property_table();

std::vector<DesignPoint> design_points(const Selection& selection);

// Calls `take` with each design of the selection, worked out.
template <class Take>
void for_each_design(const Selection& selection, Take&& take) {
    const PropertyTable table = loaded_property_table();
    for (const DesignPoint& point : design_points(selection)) take(solve_design(table, point, selection));
}

// The texts of every design's columns.
Rows answer_rows(const Selection& selection);

}  // namespace zelvaronic::key
