#pragma once
// The steps of the model's modules that store a value: the step's number, the
// symbol of the value and where it is kept. The formulas store through these
// tables, a fault names its step by them, and the answer key reads its columns
// from them, so that a formula added or moved shifts all three together.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "model/state.hpp"
#include "numeric/extended.hpp"

namespace zelvaronic {

template <class Holder>
struct StoredStep {
    std::uint16_t step;
    std::string_view name;
    float Holder::*field;
};

// The defaults formed from the student number (Tc_in and Tc_out are copied, not formed).
inline constexpr std::array<StoredStep<DesignCase>, 3> kDesignCaseSteps = {{
    {1, "Th_in", &DesignCase::Th_in},
    {2, "Th_out", &DesignCase::Th_out},
    {3, "Mc", &DesignCase::Mc},
}};

// The two mean temperatures; the lookup's own steps follow them.
inline constexpr std::array<StoredStep<ProgramState>, 2> kMeanTemperatureSteps = {{
    {1, "Tc_avg", &ProgramState::Tc_avg},
    {2, "Th_avg", &ProgramState::Th_avg},
}};

inline constexpr std::array<StoredStep<FlowArrangement>, 3> kLmtdSteps = {{
    {1, "dT1", &FlowArrangement::dT1},
    {2, "dT2", &FlowArrangement::dT2},
    {3, "LMTD", &FlowArrangement::LMTD},
}};

// The single-pass sizing, cold water in the tubes and hot water in the shell.
inline constexpr std::array<StoredStep<SizingResult>, 20> kSinglePassSteps = {{
    {1, "pi_value", &SizingResult::pi_value},
    {2, "t_wall", &SizingResult::t_wall},
    {3, "Q", &SizingResult::Q},
    {4, "Mh", &SizingResult::Mh},
    {5, "Mc_s", &SizingResult::Mc_s},
    {6, "N_tubes", &SizingResult::N_tubes},
    {7, "Re_c", &SizingResult::Re_c},
    {8, "Nu_c", &SizingResult::Nu_c},
    {9, "alpha_in", &SizingResult::alpha_in},
    {10, "D_shell", &SizingResult::D_shell},
    {11, "A_flow", &SizingResult::A_flow},
    {12, "P_wet", &SizingResult::P_wet},
    {13, "D_h", &SizingResult::D_h},
    {14, "v_h", &SizingResult::v_h},
    {15, "Re_h", &SizingResult::Re_h},
    {16, "Nu_h", &SizingResult::Nu_h},
    {17, "alpha_out", &SizingResult::alpha_out},
    {18, "K", &SizingResult::K},
    {19, "A", &SizingResult::A},
    {20, "L_single", &SizingResult::L_single},
}};

// One pass count laid out.
inline constexpr std::array<StoredStep<PassChoice>, 3> kPassSteps = {{
    {1, "L_n", &PassChoice::L_n},
    {2, "D_n", &PassChoice::D_n},
    {3, "LD", &PassChoice::LD},
}};

namespace stored_steps {

// A reference, not a pointer to test against null: the sanitizers' null
// checks make such a test no constant expression for GCC.
template <class Holder, std::size_t N>
constexpr const StoredStep<Holder>& find(const std::array<StoredStep<Holder>, N>& steps, float Holder::*field) {
    for (const StoredStep<Holder>& s : steps)
        if (s.field == field) return s;
    throw "no step stores this value";
}

template <class Holder>
constexpr const auto& table_of() {
    if constexpr (std::is_same_v<Holder, DesignCase>)
        return kDesignCaseSteps;
    else if constexpr (std::is_same_v<Holder, ProgramState>)
        return kMeanTemperatureSteps;
    else if constexpr (std::is_same_v<Holder, FlowArrangement>)
        return kLmtdSteps;
    else if constexpr (std::is_same_v<Holder, SizingResult>)
        return kSinglePassSteps;
    else
        return kPassSteps;
}

}  // namespace stored_steps

// The step that stores `field`, and its symbol; a field no step stores does
// not compile.
template <class Holder>
consteval std::uint16_t step_of(float Holder::*field) {
    return stored_steps::find(stored_steps::table_of<Holder>(), field).step;
}

template <class Holder>
consteval std::string_view name_of(float Holder::*field) {
    return stored_steps::find(stored_steps::table_of<Holder>(), field).name;
}

// One formula of `module` evaluated and stored in its field, a fault reported
// at the field's step.
template <auto Field, class Holder, class Formula>
void store(std::uint16_t module, Holder& holder, Formula&& formula) {
    constexpr std::uint16_t step = step_of(Field);
    holder.*Field = evaluate({module, step}, formula);
}

// The symbol a step stores, or empty for a step of no table's.
template <class Holder, std::size_t N>
constexpr std::string_view name_at(const std::array<StoredStep<Holder>, N>& steps, std::uint16_t step) {
    for (const StoredStep<Holder>& s : steps)
        if (s.step == step) return s.name;
    return {};
}

// Each table numbers its steps 1, 2, ... in its order.
template <class Holder, std::size_t N>
constexpr bool numbered_in_order(const std::array<StoredStep<Holder>, N>& steps) {
    for (std::size_t i = 0; i < N; ++i)
        if (steps[i].step != i + 1) return false;
    return true;
}
static_assert(numbered_in_order(kDesignCaseSteps) && numbered_in_order(kMeanTemperatureSteps) &&
              numbered_in_order(kLmtdSteps) && numbered_in_order(kSinglePassSteps) && numbered_in_order(kPassSteps));

}  // namespace zelvaronic
