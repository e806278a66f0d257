#pragma once
// Everything the stages compute or read, kept for the whole run. Created once
// with every number 0 and every text empty; nothing is reset between student
// numbers or design cycles, so a stage that settles nothing leaves the
// previous values in force.

#include <array>
#include <string>

namespace zelvaronic {

inline constexpr int kTableSize = 201;  // whole degrees 0 to 200

struct PropertyTable {
    std::array<float, kTableSize> rho{};  // kg/m3
    std::array<float, kTableSize> cp{};   // kcal/kg°C
    std::array<float, kTableSize> k{};    // kcal/mh°C
    std::array<float, kTableSize> mu{};   // kg/ms
    std::array<float, kTableSize> Pr{};
};

struct DesignCase {
    float Tc_in = 0;   // °C
    float Tc_out = 0;  // °C
    float Th_in = 0;   // °C
    float Th_out = 0;  // °C
    float Mc = 0;      // kg/h
    float k_wall = 0;  // kcal/m h °C
};

struct WaterProps {
    float rho = 0;
    float cp = 0;
    float k = 0;
    float mu = 0;
    float Pr = 0;
};

struct FlowArrangement {
    float choice = 0;  // 1 parallel, 2 counter flow
    float dT1 = 0;
    float dT2 = 0;
    float LMTD = 0;
};

struct TubeSize {
    std::string tube_label;
    float d_out = 0;  // m
    float d_in = 0;   // m
    float menu_number = 0;
};

struct SizingResult {
    float v_c = 0;
    float pi_value = 0;
    float t_wall = 0;
    float Q = 0;
    float Mh = 0;
    float Mc_s = 0;
    float N_tubes = 0;
    float Re_c = 0;
    float Nu_c = 0;
    float alpha_in = 0;
    float D_shell = 0;
    float A_flow = 0;
    float P_wet = 0;
    float D_h = 0;
    float v_h = 0;
    float Re_h = 0;
    float Nu_h = 0;
    float alpha_out = 0;
    float K = 0;
    float A = 0;
    float L_single = 0;
};

struct PassChoice {
    float n_pass = 0;
    float L_n = 0;
    float D_n = 0;
    float LD = 0;
    float LD_min = 0;
    float LD_max = 0;
};

struct ProgramState {
    PropertyTable table;
    float student_number = 0;
    DesignCase design;
    float Tc_avg = 0;
    float Th_avg = 0;
    WaterProps cold;
    WaterProps hot;
    FlowArrangement flow;
    TubeSize tube;
    SizingResult sizing;
    PassChoice passes;
};

}  // namespace zelvaronic
