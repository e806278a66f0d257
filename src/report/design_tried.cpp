/*
 * Writes one tried design as text: the cells of its table row and the command line that works it
 * out again. Both take their numbers from the same short form, but choice_text adds digits where
 * that form would not give back the same single. take_passes fills in the pass layout, and needs
 * the sizing to be there first; until it succeeds the pass cells hold kNotReached and the line has
 * no pass count.
 */
#include "report/design_tried.hpp"

#include <bit>
#include <cstdio>

#include "model/design_case.hpp"
#include "model/lmtd.hpp"
#include "model/passes.hpp"
#include "numeric/number_syntax.hpp"
#include "numeric/number_text.hpp"

namespace zelvaronic::report {

namespace {

std::string shown(float value) {
    std::string text = number_text(value);
    if (!text.empty() && text.front() == ' ') text.erase(0, 1);
    return text;
}

// The whole text must be consumed and the bits must match, so 0 and -0 count as different. Text
// that faults the scanner does not read back.
bool reads_back_as(const std::string& text, float value) {
    try {
        const ScanResult scanned = scan_number(text, 0);
        return scanned.stop == text.size() &&
               std::bit_cast<std::uint32_t>(scanned.value) == std::bit_cast<std::uint32_t>(value);
    } catch (const RunTimeFault&) {
        return false;
    }
}

// The range test comes first so that the cast to int is defined. 5 passes; 2.5 is cut to 2 and
// fails, as does 0.
bool catalogue_tube(const DesignTried& d) {
    return d.tube_number >= 1 && d.tube_number <= 9 &&
           d.tube_number == static_cast<float>(static_cast<int>(d.tube_number));
}

std::string tube_cell(const DesignTried& d) {
    return catalogue_tube(d) ? std::to_string(static_cast<int>(d.tube_number)) : std::string("user");
}

}  // namespace

std::string choice_text(float value) {
    std::string text = shown(value);
    if (reads_back_as(text, value)) return text;
    char digits[32];
    // Nine significant digits are enough to restore any single exactly.
    std::snprintf(digits, sizeof digits, "%.9G", static_cast<double>(value));
    return digits;
}

bool take_passes(DesignTried& design, const PassChoice& shown) {
    PassChoice searched;
    try {
        // The search is run again on the sized result to have a count to compare with; the design
        // is untouched until it succeeds.
        if (!design.sizing || !search_passes(*design.sizing, design.d_out, searched)) return false;
    } catch (const RunTimeFault&) {
        return false;
    }
    design.passes = shown;
    // Only the counts are compared: typing the very count the search found leaves this false.
    design.passes_typed = shown.n_pass != searched.n_pass;
    return true;
}

std::array<std::string, kTableColumns.size()> table_cells(const DesignTried& d) {
    const auto value = [](const auto& part, float member) { return part ? shown(member) : std::string(kNotReached); };
    // Empty results make the member reads below valid; the lambda still writes kNotReached for
    // them. The cells must stay in the order of kTableColumns.
    const SizingResult s = d.sizing.value_or(SizingResult{});
    const PassChoice p = d.passes.value_or(PassChoice{});
    return {
        shown(d.student),
        d.flow.choice == kCounterFlow ? "counter" : "parallel",
        tube_cell(d),
        shown(d.velocity),
        value(d.sizing, s.N_tubes),
        value(d.sizing, s.D_shell),
        value(d.sizing, s.K),
        value(d.sizing, s.A),
        value(d.sizing, s.L_single),
        value(d.passes, p.n_pass),
        value(d.passes, p.LD),
    };
}

std::string reproduce_line(const DesignTried& d) {
    std::string line = "zelvaronic-key --students " + choice_text(d.student);
    line += d.flow.choice == kCounterFlow ? " --flow counter" : " --flow parallel";
    if (catalogue_tube(d))
        line += " --tube " + tube_cell(d);
    else
        line += " --tube-outer " + choice_text(d.d_out) + " --tube-inner " + choice_text(d.d_in);
    line += " --velocity " + choice_text(d.velocity);
    DesignCase defaults;
    try {
        set_defaults(defaults, d.student);
    } catch (const RunTimeFault&) {
        // No design is tried with a case that cannot be formed.
    }
    // Only values whose bits differ from this student's defaults are written.
    for (const DataValue& c : kDataValues)
        if (std::bit_cast<std::uint32_t>(d.design.*c.value) != std::bit_cast<std::uint32_t>(defaults.*c.value))
            line += " --set " + std::string(c.name) + "=" + choice_text(d.design.*c.value);
    if (d.passes && d.passes_typed) line += " --passes " + choice_text(d.passes->n_pass);
    return line;
}

}  // namespace zelvaronic::report
