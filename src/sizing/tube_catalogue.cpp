/*
 * Joins a catalogue row's label text and the inch mark into one owned string.
 */
#include "sizing/tube_catalogue.hpp"

namespace zelvaronic {

std::string tube_label_of(const TubeRow& row) { return std::string(row.label_text) + std::string(kInchMark); }

}  // namespace zelvaronic
