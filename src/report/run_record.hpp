#pragma once
// What a run leaves for its report, gathered as it goes: every screen it
// waited at (a screen the same as the one before is kept once), the student
// numbers in the order given and every design tried.

#include <vector>

#include "console/screen.hpp"
#include "model/state.hpp"
#include "numeric/fault.hpp"
#include "report/design_tried.hpp"

namespace zelvaronic::report {

class RunRecord {
public:
    void screen_waited(const Screen& screen, const ProgramState& state);
    void design_sized(const ProgramState& state);
    void design_failed(const ProgramState& state, const RunTimeFault& fault);

    const std::vector<CellGrid>& screens() const { return screens_; }
    const std::vector<float>& students() const { return students_; }
    const std::vector<DesignTried>& designs() const { return designs_; }

private:
    void note_student(float student);

    std::vector<CellGrid> screens_;
    std::vector<float> students_;
    std::vector<DesignTried> designs_;
    // The pass layout held when the last design was sized: the pass screen
    // has shown that design's own once the state's differs from it.
    PassChoice passes_before_{};
};

}  // namespace zelvaronic::report
