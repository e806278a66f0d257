#include <gtest/gtest.h>

#include "numeric/number_syntax.hpp"
#include "model/state.hpp"
#include "model/water_table.hpp"

namespace zelvaronic {
namespace {

const PropertyTable& loaded_table() {
    static const ProgramState state = [] {
        ProgramState s;
        load_property_table(s);
        return s;
    }();
    return state.table;
}

TEST(PropertyTable, KeepsTheListedValuesAtTheirTemperatures) {
    const PropertyTable& table = loaded_table();
    EXPECT_EQ(table.rho[10], 997.7f);  // below the 20 degree value, as listed
    EXPECT_EQ(table.rho[20], 998.2f);
    EXPECT_EQ(table.mu[70], 0.440E-3f);
    EXPECT_EQ(table.Pr[200], 0.92f);
    EXPECT_EQ(table.cp[120], 1.0140f);
    EXPECT_EQ(table.k[180], 0.581f);
    EXPECT_EQ(table.mu[10], 1.307E-3f);
    EXPECT_EQ(table.Pr[100], 1.75f);
}

TEST(PropertyTable, ReadsATableNumberAsTheSameSingleAsATypedOne) {
    EXPECT_EQ(loaded_table().mu[50], scan_number("0.548E-3", 0).value);
    EXPECT_EQ(loaded_table().mu[50], 0.548E-3f);
}

// Only the fifteen grid temperatures are filled; a row stored at a wrong
// index, or read twice, shows up as a value where none belongs.
TEST(PropertyTable, FillsOnlyTheGridTemperatures) {
    const PropertyTable& table = loaded_table();
    std::array<bool, kTableSize> grid{};
    for (int T = 10; T <= 100; T += 10) grid[T] = true;
    for (int T = 120; T <= 200; T += 20) grid[T] = true;
    for (const auto* column : {&table.rho, &table.cp, &table.k, &table.mu, &table.Pr}) {
        for (int T = 0; T < kTableSize; ++T) {
            if (grid[T])
                EXPECT_GT((*column)[T], 0.0f) << "index " << T;
            else
                EXPECT_EQ((*column)[T], 0.0f) << "index " << T;
        }
    }
}

TEST(PropertyTable, LastRowLandsAtTwoHundred) {
    const PropertyTable& table = loaded_table();
    EXPECT_EQ(table.rho[200], 864.7f);
    EXPECT_EQ(table.cp[200], 1.0740f);
    EXPECT_EQ(table.k[200], 0.572f);
    EXPECT_EQ(table.mu[200], 0.136E-3f);
    EXPECT_EQ(table.rho[180], 886.9f);
}

}  // namespace
}  // namespace zelvaronic
