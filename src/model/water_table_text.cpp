/*
 * Parses the text rows into the property arrays in one pass, a single reader supplying the numbers
 * in sequence and each row's position giving its table index.
 */
#include "model/fault_sites.hpp"
#include "model/water_table.hpp"
#include "numeric/extended.hpp"
#include "numeric/number_syntax.hpp"

namespace zelvaronic {

PropertyTable read_property_table() {
    PropertyTable table;
    RowReader reader{kPropertyRows};
    for (int row = 1; row <= static_cast<int>(kPropertyRows.size()); ++row) {
        // The five reads share one reader, so their order must match the columns.
        const float rho = read_row_number(reader);
        const float cp = read_row_number(reader);
        const float k = read_row_number(reader);
        const float mu = read_row_number(reader);
        const float Pr = read_row_number(reader);

        // Rows 1 to 10 are 10 degrees apart, the last five 20 degrees.
        const float r = static_cast<float>(row);
        // Row 10 gives 10 × 10 = 100, row 11 gives 20 × 11 − 100 = 120.
        const float T = row <= 10
                            ? evaluate({fault_site::kWaterTable, 1}, [&] { return extended(10.0f) * r; })
                            : evaluate({fault_site::kWaterTable, 2}, [&] { return extended(20.0f) * r - 100.0f; });
        const auto at = static_cast<std::size_t>(to_index(T));
        table.rho[at] = rho;
        table.cp[at] = cp;
        table.k[at] = k;
        table.mu[at] = mu;
        table.Pr[at] = Pr;
    }
    return table;
}

}  // namespace zelvaronic
