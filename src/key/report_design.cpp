#include "key/report_design.hpp"

#include <vector>

#include "app/report_run.hpp"
#include "model/lmtd.hpp"
#include "model/single_pass.hpp"
#include "report/notes.hpp"
#include "report/report_html.hpp"

namespace zelvaronic::key {

namespace {

constexpr std::string_view kEnter = "\r";
constexpr std::string_view kOtherKey = " ";  // any key but ENTER: go on

std::string typed(float value) { return report::choice_text(value) + std::string(kEnter); }

}  // namespace

report::DesignTried design_tried(const DesignRow& row) {
    report::DesignTried d;
    d.student = row.point.student;
    d.design = row.state.design;
    d.flow = row.state.flow;
    d.flow.choice = row.point.flow;
    d.tube_number = static_cast<float>(row.point.tube.number);
    d.d_out = row.point.tube.d_out;
    d.d_in = row.point.tube.d_in;
    d.velocity = row.point.velocity == 0.0f ? kDefaultVelocity : row.point.velocity;
    if (row.outcome == Outcome::Fault) {
        d.fault = row.fault;
        return d;
    }
    d.sizing = row.state.sizing;
    // The row holds the search's own count: no second search to tell a typed
    // count from it.
    if (row.has({Stage::PassLayout, kWholeStage})) {
        d.passes = row.state.passes;
        d.passes_typed = row.state.passes.n_pass != row.searched_passes;
    }
    return d;
}

std::string exercise_keys(const DesignRow& row, const Selection& selection) {
    const DesignPoint& p = row.point;
    std::string keys = typed(p.student);
    if (selection.corrections.empty()) {
        keys += kOtherKey;
    } else {
        keys += kEnter;
        for (const report::DataValue& data : report::kDataValues) {
            std::string value;  // an empty line keeps the value
            for (const Correction& c : selection.corrections)
                if (c.value == data.value) value = report::choice_text(c.to);
            keys += value + std::string(kEnter);
        }
    }
    keys += kOtherKey;  // the property screen
    // A fault before the flow menu ends the run; the keys after it are not read.
    keys += typed(p.flow == kCounterFlow ? kCounterFlow : kParallelFlow);
    const bool lmtd_fault = row.outcome == Outcome::Fault && row.done.stage == Stage::Lmtd;
    if (!lmtd_fault) {
        if (p.tube.number == 0)
            keys += typed(0) + typed(p.tube.d_out) + typed(p.tube.d_in);
        else
            keys += typed(static_cast<float>(p.tube.number));
        keys += typed(p.velocity);
        if (row.outcome != Outcome::Fault) {
            keys += kOtherKey;  // the result screen: on to the passes
            if (selection.passes && row.outcome == Outcome::Sized)
                keys += std::string(kEnter) + typed(*selection.passes);
        }
    }
    // The pass screen, or the fault screen: on to a new student number.
    keys += kOtherKey;
    keys += typed(0);
    return keys;
}

std::string solution_sheet(const Selection& selection, Language language) {
    const PropertyTable table = loaded_property_table();
    std::vector<std::string> bodies;
    for_each_design(table, selection, [&](const DesignRow& row) {
        bodies.push_back(scripted_report(exercise_keys(row, selection), language));
        return true;
    });
    return report::report_document(bodies, language);
}

std::string warnings_text(const DesignRow& row) {
    std::string text;
    for (const std::string& note : report::design_notes(design_tried(row), Language::en))
        text += (text.empty() ? "" : "; ") + note;
    return text;
}

}  // namespace zelvaronic::key
