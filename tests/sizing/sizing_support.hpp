#pragma once
// Shared pieces of the sizing tests: the expected values of the reference
// computation, a design case prepared as the first stages leave it, and a
// terminal that keeps every frame the program showed.

#include <bit>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/cp857.hpp"
#include "console/screen.hpp"
#include "flow/program_state.hpp"
#include "sizing/session_expected.inc"
#include "support/memory_terminal.hpp"

namespace zelvaronic::testing {

using Expected = std::span<const ExpectedValue>;

inline const ExpectedValue& expected(Expected values, std::string_view name) {
    for (const ExpectedValue& value : values)
        if (name == value.name) return value;
    throw std::logic_error("no expected value " + std::string(name));
}
inline float value_of(Expected values, std::string_view name) { return std::bit_cast<float>(expected(values, name).bits); }
// The item put_number writes: the number text and its trailing blank.
inline std::string item_of(Expected values, std::string_view name) { return std::string(expected(values, name).text) + " "; }

// Student number 45 after the data screen and the property lookup.
inline ProgramState student_45_state() {
    ProgramState state;
    state.student_number = 45;
    state.design = DesignCase{20, 45, 67.5f, 47.5f, 22500, 40};
    state.Tc_avg = 32.5f;
    state.Th_avg = 57.5f;
    const Expected v = kCounterFlowTube5;
    state.cold = WaterProps{value_of(v, "cold_rho"), value_of(v, "cold_cp"), value_of(v, "cold_k"), value_of(v, "cold_mu"),
                            value_of(v, "cold_Pr")};
    state.hot = WaterProps{value_of(v, "hot_rho"), value_of(v, "hot_cp"), value_of(v, "hot_k"), value_of(v, "hot_mu"),
                           value_of(v, "hot_Pr")};
    return state;
}

// Fills the flow, tube and sizing results of a whole design from the reference.
inline void take_design(ProgramState& state, Expected v, std::string_view flow_label_utf8, std::string_view tube_label_utf8) {
    state.flow.flow_label = utf8_to_cp857(flow_label_utf8);
    state.flow.LMTD = value_of(v, "LMTD");
    state.tube.tube_label = utf8_to_cp857(tube_label_utf8);
    state.tube.d_out = value_of(v, "d_out");
    state.tube.d_in = value_of(v, "d_in");
    SizingResult& r = state.sizing;
    for (auto [member, name] : {std::pair{&r.v_c, "v_c"}, {&r.pi_value, "pi_value"}, {&r.t_wall, "t_wall"}, {&r.Q, "Q"},
                                {&r.Mh, "Mh"}, {&r.Mc_s, "Mc_s"}, {&r.N_tubes, "N_tubes"}, {&r.Re_c, "Re_c"},
                                {&r.Nu_c, "Nu_c"}, {&r.alpha_in, "alpha_in"}, {&r.D_shell, "D_shell"},
                                {&r.A_flow, "A_flow"}, {&r.P_wet, "P_wet"}, {&r.D_h, "D_h"}, {&r.v_h, "v_h"},
                                {&r.Re_h, "Re_h"}, {&r.Nu_h, "Nu_h"}, {&r.alpha_out, "alpha_out"}, {&r.K, "K"},
                                {&r.A, "A"}, {&r.L_single, "L_single"}})
        *member = value_of(v, name);
}

// A UTF-8 text padded with blanks to `width` screen cells.
inline std::string padded(std::string_view utf8, std::size_t width) {
    std::string cells = utf8_to_cp857(utf8);
    if (cells.size() < width) cells.append(width - cells.size(), ' ');
    return cp857_to_utf8(cells);
}

// A memory terminal that keeps every frame, so that a test can read a screen
// the session has already left.
class RecordingTerminal : public MemoryTerminal {
public:
    void show(const Screen& screen) override {
        MemoryTerminal::show(screen);
        shown.push_back(screen);
    }
    // The last frame in which `row` starts with the UTF-8 text `start`.
    const Screen& last_frame_with(int row, std::string_view start) const {
        for (auto frame = shown.rbegin(); frame != shown.rend(); ++frame)
            if (row_utf8(*frame, row).starts_with(start)) return *frame;
        throw std::logic_error("no frame shows " + std::string(start));
    }
    std::vector<Screen> shown;
};

}  // namespace zelvaronic::testing
