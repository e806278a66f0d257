#pragma once
// One design of the answer key worked out as the exercise works it out, with
// the same model code: the design case and its corrections, the property
// lookup, the LMTD, the single-pass sizing and the pass count. A fault stops
// it where the exercise would stop, and the row keeps what was stored before.

#include <bit>
#include <cstdint>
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

// Whether two points have the same student number and flow arrangement.
inline bool same_case(const DesignPoint& a, const DesignPoint& b) {
    return std::bit_cast<std::uint32_t>(a.student) == std::bit_cast<std::uint32_t>(b.student) &&
           std::bit_cast<std::uint32_t>(a.flow) == std::bit_cast<std::uint32_t>(b.flow);
}

struct DesignRow {
    DesignPoint point;
    ProgramState state;  // as the exercise would hold it after this design
    float film = 0;
    Progress done{Stage::Defaults, 0};
    Outcome outcome = Outcome::Sized;
    std::optional<RunTimeFault> fault{};
    float searched_passes = 0;  // the search's count, once it found one, before a count typed for it

    // Whether the value stored at this step was reached.
    bool has(Progress needed) const { return needed <= done; }
};

// A design worked out from a new state holding the loaded property table, as
// the first student number of a run: the lookup keeps nothing of another
// design.
DesignRow solve_design(const PropertyTable& table, const DesignPoint& point, const Selection& selection);

// The same for many designs of one student number and flow arrangement: the
// stages these settle alone (the design case, the properties, the LMTD) are
// worked out once, then the exchanger of each tube and velocity on them. A
// case that faulted is the design of every tube and velocity.
class CaseDesigns {
public:
    CaseDesigns(const PropertyTable& table, const DesignPoint& point, const Selection& selection);

    // The design of `point`, of this case; the row holds until the next call.
    const DesignRow& design(const DesignPoint& point);

private:
    DesignRow row_;
    const Selection& selection_;
    Progress case_done_{Stage::Defaults, 0};
    Outcome case_outcome_ = Outcome::Sized;
    std::optional<RunTimeFault> case_fault_;
};

}  // namespace zelvaronic::key
