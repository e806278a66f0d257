#pragma once
// A picture of a sized design: the hot and the cold water's temperatures along
// the tube, for a handout or to check a report by eye.

#include <string>

#include "language/language.hpp"
#include "model/state.hpp"

namespace zelvaronic {

// A self-contained SVG document (UTF-8): both temperature lines from one end
// of the tube to the other, parallel or counter flow as flow.choice says, the
// four end temperatures, the LMTD and the single-pass length marked, axes in
// m and °C. Every value written is the number text the screens show for it.
// The design must have been sized to its end (sizing.L_single set). The
// labels are Turkish like the screens, or English for the English interface.
std::string temperature_plot_svg(const DesignCase& design, const FlowArrangement& flow, const SizingResult& sizing,
                                 Language language = Language::tr);

}  // namespace zelvaronic
