#pragma once
// The nine standard pipe sizes of the tube menu. The diameters are the exact
// singles the exercise was set with, given by their bit patterns so that no
// decimal conversion can shift them.

#include <array>
#include <bit>
#include <string_view>

namespace zelvaronic {

struct TubeDiameters {
    float d_out;  // m
    float d_in;   // m
};

// Menu numbers 1 to 9: 1/2", 3/4", 1", 1 1/4", 1 1/2", 2", 2 1/2", 3", 4".
inline constexpr std::array<TubeDiameters, 9> kTubeCatalogue = {{
    {std::bit_cast<float>(0x3CAEC8D5u), std::bit_cast<float>(0x3C816C7Cu)},
    {std::bit_cast<float>(0x3CDA7B0Au), std::bit_cast<float>(0x3CAB748Du)},
    {std::bit_cast<float>(0x3D0954A8u), std::bit_cast<float>(0x3CDA45C7u)},
    {std::bit_cast<float>(0x3D2CB428u), std::bit_cast<float>(0x3D0F92AFu)},
    {std::bit_cast<float>(0x3D45AC47u), std::bit_cast<float>(0x3D278078u)},
    {std::bit_cast<float>(0x3D779C85u), std::bit_cast<float>(0x3D570C20u)},
    {std::bit_cast<float>(0x3D95D0B8u), std::bit_cast<float>(0x3D806F77u)},
    {std::bit_cast<float>(0x3DB61134u), std::bit_cast<float>(0x3D9F984Cu)},
    {std::bit_cast<float>(0x3DEA161Eu), std::bit_cast<float>(0x3DD16DE6u)},
}};

// The sizes as the menu and the result screen name them, without the inch
// mark; code page 857 bytes (0xAC is ¼, 0xAB is ½).
inline constexpr std::array<std::string_view, kTubeCatalogue.size()> kTubeNames = {
    "1/2", "3/4", "1", "1 \xAC", "1 \xAB", "2", "2 \xAB", "3", "4",
};
inline constexpr std::string_view kInchMark = "\"";

}  // namespace zelvaronic
