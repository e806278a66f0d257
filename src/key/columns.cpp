/*
 * Turns a worked-out design into the texts of its row. One table, kColumns, gives each column its
 * name, its text function and its width, and both the writers' fields and the row texts are made
 * by walking it, so headings and values keep the same order. Text functions for model values
 * compare the step that stores a value with the row's progress, and give an empty text when the
 * design stopped earlier. The fault columns work the other way, reading from that progress which
 * quantity could not be formed. Number texts go through a small cache that lasts from row to row.
 */
#include "key/columns.hpp"

#include "key/report_design.hpp"
#include "report/notes.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "model/lmtd.hpp"
#include "model/sizing_steps.hpp"
#include "numeric/number_text.hpp"

namespace zelvaronic::key {

namespace {

// Catalogue tube n stands at index n - 1, which tube_name relies on.
constexpr std::array<std::string_view, 9> kTubeNames = {
    "1/2\"", "3/4\"", "1\"", "1-1/4\"", "1-1/2\"", "2\"", "2-1/2\"", "3\"", "4\"",
};

// In the order of their enumerations.
constexpr std::array<std::string_view, 3> kOutcomeNames = {"sized", "no-pass-count-fits", "fault"};
constexpr std::array<std::string_view, 5> kCauseNames = {"temperature-differences", "no-tubes", "negative-velocity",
                                                         "design-data", "other"};
constexpr std::array<std::string_view, 2> kFlowNames = {"parallel", "counter"};
constexpr std::string_view kOwnTubeName = "User defined";
constexpr std::string_view kOwnTubeNumber = "user";

template <class Names>
constexpr std::size_t widest_of(const Names& names) {
    std::size_t widest = 0;
    for (std::string_view name : names) widest = std::max(widest, name.size());
    return widest;
}

// The messages are asked for at run time, so this width is worked out when kColumns is set up. A
// fault kind must be in this list for its message to count towards the width.
std::size_t widest_fault_message() {
    std::size_t widest = 0;
    for (FaultKind kind : {FaultKind::IllegalFunctionCall, FaultKind::Overflow, FaultKind::DivisionByZero,
                           FaultKind::InputPastEnd, FaultKind::TypeMismatch})
        widest = std::max(widest, fault_message(kind).size());
    return widest;
}

// The widest symbol a fault can name: a step of a table, or the lookup.
constexpr std::string_view kLookupQuantity = "properties";
// Takes in the symbols of both step tables as well as the lookup, since fault_quantity can return
// any of these.
constexpr std::size_t widest_quantity() {
    std::size_t widest = kLookupQuantity.size();
    for (const auto& step : kSinglePassSteps) widest = std::max(widest, step.name.size());
    for (const auto& step : kPassSteps) widest = std::max(widest, step.name.size());
    return widest;
}

// The number text of a value, remembered for the values met last: a key
// shows the same data, properties and tube sizes again and again, and the
// text of a single depends on its bits alone.
std::string known_number_text(float value) {
    struct Known {
        std::uint32_t bits;
        bool set;
        std::string text;
    };
    // A fixed number of slots keeps the memory bounded. Two values that fall on one slot replace
    // each other, which costs a new conversion but never gives a wrong text, as the full bits are
    // compared.
    constexpr std::size_t kSlots = 4096;
    static std::array<Known, kSlots> known{};
    // Comparing bits and not values keeps 0 and -0 apart and lets a NaN match itself.
    const auto bits = std::bit_cast<std::uint32_t>(value);
    // Round numbers have zeros in their low bits, so the higher bits are folded in to spread them.
    // For 1.0, bits 3F800000, the low twelve bits of the three terms are 000, 800 and 03F, which
    // gives slot 83F, or 2111.
    Known& slot = known[(bits ^ (bits >> 12) ^ (bits >> 24)) % kSlots];
    // The set flag is needed because an unused slot holds bits 0, which are also the bits of the
    // value 0.
    if (!slot.set || slot.bits != bits) slot = {bits, true, number_text(value)};
    return slot.text;
}

// The number text of a value stored at `needed`, or nothing before it.
std::string shown(const DesignRow& row, Progress needed, float value) {
    return row.has(needed) ? known_number_text(value) : std::string();
}

constexpr Progress at(Stage stage, int step) { return {stage, step}; }
// Progress starts at this very point, so values stored here show on every row, even one that
// faults in the first step.
constexpr Progress kData = at(Stage::Defaults, 0);
// A fault among the means leaves at most the number of mean steps done, one less than this, so the
// properties show only once a later stage has begun.
constexpr Progress kProperties = at(Stage::Means, kPropertiesStep);
// While the film stage runs its step is 0, below this one. Starting the LMTD passes it, since
// stages are compared before steps.
constexpr Progress kFilm = at(Stage::Film, kWholeStage);
// Step 0 of the layout is enough for the count, so a typed count still shows when laying it out
// faults at the first step.
constexpr Progress kPassCount = at(Stage::PassLayout, 0);

using Row = const DesignRow&;

// A value of a model step, shown once its step is done.
template <auto Field>
std::string data_text(Row r) {
    // The step comes from the same member pointer as the value, so a column cannot be tested
    // against another value's step.
    constexpr int step = step_of(Field);
    return shown(r, at(Stage::Defaults, step), r.state.design.*Field);
}
template <auto Field>
std::string mean_text(Row r) {
    constexpr int step = step_of(Field);
    return shown(r, at(Stage::Means, step), r.state.*Field);
}
template <auto Field>
std::string lmtd_text(Row r) {
    constexpr int step = step_of(Field);
    return shown(r, at(Stage::Lmtd, step), r.state.flow.*Field);
}
template <auto Field>
std::string sizing_text(Row r) {
    constexpr int step = step_of(Field);
    return shown(r, at(Stage::Sizing, step), r.state.sizing.*Field);
}
template <auto Field>
std::string pass_text(Row r) {
    constexpr int step = step_of(Field);
    return shown(r, at(Stage::PassLayout, step), r.state.passes.*Field);
}

// A column of a model step, named by the step's symbol.
template <auto Field, std::string (*Text)(Row)>
constexpr Column step_column() {
    // Name and text both follow from Field, so a step renamed or moved in its table needs no
    // change here.
    return {name_of(Field), Text};
}
template <float DesignCase::*Field>
constexpr Column data_column = step_column<Field, data_text<Field>>();
template <float ProgramState::*Field>
constexpr Column mean_column = step_column<Field, mean_text<Field>>();
template <float FlowArrangement::*Field>
constexpr Column lmtd_column = step_column<Field, lmtd_text<Field>>();
template <float SizingResult::*Field>
constexpr Column sizing_column = step_column<Field, sizing_text<Field>>();
template <float PassChoice::*Field>
constexpr Column pass_column = step_column<Field, pass_text<Field>>();

// Takes a plain function pointer, so the lambdas handed to it cannot capture and receive the row
// as an argument.
std::string fault_text(const DesignRow& row, std::string (*what)(const DesignRow&, const RunTimeFault&)) {
    return row.fault ? what(row, *row.fault) : std::string();
}

// The quantity a fault names: the model's own symbol, else the value of the
// data or the lookup that could not be formed.
std::string fault_quantity(const DesignRow& row, const RunTimeFault& fault) {
    // The model's diagnosis comes first. The progress of the row is used only when that names no
    // symbol.
    const std::string_view symbol = diagnose(fault, row.state.sizing).quantity;
    if (!symbol.empty()) return std::string(symbol);
    // Progress counts finished steps, so the one that failed is the next: a fault in step 3 leaves
    // 2 done, and 2 + 1 names step 3 again.
    const auto next = static_cast<std::uint16_t>(row.done.step + 1);
    switch (row.done.stage) {
        case Stage::Defaults: return std::string(name_at(kDesignCaseSteps, next));
        case Stage::Means: {
            // With every mean done the next step lies past the end of the table and has no name
            // there, which means the lookup itself failed.
            const std::string_view mean = name_at(kMeanTemperatureSteps, next);
            return std::string(mean.empty() ? kLookupQuantity : mean);
        }
        case Stage::Film: return "T_film";
        default: return {};
    }
}

// The order here is the order of the output. A column given no width takes kWidestNumber and
// counts as a number; one that holds names must state its own width and pass false.
const std::array kColumns = std::to_array<Column>({
    {"student", [](Row r) { return known_number_text(r.point.student); }},
    {"flow", [](Row r) { return std::string(kFlowNames[r.point.flow == kCounterFlow ? 1 : 0]); },
     widest_of(kFlowNames), false},
    {"tube",
     [](Row r) {
         // Number 0 marks a tube given by its diameters and not taken from the catalogue.
         return r.point.tube.number == 0 ? std::string(kOwnTubeNumber) : std::to_string(r.point.tube.number);
     },
     kOwnTubeNumber.size(), false},
    {"tube_name", [](Row r) { return std::string(tube_name(r.point.tube)); },
     std::max(widest_of(kTubeNames), kOwnTubeName.size()), false},
    {"d_out", [](Row r) { return known_number_text(r.point.tube.d_out); }},
    {"d_in", [](Row r) { return known_number_text(r.point.tube.d_in); }},
    {"v_c", [](Row r) { return known_number_text(r.point.velocity); }},

    {"Tc_in", [](Row r) { return shown(r, kData, r.state.design.Tc_in); }},
    {"Tc_out", [](Row r) { return shown(r, kData, r.state.design.Tc_out); }},
    data_column<&DesignCase::Th_in>,
    data_column<&DesignCase::Th_out>,
    data_column<&DesignCase::Mc>,

    mean_column<&ProgramState::Tc_avg>,
    mean_column<&ProgramState::Th_avg>,
    {"T_film", [](Row r) { return shown(r, kFilm, r.film); }},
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

    lmtd_column<&FlowArrangement::dT1>,
    lmtd_column<&FlowArrangement::dT2>,
    lmtd_column<&FlowArrangement::LMTD>,

    sizing_column<&SizingResult::Q>,
    sizing_column<&SizingResult::Mh>,
    sizing_column<&SizingResult::N_tubes>,
    sizing_column<&SizingResult::Re_c>,
    sizing_column<&SizingResult::Nu_c>,
    sizing_column<&SizingResult::alpha_in>,
    sizing_column<&SizingResult::D_shell>,
    sizing_column<&SizingResult::A_flow>,
    sizing_column<&SizingResult::P_wet>,
    sizing_column<&SizingResult::D_h>,
    sizing_column<&SizingResult::v_h>,
    sizing_column<&SizingResult::Re_h>,
    sizing_column<&SizingResult::Nu_h>,
    sizing_column<&SizingResult::alpha_out>,
    sizing_column<&SizingResult::K>,
    sizing_column<&SizingResult::A>,
    sizing_column<&SizingResult::L_single>,

    {"n_pass", [](Row r) { return shown(r, kPassCount, r.state.passes.n_pass); }},
    pass_column<&PassChoice::LD>,
    pass_column<&PassChoice::L_n>,
    pass_column<&PassChoice::D_n>,

    {"outcome", [](Row r) { return std::string(outcome_name(r.outcome)); }, widest_of(kOutcomeNames), false},
    {"fault",
     [](Row r) {
         return fault_text(r, [](Row, const RunTimeFault& f) { return std::string(fault_message(f.kind)); });
     },
     widest_fault_message(), false},
    {"fault_at", [](Row r) { return fault_text(r, [](Row, const RunTimeFault& f) { return fault_address(f.where); }); },
     fault_address({}).size(), false},
    {"fault_cause",
     [](Row r) {
         // The cause is diagnosed anew from the fault and the sizing values stored before it, as
         // the row keeps only the fault.
         return fault_text(r, [](Row row, const RunTimeFault& f) {
             return std::string(cause_name(diagnose(f, row.state.sizing).cause));
         });
     },
     widest_of(kCauseNames), false},
    {"fault_quantity", [](Row r) { return fault_text(r, fault_quantity); }, widest_quantity(), false},
    {"warnings", warnings_text, report::widest_notes(Language::en), false},
});

}  // namespace

std::span<const Column> key_columns() { return kColumns; }

std::vector<Field> key_fields() {
    std::vector<Field> fields;
    for (const Column& column : kColumns) fields.push_back({std::string(column.name), column.widest, column.number});
    return fields;
}

// Each column adds exactly one text, an empty one for a value not reached, so positions go on
// matching key_fields. Texts already there stay in front, which is how roster cells come before
// the key's columns.
void add_row_texts(const DesignRow& row, std::vector<std::string>& texts) {
    for (const Column& column : kColumns) texts.push_back(column.text(row));
}

// The enumerator is the index, with no check of the range: a new outcome needs its name at the
// same place in the array.
std::string_view outcome_name(Outcome outcome) { return kOutcomeNames[static_cast<std::size_t>(outcome)]; }

std::string_view cause_name(FaultCause cause) { return kCauseNames[static_cast<std::size_t>(cause)]; }

std::string_view tube_name(const TubeChoice& tube) {
    // Tube 5 reads index 4, the 1-1/2 inch name. Number 0, or one above the nine names, falls
    // through to the user's own tube.
    if (tube.number >= 1 && tube.number <= static_cast<int>(kTubeNames.size())) return kTubeNames[tube.number - 1];
    return kOwnTubeName;
}

}  // namespace zelvaronic::key
