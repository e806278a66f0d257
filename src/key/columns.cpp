#include "key/columns.hpp"

#include <array>

#include "model/lmtd.hpp"
#include "numeric/number_text.hpp"

namespace zelvaronic::key {

namespace {

constexpr std::array<std::string_view, 9> kTubeNames = {
    "1/2\"", "3/4\"", "1\"", "1-1/4\"", "1-1/2\"", "2\"", "2-1/2\"", "3\"", "4\"",
};

// The number text of a value stored at `needed`, or nothing before it.
std::string shown(const DesignRow& row, Progress needed, float value) {
    return row.has(needed) ? number_text(value) : std::string();
}

constexpr Progress at(Stage stage, int step) { return {stage, step}; }
constexpr Progress kData = at(Stage::Defaults, 0);
constexpr Progress kProperties = at(Stage::Means, kPropertiesStep);
constexpr Progress sizing(int step) { return at(Stage::Sizing, step); }
constexpr Progress kPassScreen = at(Stage::Passes, 1);

std::string fault_text(const DesignRow& row, std::string (*what)(const DesignRow&, const RunTimeFault&)) {
    return row.fault ? what(row, *row.fault) : std::string();
}

// The quantity a fault names: the model's own symbol, else the value of the
// data or the lookup that could not be formed.
std::string fault_quantity(const DesignRow& row, const RunTimeFault& fault) {
    const std::string_view symbol = diagnose(fault, row.state.sizing).quantity;
    if (!symbol.empty()) return std::string(symbol);
    const int step = row.done.step;
    switch (row.done.stage) {
        case Stage::Defaults: return step == 0 ? "Th_in" : step == 1 ? "Th_out" : "Mc";
        case Stage::Means: return step == 0 ? "Tc_avg" : step == 1 ? "Th_avg" : "properties";
        case Stage::Film: return "T_film";
        default: return {};
    }
}

using Row = const DesignRow&;

const std::array kColumns = std::to_array<Column>({
    {"student", [](Row r) { return number_text(r.point.student); }},
    {"flow", [](Row r) { return std::string(r.point.flow == kCounterFlow ? "counter" : "parallel"); }},
    {"tube", [](Row r) { return r.point.tube.number == 0 ? std::string("user") : std::to_string(r.point.tube.number); }},
    {"tube_name", [](Row r) { return std::string(tube_name(r.point.tube)); }},
    {"d_out", [](Row r) { return number_text(r.point.tube.d_out); }},
    {"d_in", [](Row r) { return number_text(r.point.tube.d_in); }},
    {"v_c", [](Row r) { return number_text(r.point.velocity); }},

    {"Tc_in", [](Row r) { return shown(r, kData, r.state.design.Tc_in); }},
    {"Tc_out", [](Row r) { return shown(r, kData, r.state.design.Tc_out); }},
    {"Th_in", [](Row r) { return shown(r, at(Stage::Defaults, 1), r.state.design.Th_in); }},
    {"Th_out", [](Row r) { return shown(r, at(Stage::Defaults, 2), r.state.design.Th_out); }},
    {"Mc", [](Row r) { return shown(r, at(Stage::Defaults, 3), r.state.design.Mc); }},

    {"Tc_avg", [](Row r) { return shown(r, at(Stage::Means, 1), r.state.Tc_avg); }},
    {"Th_avg", [](Row r) { return shown(r, at(Stage::Means, 2), r.state.Th_avg); }},
    {"T_film", [](Row r) { return shown(r, at(Stage::Film, 1), r.film); }},
    {"rho_c", [](Row r) { return shown(r, kProperties, r.state.cold.rho); }},
    {"cp_c", [](Row r) { return shown(r, kProperties, r.state.cold.cp); }},
    {"k_c", [](Row r) { return shown(r, kProperties, r.state.cold.k); }},
    {"mu_c", [](Row r) { return shown(r, kProperties, r.state.cold.mu); }},
    {"Pr_c", [](Row r) { return shown(r, kProperties, r.state.cold.Pr); }},
    {"rho_h", [](Row r) { return shown(r, kProperties, r.state.hot.rho); }},
    {"cp_h", [](Row r) { return shown(r, kProperties, r.state.hot.cp); }},
    {"k_h", [](Row r) { return shown(r, kProperties, r.state.hot.k); }},
    {"mu_h", [](Row r) { return shown(r, kProperties, r.state.hot.mu); }},
    {"Pr_h", [](Row r) { return shown(r, kProperties, r.state.hot.Pr); }},

    {"dT1", [](Row r) { return shown(r, at(Stage::Lmtd, 1), r.state.flow.dT1); }},
    {"dT2", [](Row r) { return shown(r, at(Stage::Lmtd, 2), r.state.flow.dT2); }},
    {"LMTD", [](Row r) { return shown(r, at(Stage::Lmtd, 3), r.state.flow.LMTD); }},

    {"Q", [](Row r) { return shown(r, sizing(3), r.state.sizing.Q); }},
    {"Mh", [](Row r) { return shown(r, sizing(4), r.state.sizing.Mh); }},
    {"N_tubes", [](Row r) { return shown(r, sizing(6), r.state.sizing.N_tubes); }},
    {"Re_c", [](Row r) { return shown(r, sizing(7), r.state.sizing.Re_c); }},
    {"Nu_c", [](Row r) { return shown(r, sizing(8), r.state.sizing.Nu_c); }},
    {"alpha_in", [](Row r) { return shown(r, sizing(9), r.state.sizing.alpha_in); }},
    {"D_shell", [](Row r) { return shown(r, sizing(10), r.state.sizing.D_shell); }},
    {"A_flow", [](Row r) { return shown(r, sizing(11), r.state.sizing.A_flow); }},
    {"P_wet", [](Row r) { return shown(r, sizing(12), r.state.sizing.P_wet); }},
    {"D_h", [](Row r) { return shown(r, sizing(13), r.state.sizing.D_h); }},
    {"v_h", [](Row r) { return shown(r, sizing(14), r.state.sizing.v_h); }},
    {"Re_h", [](Row r) { return shown(r, sizing(15), r.state.sizing.Re_h); }},
    {"Nu_h", [](Row r) { return shown(r, sizing(16), r.state.sizing.Nu_h); }},
    {"alpha_out", [](Row r) { return shown(r, sizing(17), r.state.sizing.alpha_out); }},
    {"K", [](Row r) { return shown(r, sizing(18), r.state.sizing.K); }},
    {"A", [](Row r) { return shown(r, sizing(19), r.state.sizing.A); }},
    {"L_single", [](Row r) { return shown(r, sizing(20), r.state.sizing.L_single); }},

    {"n_pass", [](Row r) { return shown(r, kPassScreen, r.state.passes.n_pass); }},
    {"LD", [](Row r) { return shown(r, kPassScreen, r.state.passes.LD); }},
    {"L_n", [](Row r) { return shown(r, kPassScreen, r.state.passes.L_n); }},
    {"D_n", [](Row r) { return shown(r, kPassScreen, r.state.passes.D_n); }},

    {"outcome", [](Row r) { return std::string(outcome_name(r.outcome)); }},
    {"fault", [](Row r) {
         return fault_text(r, [](Row, const RunTimeFault& f) { return std::string(fault_message(f.kind)); });
     }},
    {"fault_at", [](Row r) { return fault_text(r, [](Row, const RunTimeFault& f) { return fault_address(f.where); }); }},
    {"fault_cause", [](Row r) {
         return fault_text(
             r, [](Row row, const RunTimeFault& f) { return std::string(cause_name(diagnose(f, row.state.sizing).cause)); });
     }},
    {"fault_quantity", [](Row r) { return fault_text(r, fault_quantity); }},
});

}  // namespace

std::span<const Column> key_columns() { return kColumns; }

std::vector<std::string> row_texts(const DesignRow& row) {
    std::vector<std::string> texts;
    texts.reserve(kColumns.size());
    for (const Column& column : kColumns) texts.push_back(column.text(row));
    return texts;
}

std::string_view outcome_name(Outcome outcome) {
    switch (outcome) {
        case Outcome::Sized: return "sized";
        case Outcome::NoPassFits: return "no-pass-count-fits";
        case Outcome::Fault: return "fault";
    }
    return {};
}

std::string_view cause_name(FaultCause cause) {
    switch (cause) {
        case FaultCause::TemperatureDifferences: return "temperature-differences";
        case FaultCause::NoTubes: return "no-tubes";
        case FaultCause::NegativeVelocity: return "negative-velocity";
        case FaultCause::Other: return "other";
    }
    return {};
}

std::string_view tube_name(const TubeChoice& tube) {
    if (tube.number >= 1 && tube.number <= static_cast<int>(kTubeNames.size())) return kTubeNames[tube.number - 1];
    return "User defined";
}

}  // namespace zelvaronic::key
