/*
 * Turns a table of named reference values into program state for the sizing and screen tests.
 * student_45_state gives the state before a design is chosen, and take_design then adds the flow,
 * tube and sizing results of one table. Values travel as stored float bits, so tests can compare
 * results exactly, with bits_of reading the same names back from a computed SizingResult.
 */
#pragma once
// The expected values of the reference computation, and a design case
// prepared from them as the first stages leave it.

#include <bit>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "model/state.hpp"
#include "support/session_expected.inc"

namespace zelvaronic::testing {

using Expected = std::span<const ExpectedValue>;

// Searches the table in order and returns a reference into it, so the table behind the span must
// outlive the result.
inline const ExpectedValue& expected(Expected values, std::string_view name) {
    for (const ExpectedValue& value : values)
        if (name == value.name) return value;
    // A misspelt name stops the test here instead of passing as a zero.
    throw std::logic_error("no expected value " + std::string(name));
}
inline float value_of(Expected values, std::string_view name) {
    // Reinterprets the stored pattern without any decimal conversion, so no rounding comes in:
    // bits 0x3F000000 give exactly 0.5.
    return std::bit_cast<float>(expected(values, name).bits);
}
// The item put_number writes: the number text and its trailing blank.
inline std::string item_of(Expected values, std::string_view name) {
    return std::string(expected(values, name).text) + " ";
}

// Student number 45 after the data screen and the property lookup.
inline ProgramState student_45_state() {
    // Only the inputs, mean temperatures and water properties are filled; flow, tube and sizing
    // keep their initial values until take_design or the code under test sets them.
    ProgramState state;
    state.student_number = 45;
    state.design = DesignCase{20, 45, 67.5f, 47.5f, 22500, 40};
    // The means agree with the temperatures in the design case: (20 + 45) / 2 = 32.5 and (67.5 +
    // 47.5) / 2 = 57.5. Change them together.
    state.Tc_avg = 32.5f;
    state.Th_avg = 57.5f;
    // Only the cold_ and hot_ entries are read from this table, so the choice of a counter-flow
    // design brings no flow or tube result into the state.
    const Expected v = kCounterFlowTube5;
    state.cold = WaterProps{value_of(v, "cold_rho"), value_of(v, "cold_cp"), value_of(v, "cold_k"),
                            value_of(v, "cold_mu"), value_of(v, "cold_Pr")};
    state.hot = WaterProps{value_of(v, "hot_rho"), value_of(v, "hot_cp"), value_of(v, "hot_k"), value_of(v, "hot_mu"),
                           value_of(v, "hot_Pr")};
    return state;
}

// Fills the flow, tube and sizing results of a whole design from the reference.
// The tube's label is a code page 857 text.
inline void take_design(ProgramState& state, Expected v, float flow_choice = 0, std::string_view tube_label = {}) {
    // The default 0 and empty label serve tests that need the numbers but not the choice or the
    // tube's name.
    state.flow.choice = flow_choice;
    state.flow.LMTD = value_of(v, "LMTD");
    state.tube.tube_label = tube_label;
    state.tube.d_out = value_of(v, "d_out");
    state.tube.d_in = value_of(v, "d_in");
    // A reference, so the member pointers in the table below write straight into the caller's
    // state.
    SizingResult& r = state.sizing;
    // The first entry spells out std::pair because the loop cannot deduce an element type from
    // bare braces; the others convert to it. Each name must be in the reference table: a missing
    // one throws from value_of, with the members before it already overwritten.
    for (auto [member, name] : {std::pair{&r.v_c, "v_c"},
                                {&r.pi_value, "pi_value"},
                                {&r.t_wall, "t_wall"},
                                {&r.Q, "Q"},
                                {&r.Mh, "Mh"},
                                {&r.Mc_s, "Mc_s"},
                                {&r.N_tubes, "N_tubes"},
                                {&r.Re_c, "Re_c"},
                                {&r.Nu_c, "Nu_c"},
                                {&r.alpha_in, "alpha_in"},
                                {&r.D_shell, "D_shell"},
                                {&r.A_flow, "A_flow"},
                                {&r.P_wet, "P_wet"},
                                {&r.D_h, "D_h"},
                                {&r.v_h, "v_h"},
                                {&r.Re_h, "Re_h"},
                                {&r.Nu_h, "Nu_h"},
                                {&r.alpha_out, "alpha_out"},
                                {&r.K, "K"},
                                {&r.A, "A"},
                                {&r.L_single, "L_single"}})
        *member = value_of(v, name);
}

// The members the single-pass sizing computes.
inline constexpr const char* kSizingNames[] = {
    "pi_value", "t_wall", "Q",   "Mh",  "Mc_s", "N_tubes", "Re_c",      "Nu_c", "alpha_in", "D_shell",
    "A_flow",   "P_wet",  "D_h", "v_h", "Re_h", "Nu_h",    "alpha_out", "K",    "A",        "L_single"};

// The stored bits of a sizing result by its name.
inline std::uint32_t bits_of(const SizingResult& r, std::string_view name) {
    // Copies of the values paired with their names. v_c can be looked up here too, although
    // kSizingNames leaves it out. A member added to the sizing needs an entry here and in
    // take_design to be reachable by name in both directions.
    const std::pair<const char*, float> members[] = {{"v_c", r.v_c},
                                                     {"pi_value", r.pi_value},
                                                     {"t_wall", r.t_wall},
                                                     {"Q", r.Q},
                                                     {"Mh", r.Mh},
                                                     {"Mc_s", r.Mc_s},
                                                     {"N_tubes", r.N_tubes},
                                                     {"Re_c", r.Re_c},
                                                     {"Nu_c", r.Nu_c},
                                                     {"alpha_in", r.alpha_in},
                                                     {"D_shell", r.D_shell},
                                                     {"A_flow", r.A_flow},
                                                     {"P_wet", r.P_wet},
                                                     {"D_h", r.D_h},
                                                     {"v_h", r.v_h},
                                                     {"Re_h", r.Re_h},
                                                     {"Nu_h", r.Nu_h},
                                                     {"alpha_out", r.alpha_out},
                                                     {"K", r.K},
                                                     {"A", r.A},
                                                     {"L_single", r.L_single}};
    // Names are compared by content, since name is a string_view. Returning bits makes the
    // comparison stricter than one of floats: 0.0 and -0.0 differ, and a NaN equals itself when
    // its bits match.
    for (auto [member, value] : members)
        if (name == member) return std::bit_cast<std::uint32_t>(value);
    throw std::logic_error("no member " + std::string(name));
}

}  // namespace zelvaronic::testing
