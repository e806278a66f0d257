// Run by the build: reads the water table's text rows as the program would
// at start-up and writes the filled grid points as C++ initialisers, the bits
// of each single exactly, for water_table.cpp to compile in.
//   make_water_table OUTPUT_FILE
#include <bit>
#include <cstdint>
#include <cstdio>
#include <fstream>

#include "model/water_table.hpp"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_water_table OUTPUT_FILE\n");
        return 2;
    }
    using namespace zelvaronic;
    const PropertyTable table = read_property_table();
    std::ofstream out(argv[1]);
    out << "// Made by make_water_table from the rows of water_table.hpp: do not edit.\n";
    out << "// {temperature, rho, cp, k, mu, Pr}, each single as its bits.\n";
    char line[128];
    for (int T = 0; T < kTableSize; ++T) {
        const auto bits = [&](const std::array<float, kTableSize>& column) {
            return static_cast<unsigned long>(std::bit_cast<std::uint32_t>(column[static_cast<std::size_t>(T)]));
        };
        if (bits(table.rho) == 0 && bits(table.cp) == 0 && bits(table.k) == 0 && bits(table.mu) == 0 &&
            bits(table.Pr) == 0)
            continue;
        std::snprintf(line, sizeof line, "{%d, 0x%08lXu, 0x%08lXu, 0x%08lXu, 0x%08lXu, 0x%08lXu},\n", T,
                      bits(table.rho), bits(table.cp), bits(table.k), bits(table.mu), bits(table.Pr));
        out << line;
    }
    out.close();
    return out ? 0 : 1;
}
