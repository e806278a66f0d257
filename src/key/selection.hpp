#pragma once
// What the answer key is asked for: the student numbers, flow arrangements,
// tubes and velocities whose every combination is one design, the corrections
// made to every design case and a pass count of one's own. Each text is read
// as the exercise reads a typed number, so a value gives the same single here
// as on the screens.

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "model/state.hpp"

namespace zelvaronic::key {

// Input the key refuses; what() is the one line that says why.
struct BadInput : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct TubeChoice {
    int number;  // 1 to 9 in the catalogue, 0 for a tube of one's own
    float d_out;
    float d_in;
};

// A value of the data screen replaced, as the student may retype it.
struct Correction {
    std::string_view name;  // Tc_in, Tc_out, Th_in, Th_out or Mc
    float DesignCase::*value;
    float to;
};

struct Selection {
    std::vector<float> students{};
    std::vector<float> flows{};  // kParallelFlow, kCounterFlow
    std::vector<TubeChoice> tubes{};
    std::vector<float> velocities{};
    std::vector<Correction> corrections{};
    std::optional<float> passes{};  // typed on the pass screen, else the search's answer
};

// The most designs one run makes (the default grid with four velocities is
// 7,128), and the most values one list gives.
inline constexpr std::size_t kMostDesigns = 10'000'000;
inline constexpr std::size_t kMostListValues = 1'000'000;

// "1-99", "1-10,45,73.5": numbers above 0, ranges in steps of one.
std::vector<float> parse_students(std::string_view text);
// "parallel", "counter" or "both".
std::vector<float> parse_flows(std::string_view text);
// "all", or menu numbers and ranges of them: "5", "1-3,9".
std::vector<TubeChoice> parse_tubes(std::string_view text);
// The two diameters of a tube of one's own, in metres, neither of them 0.
TubeChoice parse_user_tube(std::string_view outer, std::string_view inner);
// "0.5,1,1.5"; 0 stands for the default velocity, as at the prompt.
std::vector<float> parse_velocities(std::string_view text);
// "Tc_in=25"; 0 is refused, as it keeps the value on the data screen.
Correction parse_correction(std::string_view text);
// A pass count above 0.
float parse_passes(std::string_view text);

// In a double: the product of long lists does not fit a size.
double design_count(const Selection& selection);

}  // namespace zelvaronic::key
