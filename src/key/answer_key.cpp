#include "key/answer_key.hpp"

#include "key/columns.hpp"
#include "model/water_table.hpp"

namespace zelvaronic::key {

PropertyTable loaded_property_table() {
    ProgramState state;
    load_property_table(state);
    return state.table;
}

std::vector<DesignPoint> design_points(const Selection& s) {
    std::vector<DesignPoint> points;
    points.reserve(static_cast<std::size_t>(design_count(s)));
    for (float student : s.students)
        for (float flow : s.flows)
            for (const TubeChoice& tube : s.tubes)
                for (float velocity : s.velocities) points.push_back({student, flow, tube, velocity});
    return points;
}

Rows answer_rows(const Selection& selection) {
    Rows rows;
    for_each_design(selection, [&](const DesignRow& row) { rows.push_back(row_texts(row)); });
    return rows;
}

}  // namespace zelvaronic::key
