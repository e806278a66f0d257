/*
 * Derives the advisory notes of one design from how far it got. A fault gives a single note and
 * ends the list, a design without sizing gives none, and a sized one is tested for its Reynolds
 * numbers, tube count and pass layout. widest_notes bounds their joined length, so a note added to
 * design_notes must be added there too.
 */
#include "report/notes.hpp"

#include <algorithm>

#include "model/passes.hpp"

namespace zelvaronic::report {

namespace {

// Below it the film-coefficient correlation is outside the turbulent range it was fitted to.
constexpr float kLowestTurbulentReynolds = 10000.0f;

// Needs a sized design, as it reads sizing unchecked. A fault in the search counts as no pass
// count found.
bool pass_search_fails(const DesignTried& design) {
    PassChoice passes;
    try {
        return !search_passes(*design.sizing, design.d_out, passes);
    } catch (const RunTimeFault&) {
        return true;
    }
}

}  // namespace

std::vector<std::string> design_notes(const DesignTried& design, Language language) {
    const ReportTexts& say = report_texts(language);
    std::vector<std::string> notes;
    if (design.fault) {
        notes.push_back(std::string(say.ended_in_fault) + " " + std::string(fault_message(design.fault->kind)));
        return notes;
    }
    if (!design.sizing) return notes;
    const SizingResult& s = *design.sizing;
    if (s.Re_c < kLowestTurbulentReynolds) notes.emplace_back(say.cold_reynolds_low);
    if (s.Re_h < kLowestTurbulentReynolds) notes.emplace_back(say.hot_reynolds_low);
    if (s.N_tubes == 1.0f) notes.emplace_back(say.one_tube);
    if (design.passes && design.passes_typed && !ratio_fits(*design.passes)) notes.emplace_back(say.ratio_outside);
    if (!design.passes) notes.emplace_back(pass_search_fails(design) ? say.no_pass_fits : say.pass_screen_not_reached);
    return notes;
}

}  // namespace zelvaronic::report

namespace zelvaronic::report {

std::size_t widest_notes(Language language) {
    const ReportTexts& say = report_texts(language);
    constexpr std::size_t kSeparator = 2;
    constexpr std::size_t kLongestFaultMessage = 40;
    // An upper bound: ratio_outside needs a pass layout and the last pair needs its absence, so
    // one design never has all five. Sizes are bytes, not letters.
    const std::size_t sized = say.cold_reynolds_low.size() + say.hot_reynolds_low.size() + say.one_tube.size() +
                              say.ratio_outside.size() +
                              std::max(say.no_pass_fits.size(), say.pass_screen_not_reached.size()) + 4 * kSeparator;
    return std::max(sized, say.ended_in_fault.size() + 1 + kLongestFaultMessage);
}

}  // namespace zelvaronic::report
