/*
 * Loads the property table through a temporary program state, and gathers a selection's designs as
 * rows of text, one row for each design visited.
 */
#include "key/answer_key.hpp"

#include "key/columns.hpp"
#include "model/water_table.hpp"

namespace zelvaronic::key {

PropertyTable loaded_property_table() {
    ProgramState state;
    load_property_table(state);
    return state.table;
}

Rows answer_rows(const Selection& selection) {
    Rows rows;
    for_each_design(loaded_property_table(), selection, [&](const DesignRow& row) {
        add_row_texts(row, rows.emplace_back());
        return true;
    });
    return rows;
}

}  // namespace zelvaronic::key
