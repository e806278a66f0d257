#include "model/water_table.hpp"

#include <bit>
#include <cstdint>

namespace zelvaronic {
namespace {

// One filled grid point of the table as the build read it from the rows.
struct GridPoint {
    int T;
    std::uint32_t rho, cp, k, mu, Pr;
};

constexpr GridPoint kGridPoints[] = {
#include "water_table_grid.inc"
};

}  // namespace

void load_property_table(ProgramState& state) {
    PropertyTable& table = state.table;
    for (const GridPoint& point : kGridPoints) {
        const auto at = static_cast<std::size_t>(point.T);
        table.rho[at] = std::bit_cast<float>(point.rho);
        table.cp[at] = std::bit_cast<float>(point.cp);
        table.k[at] = std::bit_cast<float>(point.k);
        table.mu[at] = std::bit_cast<float>(point.mu);
        table.Pr[at] = std::bit_cast<float>(point.Pr);
    }
}

}  // namespace zelvaronic
