// The key's designs worked out case by case, against each design worked out
// on its own from a new state, as the exercise's first student number.
#include "key/answer_key.hpp"

#include <gtest/gtest.h>

#include "key/columns.hpp"

namespace zelvaronic::key {
namespace {

// One selection in the textual form the parsers take. A null passes leaves the selection's pass
// count unset, and an empty corrections list adds none.
struct GridCase {
    const char* name;
    const char* students;
    const char* velocities;
    std::vector<const char*> corrections;
    const char* passes;
};

// Each grid is solved twice: as one run through for_each_design, and point by point through
// solve_design. Comparing the finished row texts shows whether anything carried over from one
// design to the next changes a result.
TEST(AnswerKey, DesignsOfOneCaseMatchDesignsOnTheirOwn) {
    const GridCase grids[] = {
        {"the default grid at four velocities", "1-99", "0.5,1,1.5,2", {}, nullptr},
        {"negative and huge velocities", "20-60", "-1,0,1000", {}, nullptr},
        {"corrected data and a typed pass count", "30-50", "0.5", {"Th_in=90", "Mc=30000"}, "3"},
        {"a pass count that overflows", "40-45", "0.5", {}, "1E-30"},
    };
    const PropertyTable table = loaded_property_table();
    for (const GridCase& grid : grids) {
        SCOPED_TRACE(grid.name);
        Selection s;
        s.students = parse_students(grid.students);
        s.flows = parse_flows("both");
        s.tubes = parse_tubes("all");
        s.velocities = parse_velocities(grid.velocities);
        for (const char* c : grid.corrections) s.corrections.push_back(parse_correction(c));
        if (grid.passes) s.passes = parse_passes(grid.passes);

        // The points are gathered first, in visiting order, so that the row at position n can be
        // matched with point n.
        std::vector<DesignPoint> points;
        for_each_point(s, [&](const DesignPoint& point) {
            points.push_back(point);
            return true;
        });
        // Advances once per row, so a failure message counts designs from 1. A row beyond the last
        // point makes points.at throw.
        std::size_t at = 0;
        std::vector<std::string> together, alone;
        for_each_design(table, s, [&](const DesignRow& row) {
            together.clear();
            alone.clear();
            add_row_texts(row, together);
            add_row_texts(solve_design(table, points.at(at++), s), alone);
            EXPECT_EQ(together, alone) << "design " << at;
            return !::testing::Test::HasFailure();
        });
        // Catches a run that yields fewer rows than points, which the comparisons inside the
        // callback would not notice.
        EXPECT_EQ(at, points.size());
    }
}

}  // namespace
}  // namespace zelvaronic::key
