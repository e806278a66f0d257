#pragma once

#include "model/state.hpp"
#include "model/tube_catalogue.hpp"

namespace zelvaronic {

inline constexpr float kOwnTubeNumber = 0.0f;      // the menu's "other" row
inline constexpr float kDefaultMenuNumber = 5.0f;  // 1 1/2", for numbers off the menu
inline constexpr std::string_view kOwnTubeLabel = "User defined";

// A menu number as typed, and for the "other" row the two diameters typed.
struct TubeAnswer {
    float menu_number = 0;
    TubeDiameters own{};
};

// The menu number off the menu (below 0 or above 9) counts as the default.
float menu_number_of(float typed);

// Takes the tube of the menu number: a catalogue row, or the diameters of a
// tube of one's own. A fraction matches no row and keeps the previous tube.
// Returns false when a tube of one's own has a diameter of 0; the menu is then
// asked again, the refused diameters kept until another row replaces them.
bool take_tube(const TubeAnswer& answer, TubeSize& tube);

}  // namespace zelvaronic
