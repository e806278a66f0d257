#include "screens/velocity_prompt.hpp"

#include "console/cp857.hpp"
#include "model/single_pass.hpp"

namespace zelvaronic {

bool size_single_pass(Console& console, ProgramState& state) {
    SizingResult& r = state.sizing;
    console.screen.put_text("", Separator::EndOfLine);
    const std::optional<float> velocity =
        console.read_number("Bu borulardan geçecek soğuk suyun hızı ne olsun? (m/sn) :"_cp);
    if (!velocity) return false;
    r.v_c = *velocity == 0.0f ? kDefaultVelocity : *velocity;
    compute_design(state.design, state.cold, state.hot, state.flow, state.tube, r);
    return true;
}

}  // namespace zelvaronic
