#include "key/selection.hpp"

#include <array>
#include <cmath>

#include "model/lmtd.hpp"
#include "model/single_pass.hpp"
#include "model/tube_catalogue.hpp"
#include "numeric/fault.hpp"
#include "numeric/number_syntax.hpp"
#include "report/design_tried.hpp"

namespace zelvaronic::key {

namespace {

std::string quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// One number as the exercise's number entry reads a typed line; an empty text
// is refused here (at a prompt it would read as 0).
float read_value(std::string_view text, std::string_view what) {
    if (text.empty()) throw BadInput(std::string(what) + ": a number is missing");
    try {
        const ScanResult scanned = scan_number(text, 0);
        if (scanned.stop == text.size()) return scanned.value;
    } catch (const RunTimeFault& fault) {
        if (fault.kind == FaultKind::Overflow)
            throw BadInput(std::string(what) + ": " + quoted(text) + " is too large");
    }
    throw BadInput(std::string(what) + ": " + quoted(text) + " is not a number");
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (;;) {
        const std::size_t at = text.find(separator);
        pieces.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return pieces;
        text.remove_prefix(at + 1);
    }
}

// The dash of a range "A-B": one after a digit or a point, so that the minus
// of an exponent (1E-5) is not taken for it.
std::size_t range_dash(std::string_view piece) {
    for (std::size_t i = 1; i < piece.size(); ++i) {
        const char before = piece[i - 1];
        if (piece[i] == '-' && ((before >= '0' && before <= '9') || before == '.')) return i;
    }
    return std::string_view::npos;
}

// Doubles count in steps of one exactly below 2^53; from there on a step of
// one no longer changes the value.
constexpr double kLastExactStep = 9007199254740992.0;

// A list of numbers and ranges of them. A range goes up from its first number
// in steps of one as long as it does not pass the second. Each range is
// counted before it is expanded, so that a list too long is refused before
// it takes the memory.
std::vector<float> read_list(std::string_view text, std::string_view what) {
    std::vector<float> values;
    for (std::string_view piece : split(text, ',')) {
        const std::size_t dash = range_dash(piece);
        if (dash == std::string_view::npos) {
            if (values.size() >= kMostListValues) throw BadInput(std::string(what) + ": the list is too long");
            values.push_back(read_value(piece, what));
            continue;
        }
        const double first = read_value(piece.substr(0, dash), what);
        const double last = read_value(piece.substr(dash + 1), what);
        if (last < first) throw BadInput(std::string(what) + ": the range " + quoted(piece) + " runs backwards");
        if (first + 1 == first || last >= kLastExactStep)
            throw BadInput(std::string(what) + ": the range " + quoted(piece) +
                           " is too large to count in steps of one");
        const double count = std::floor(last - first) + 1;
        if (count > static_cast<double>(kMostListValues - values.size()))
            throw BadInput(std::string(what) + ": the range " + quoted(piece) + " is too long");
        for (double value = first; value <= last; value += 1) values.push_back(static_cast<float>(value));
    }
    return values;
}

}  // namespace

std::vector<float> parse_students(std::string_view text) {
    std::vector<float> students = read_list(text, "--students");
    for (float N : students)
        if (!(N > 0.0f)) throw BadInput("--students: a student number must be above 0");
    return students;
}

std::vector<float> parse_flows(std::string_view text) {
    if (text == "parallel") return {kParallelFlow};
    if (text == "counter") return {kCounterFlow};
    if (text == "both") return {kParallelFlow, kCounterFlow};
    throw BadInput("--flow: " + quoted(text) + " is not parallel, counter or both");
}

std::vector<TubeChoice> parse_tubes(std::string_view text) {
    std::vector<TubeChoice> tubes;
    if (text == "all") {
        for (int number = 1; number <= static_cast<int>(kTubeCatalogue.size()); ++number)
            tubes.push_back({number, kTubeCatalogue[number - 1].d_out, kTubeCatalogue[number - 1].d_in});
        return tubes;
    }
    for (float number : read_list(text, "--tube")) {
        if (!(number >= 1.0f && number <= 9.0f && std::floor(number) == number))
            throw BadInput("--tube: " + quoted(text) + " names a tube that is not in the catalogue (1 to 9, or all)");
        const auto row = static_cast<std::size_t>(number) - 1;
        tubes.push_back({static_cast<int>(number), kTubeCatalogue[row].d_out, kTubeCatalogue[row].d_in});
    }
    return tubes;
}

TubeChoice parse_user_tube(std::string_view outer, std::string_view inner) {
    const float d_out = read_value(outer, "--tube-outer");
    const float d_in = read_value(inner, "--tube-inner");
    if (d_out == 0.0f || d_in == 0.0f) throw BadInput("--tube-outer, --tube-inner: a diameter of 0 is refused");
    return {0, d_out, d_in};
}

std::vector<float> parse_velocities(std::string_view text) {
    std::vector<float> velocities;
    for (std::string_view piece : split(text, ',')) {
        const float v = read_value(piece, "--velocity");
        velocities.push_back(v == 0.0f ? kDefaultVelocity : v);
    }
    return velocities;
}

Correction parse_correction(std::string_view text) {
    const std::size_t equals = text.find('=');
    const std::string_view name = text.substr(0, equals);
    for (const auto& [known, member] : report::kDataValues) {
        if (name != known) continue;
        if (equals == std::string_view::npos) throw BadInput("--set: " + quoted(text) + " has no value (NAME=VALUE)");
        const float value = read_value(text.substr(equals + 1), "--set " + std::string(name));
        if (value == 0.0f) throw BadInput("--set " + std::string(name) + ": 0 cannot be typed (it keeps the value)");
        return {known, member, value};
    }
    throw BadInput("--set: " + quoted(name) + " is not one of Tc_in, Tc_out, Th_in, Th_out, Mc");
}

float parse_passes(std::string_view text) {
    const float passes = read_value(text, "--passes");
    if (!(passes > 0.0f)) throw BadInput("--passes: a pass count must be above 0");
    return passes;
}

double design_count(const Selection& s) {
    return static_cast<double>(s.students.size()) * static_cast<double>(s.flows.size()) *
           static_cast<double>(s.tubes.size()) * static_cast<double>(s.velocities.size());
}

}  // namespace zelvaronic::key
