#include "key/design_row.hpp"

#include <algorithm>

#include "model/design_case.hpp"
#include "model/lmtd.hpp"
#include "model/passes.hpp"
#include "model/single_pass.hpp"
#include "model/water_properties.hpp"

namespace zelvaronic::key {

namespace {

// The steps of a stage done before the fault, at most last_step.
int steps_before(const RunTimeFault& fault, std::size_t last_step) {
    return std::clamp(static_cast<int>(fault.where.step) - 1, 0, static_cast<int>(last_step));
}

// What the student number and the flow arrangement settle alone: the same
// for every tube and velocity.
void work_out_case(DesignRow& row, const Selection& selection) {
    ProgramState& s = row.state;
    const DesignPoint& point = row.point;

    row.done = {Stage::Defaults, 0};
    s.student_number = point.student;
    set_defaults(s.design, point.student);
    for (const Correction& c : selection.corrections) s.design.*c.value = c.to;

    row.done = {Stage::Means, 0};
    lookup_mean_properties(s);
    row.done = {Stage::Film, 0};
    row.film = film_temperature(s);

    row.done = {Stage::Lmtd, 0};
    s.flow.choice = point.flow;
    form_lmtd(s.design, s.flow);
}

// The exchanger for the tube and the velocity, on a worked-out case. It
// writes the tube, the sizing and the passes of the state, and the row's
// progress and searched count (CaseDesigns sets them back for each design).
void work_out_exchanger(DesignRow& row, const Selection& selection) {
    ProgramState& s = row.state;
    const DesignPoint& point = row.point;

    row.done = {Stage::Sizing, 0};
    s.tube.menu_number = static_cast<float>(point.tube.number);
    s.tube.d_out = point.tube.d_out;
    s.tube.d_in = point.tube.d_in;
    s.sizing.v_c = point.velocity;
    compute_design(s.design, s.cold, s.hot, s.flow, s.tube, s.sizing);

    // A count of one's own is typed on the pass screen, which the search
    // must have reached.
    row.done = {Stage::PassSearch, 0};
    if (!search_passes(s.sizing, s.tube.d_out, s.passes)) {
        row.done = {Stage::Sizing, kWholeStage};
        row.outcome = Outcome::NoPassFits;
        return;
    }
    row.searched_passes = s.passes.n_pass;
    if (selection.passes) {
        row.done = {Stage::PassLayout, 0};
        s.passes.n_pass = *selection.passes;
        lay_out_passes(s.sizing, s.tube.d_out, s.passes);
    }
    row.done = {Stage::PassLayout, kWholeStage};
}

// What a fault in the running stage leaves stored.
Progress progress_at(Progress running, const RunTimeFault& fault) {
    switch (running.stage) {
        case Stage::Defaults: return {Stage::Defaults, steps_before(fault, kDesignCaseSteps.size())};
        case Stage::Means: return {Stage::Means, steps_before(fault, kMeanTemperatureSteps.size())};
        case Stage::Lmtd: return {Stage::Lmtd, steps_before(fault, kLmtdSteps.size())};
        case Stage::Sizing: return {Stage::Sizing, steps_before(fault, kSinglePassSteps.size())};
        case Stage::PassLayout: return {Stage::PassLayout, steps_before(fault, kPassSteps.size())};
        case Stage::Film:
        case Stage::PassSearch: return running;  // nothing of the stage is shown
    }
    return running;
}

// Runs one part of the work on the row; a fault stops it where the exercise
// would stop.
template <class Work>
void run(DesignRow& row, const Selection& selection, Work&& work) {
    try {
        work(row, selection);
    } catch (const RunTimeFault& fault) {
        row.done = progress_at(row.done, fault);
        row.outcome = Outcome::Fault;
        row.fault = fault;
    }
}

}  // namespace

DesignRow solve_design(const PropertyTable& table, const DesignPoint& point, const Selection& selection) {
    DesignRow row{point, ProgramState{}};
    row.state.table = table;
    run(row, selection, work_out_case);
    if (!row.fault) run(row, selection, work_out_exchanger);
    return row;
}

CaseDesigns::CaseDesigns(const PropertyTable& table, const DesignPoint& point, const Selection& selection)
    : row_{point, ProgramState{}}, selection_(selection) {
    row_.state.table = table;
    run(row_, selection_, work_out_case);
    case_done_ = row_.done;
    case_outcome_ = row_.outcome;
    case_fault_ = row_.fault;
}

const DesignRow& CaseDesigns::design(const DesignPoint& point) {
    // What the exchanger's stages write goes back to where the case left
    // it, as in a new state; the rest is the case's.
    row_.point = point;
    row_.done = case_done_;
    row_.outcome = case_outcome_;
    row_.fault = case_fault_;
    row_.searched_passes = 0;
    row_.state.tube = TubeSize{};
    row_.state.sizing = SizingResult{};
    row_.state.passes = PassChoice{};
    if (!row_.fault) run(row_, selection_, work_out_exchanger);
    return row_;
}

}  // namespace zelvaronic::key
