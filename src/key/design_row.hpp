#pragma once
// One design of the answer key worked out as the exercise works it out, with
// the same model code: the design case and its corrections, the property
// lookup, the LMTD, the single-pass sizing and the pass count. A fault stops
// it where the exercise would stop, and the row keeps what was stored before.

#include <optional>

#include "key/selection.hpp"
#include "model/sizing_steps.hpp"
#include "model/state.hpp"
#include "numeric/fault.hpp"

namespace zelvaronic::key {

// The stages in the order they run; a value is stored at a step of its
// stage, numbered as in model/sizing_steps.hpp: Defaults (kDesignCaseSteps;
// Tc_in and Tc_out come before them), Means (kMeanTemperatureSteps, then
// kPropertiesStep, the lookup), Film (one value), Lmtd (kLmtdSteps), Sizing
// (kSinglePassSteps), PassSearch (nothing of it is shown), PassLayout (the
// pass count shown, then kPassSteps: the search's answer whole, or a count
// typed on the pass screen laid out step by step).
enum class Stage { Defaults, Means, Film, Lmtd, Sizing, PassSearch, PassLayout };
inline constexpr int kPropertiesStep = static_cast<int>(kMeanTemperatureSteps.size()) + 1;

struct Progress {
    Stage stage;
    int step;  // steps of the stage done; kWholeStage once it has ended
    auto operator<=>(const Progress&) const = default;
};
inline constexpr int kWholeStage = 1000;

enum class Outcome { Sized, NoPassFits, Fault };

// Which design: one combination of the selection's lists.
struct DesignPoint {
    float student;
    float flow;
    TubeChoice tube;
    float velocity;
};

struct DesignRow {
    DesignPoint point;
    ProgramState state;  // as the exercise would hold it after this design
    float film = 0;
    Progress done{Stage::Defaults, 0};
    Outcome outcome = Outcome::Sized;
    std::optional<RunTimeFault> fault{};

    // Whether the value stored at this step was reached.
    bool has(Progress needed) const { return needed <= done; }
};

// A design worked out from a new state holding the loaded property table, as
// the first student number of a run: the lookup keeps nothing of another
// design.
DesignRow solve_design(const PropertyTable& table, const DesignPoint& point, const Selection& selection);

// The same in two parts: the stages that the student number and the flow
// arrangement settle alone (the design case, the properties, the LMTD), then
// the exchanger of the point's tube and velocity on them. A case worked out
// once serves every tube and velocity; one that faulted is their design.
DesignRow solve_case(const PropertyTable& table, const DesignPoint& point, const Selection& selection);
DesignRow solve_design(const DesignRow& worked_case, const DesignPoint& point, const Selection& selection);

}  // namespace zelvaronic::key
