#include "report/run_record.hpp"

#include <cstring>

#include "model/single_pass.hpp"
#include "model/tube_catalogue.hpp"

namespace zelvaronic::report {

namespace {

constexpr int kDefaultTube = 5;

DesignTried choices_of(const ProgramState& state) {
    DesignTried d;
    d.student = state.student_number;
    d.design = state.design;
    d.flow = state.flow;
    d.tube_number = state.tube.menu_number;
    d.d_out = state.tube.d_out;
    d.d_in = state.tube.d_in;
    d.velocity = state.sizing.v_c;
    // A fault before the tube menu or the velocity prompt leaves what was
    // never asked at its start: the menu's and the prompt's defaults stand
    // for it, which the design's values up to the fault do not depend on.
    if (d.d_out == 0 || d.d_in == 0) {
        d.tube_number = kDefaultTube;
        d.d_out = kTubeCatalogue[kDefaultTube - 1].d_out;
        d.d_in = kTubeCatalogue[kDefaultTube - 1].d_in;
    }
    if (d.velocity == 0) d.velocity = kDefaultVelocity;
    return d;
}

bool same_layout(const PassChoice& a, const PassChoice& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

void RunRecord::note_student(float student) {
    if (student != 0 && (students_.empty() || students_.back() != student)) students_.push_back(student);
}

void RunRecord::screen_waited(const Screen& screen, const ProgramState& state) {
    if (screens_.empty() || screens_.back() != screen.cells()) screens_.push_back(screen.cells());
    note_student(state.student_number);

    // The pass screen of the last design sized: the layout shown is the
    // state's, whether the search's or a count typed since.
    if (designs_.empty() || !designs_.back().sizing || same_layout(state.passes, passes_before_)) return;
    take_passes(designs_.back(), state.passes);
}

void RunRecord::design_sized(const ProgramState& state) {
    DesignTried d = choices_of(state);
    d.sizing = state.sizing;
    designs_.push_back(d);
    passes_before_ = state.passes;
    note_student(state.student_number);
}

void RunRecord::design_failed(const ProgramState& state, const RunTimeFault& fault) {
    DesignTried d = choices_of(state);
    d.fault = fault;
    designs_.push_back(d);
    note_student(state.student_number);
}

}  // namespace zelvaronic::report
