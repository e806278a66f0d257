#include "report/design_tried.hpp"

#include <bit>
#include <cstdio>

#include "model/design_case.hpp"
#include "model/lmtd.hpp"
#include "numeric/number_syntax.hpp"
#include "numeric/number_text.hpp"

namespace zelvaronic::report {

namespace {

constexpr std::string_view kNotReached = "-";

// The values of the data screen a student may retype, by the key's names.
struct Corrected {
    std::string_view name;
    float DesignCase::*value;
};
constexpr std::array<Corrected, 5> kCorrected = {{
    {"Tc_in", &DesignCase::Tc_in},
    {"Tc_out", &DesignCase::Tc_out},
    {"Th_in", &DesignCase::Th_in},
    {"Th_out", &DesignCase::Th_out},
    {"Mc", &DesignCase::Mc},
}};

std::string shown(float value) {
    std::string text = number_text(value);
    if (!text.empty() && text.front() == ' ') text.erase(0, 1);
    return text;
}

bool reads_back_as(const std::string& text, float value) {
    try {
        const ScanResult scanned = scan_number(text, 0);
        return scanned.stop == text.size() && std::bit_cast<std::uint32_t>(scanned.value) ==
                                                  std::bit_cast<std::uint32_t>(value);
    } catch (const RunTimeFault&) {
        return false;
    }
}

bool catalogue_tube(const DesignTried& d) {
    return d.tube_number >= 1 && d.tube_number <= 9 && d.tube_number == static_cast<float>(static_cast<int>(d.tube_number));
}

std::string tube_cell(const DesignTried& d) {
    return catalogue_tube(d) ? std::to_string(static_cast<int>(d.tube_number)) : std::string("user");
}

}  // namespace

std::string choice_text(float value) {
    std::string text = shown(value);
    if (reads_back_as(text, value)) return text;
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.9G", static_cast<double>(value));
    return digits;
}

std::array<std::string, kTableColumns.size()> table_cells(const DesignTried& d) {
    const auto value = [](const auto& part, float member) { return part ? shown(member) : std::string(kNotReached); };
    const SizingResult s = d.sizing.value_or(SizingResult{});
    const PassChoice p = d.passes.value_or(PassChoice{});
    return {
        shown(d.student),
        d.flow.choice == kCounterFlow ? "counter" : "parallel",
        tube_cell(d),
        shown(d.velocity),
        value(d.sizing, s.N_tubes),
        value(d.sizing, s.D_shell),
        value(d.sizing, s.K),
        value(d.sizing, s.A),
        value(d.sizing, s.L_single),
        value(d.passes, p.n_pass),
        value(d.passes, p.LD),
    };
}

std::string reproduce_line(const DesignTried& d) {
    std::string line = "zelvaronic-key --students " + choice_text(d.student);
    line += d.flow.choice == kCounterFlow ? " --flow counter" : " --flow parallel";
    if (catalogue_tube(d))
        line += " --tube " + tube_cell(d);
    else
        line += " --tube-outer " + choice_text(d.d_out) + " --tube-inner " + choice_text(d.d_in);
    line += " --velocity " + choice_text(d.velocity);
    DesignCase defaults;
    set_defaults(defaults, d.student);
    for (const Corrected& c : kCorrected)
        if (std::bit_cast<std::uint32_t>(d.design.*c.value) != std::bit_cast<std::uint32_t>(defaults.*c.value))
            line += " --set " + std::string(c.name) + "=" + choice_text(d.design.*c.value);
    if (d.passes && d.passes_typed) line += " --passes " + choice_text(d.passes->n_pass);
    return line;
}

}  // namespace zelvaronic::report
