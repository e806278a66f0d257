#pragma once
// The whole answer key for a selection: every design, in the order students,
// flow arrangements, tubes, velocities, each worked out as it is reached.

#include <optional>
#include <string>
#include <vector>

#include "key/design_row.hpp"
#include "key/selection.hpp"

namespace zelvaronic::key {

// The property table as the exercise loads it at start-up.
PropertyTable loaded_property_table();

// Calls `visit` with each design point of the selection, in order, while it
// returns true.
template <class Visit>
void for_each_point(const Selection& s, Visit&& visit) {
    for (float student : s.students)
        for (float flow : s.flows)
            for (const TubeChoice& tube : s.tubes)
                for (float velocity : s.velocities)
                    if (!visit(DesignPoint{student, flow, tube, velocity})) return;
}

// Calls `take` with each design of the selection, worked out, while it
// returns true. The tubes and velocities of one student number and flow
// arrangement share the work of their case.
template <class Take>
void for_each_design(const PropertyTable& table, const Selection& selection, Take&& take) {
    std::optional<CaseDesigns> designs;
    std::optional<DesignPoint> case_point;
    for_each_point(selection, [&](const DesignPoint& point) {
        if (!case_point || !same_case(*case_point, point)) {
            designs.emplace(table, point, selection);
            case_point = point;
        }
        return take(designs->design(point));
    });
}

// The texts of every design's columns, held together: for a few designs.
using Rows = std::vector<std::vector<std::string>>;
Rows answer_rows(const Selection& selection);

}  // namespace zelvaronic::key
