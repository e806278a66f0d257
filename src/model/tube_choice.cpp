/*
 * Turns a menu answer into the current tube: the number is first brought onto the menu, then
 * selects either the typed diameters or a catalogue row.
 */
#include "model/tube_choice.hpp"

namespace zelvaronic {

float menu_number_of(float typed) { return (typed < 0.0f || typed > 9.0f) ? kDefaultMenuNumber : typed; }

bool take_tube(const TubeAnswer& answer, TubeSize& tube) {
    tube.menu_number = menu_number_of(answer.menu_number);
    if (tube.menu_number == kOwnTubeNumber) {
        tube.tube_label = kOwnTubeLabel;
        tube.d_out = answer.own.d_out;
        tube.d_in = answer.own.d_in;
        return tube.d_out != 0.0f && tube.d_in != 0.0f;
    }
    for (std::size_t row = 0; row < kTubeCatalogue.size(); ++row) {
        // Row 2 answers to 3 exactly; 2.5 matches nothing, so only menu_number changes.
        if (tube.menu_number != static_cast<float>(row + 1)) continue;
        tube.tube_label = std::string(kTubeNames[row]) + std::string(kInchMark);
        tube.d_out = kTubeCatalogue[row].d_out;
        tube.d_in = kTubeCatalogue[row].d_in;
    }
    return true;
}

}  // namespace zelvaronic
