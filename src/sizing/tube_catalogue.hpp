#pragma once
// The nine standard pipe sizes of the tube menu. The diameters are the exact
// singles the exercise was set with, given by their bit patterns so that no
// decimal conversion can shift them.

#include <array>
#include <bit>
#include <string>
#include <string_view>

#include "console/cp857.hpp"

namespace zelvaronic {

struct TubeRow {
    std::string_view menu_text;   // code page 857, without the inch mark
    std::string_view label_text;  // code page 857, without the inch mark
    float d_out;                  // m
    float d_in;                   // m
};

inline constexpr std::string_view kInchMark = "\"";

inline constexpr std::array<TubeRow, 9> kTubeCatalogue = {{
    {"1)      1/2"_cp, "1/2"_cp, std::bit_cast<float>(0x3CAEC8D5u), std::bit_cast<float>(0x3C816C7Cu)},
    {"2)      3/4"_cp, "3/4"_cp, std::bit_cast<float>(0x3CDA7B0Au), std::bit_cast<float>(0x3CAB748Du)},
    {"3)      1"_cp, "1"_cp, std::bit_cast<float>(0x3D0954A8u), std::bit_cast<float>(0x3CDA45C7u)},
    {"4)      1 ¼"_cp, "1 ¼"_cp, std::bit_cast<float>(0x3D2CB428u), std::bit_cast<float>(0x3D0F92AFu)},
    {"5)      1 ½"_cp, "1 ½"_cp, std::bit_cast<float>(0x3D45AC47u), std::bit_cast<float>(0x3D278078u)},
    {"6)      2"_cp, "2"_cp, std::bit_cast<float>(0x3D779C85u), std::bit_cast<float>(0x3D570C20u)},
    {"7)      2 ½"_cp, "2 ½"_cp, std::bit_cast<float>(0x3D95D0B8u), std::bit_cast<float>(0x3D806F77u)},
    {"8)      3"_cp, "3"_cp, std::bit_cast<float>(0x3DB61134u), std::bit_cast<float>(0x3D9F984Cu)},
    {"9)      4"_cp, "4"_cp, std::bit_cast<float>(0x3DEA161Eu), std::bit_cast<float>(0x3DD16DE6u)},
}};

// The label the result screen shows for a catalogue row: its text and the inch mark.
std::string tube_label_of(const TubeRow& row);

}  // namespace zelvaronic
