#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <span>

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

// Row r of the table (from 1) holds the water at 10 r degrees up to 100, then
// at 20 r - 100 degrees: each row's five numbers land at its temperature.
TEST(PropertyTable, EachRowLandsAtItsTemperature) {
    const PropertyTable& table = loaded_table();
    for (std::size_t row = 1; row <= kPropertyRows.size(); ++row) {
        const std::size_t T = row <= 10 ? 10 * row : 20 * row - 100;
        RowReader reader{std::span(kPropertyRows).subspan(row - 1, 1)};
        EXPECT_EQ(table.rho[T], read_row_number(reader)) << "row " << row;
        EXPECT_EQ(table.cp[T], read_row_number(reader)) << "row " << row;
        EXPECT_EQ(table.k[T], read_row_number(reader)) << "row " << row;
        EXPECT_EQ(table.mu[T], read_row_number(reader)) << "row " << row;
        EXPECT_EQ(table.Pr[T], read_row_number(reader)) << "row " << row;
    }
}

// The program starts with the values the build read from the rows; they must
// be, bit for bit, what reading the rows now gives.
TEST(PropertyTable, StartsWithTheRowsAsTheyReadNow) {
    const PropertyTable& built = loaded_table();
    const PropertyTable read = read_property_table();
    const std::array columns = {std::pair{&built.rho, &read.rho}, std::pair{&built.cp, &read.cp},
                                std::pair{&built.k, &read.k}, std::pair{&built.mu, &read.mu},
                                std::pair{&built.Pr, &read.Pr}};
    for (std::size_t c = 0; c < columns.size(); ++c) {
        for (std::size_t T = 0; T < kTableSize; ++T) {
            EXPECT_EQ(std::bit_cast<std::uint32_t>((*columns[c].first)[T]),
                      std::bit_cast<std::uint32_t>((*columns[c].second)[T]))
                << "column " << c << ", index " << T;
        }
    }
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

}  // namespace
}  // namespace zelvaronic
