#pragma once
// One design of a run as the report writes it: the choices that reproduce it
// and how far it got. The exercise fills it from its state, the answer key
// from its own working; both write it with the same functions, so that the
// key can check a report cell by cell.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "model/state.hpp"
#include "numeric/fault.hpp"

namespace zelvaronic::report {

struct DesignTried {
    float student = 0;
    DesignCase design;  // as entered, corrections included
    FlowArrangement flow;
    float tube_number = 0;  // the menu number typed, 0 for a tube of one's own
    float d_out = 0;
    float d_in = 0;
    float velocity = 0;                  // as used, the default put in for 0
    std::optional<SizingResult> sizing;  // once sized to its end
    std::optional<PassChoice> passes;    // once the pass screen showed it
    bool passes_typed = false;           // a count of the student's own, not the search's
    std::optional<RunTimeFault> fault;   // the fault that ended it
};

// The values of the data screen a student may retype, in its order, by the
// answer key's names.
struct DataValue {
    std::string_view name;
    float DesignCase::*value;
};
inline constexpr std::array<DataValue, 5> kDataValues = {{
    {"Tc_in", &DesignCase::Tc_in},
    {"Tc_out", &DesignCase::Tc_out},
    {"Th_in", &DesignCase::Th_in},
    {"Th_out", &DesignCase::Th_out},
    {"Mc", &DesignCase::Mc},
}};

// Takes the pass layout the pass screen showed for the sized design, and
// whether its count is the student's own rather than the search's. False,
// taking nothing, when the search finds no count (no pass screen then).
bool take_passes(DesignTried& design, const PassChoice& shown);

// The table of designs: its column names (the answer key's names) and the
// cells of one design, each one word: a number as the screens show it
// without the sign blank, kNotReached for a value not reached: a dash, but
// not the hyphen, which the text of a PDF joins to the next line when it
// ends one.
inline constexpr std::string_view kNotReached = "—";
inline constexpr std::array<std::string_view, 11> kTableColumns = {
    "student", "flow", "tube", "v_c", "N_tubes", "D_shell", "K", "A", "L_single", "n_pass", "LD",
};
std::array<std::string, kTableColumns.size()> table_cells(const DesignTried& design);

// The answer key's command line that works out the same design.
std::string reproduce_line(const DesignTried& design);

// A number as a choice is written on that line: the screens' text when it
// reads back as the same single, else enough digits that it does.
std::string choice_text(float value);

}  // namespace zelvaronic::report
