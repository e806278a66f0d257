#include "model/water_properties.hpp"

#include <cstddef>

#include "model/fault_sites.hpp"
#include "model/sizing_steps.hpp"
#include "numeric/extended.hpp"

namespace zelvaronic {

namespace {

using fault_site::kWaterProperties;

struct Side {
    float mean;
    WaterProps& props;
    bool found;
};

std::size_t index_of(float T) { return static_cast<std::size_t>(to_index(T)); }

void take_grid_point(const PropertyTable& table, float T, WaterProps& props) {
    const std::size_t at = index_of(T);
    props = {table.rho[at], table.cp[at], table.k[at], table.mu[at], table.Pr[at]};
}

// w is the step over the distance of the mean above the lower point, so
// (P[T] - P[T - s]) / w is the share of the rise between the two points.
void interpolate(const PropertyTable& table, float T, float s, Side& side) {
    const float w = evaluate({kWaterProperties, 3}, [&] { return extended(s) / (extended(side.mean) - T + s); });
    const float lower = evaluate({kWaterProperties, 4}, [&] { return extended(T) - s; });
    const std::size_t hi = index_of(T);
    const std::size_t lo = index_of(lower);
    const auto line = [&](const std::array<float, kTableSize>& P) {
        return evaluate({kWaterProperties, 5}, [&] { return (extended(P[hi]) - P[lo]) / w + P[lo]; });
    };
    side.props = {line(table.rho), line(table.cp), line(table.k), line(table.mu), line(table.Pr)};
}

// The walk visits every point; a settled side is never overwritten. A mean
// below 0 lies under the first point and has no lower neighbour in the table,
// so like a mean above 200 it is left unsettled.
void walk(const PropertyTable& table, float first, float last, float s, Side& cold, Side& hot) {
    for (float T = first; T <= last; T = evaluate({kWaterProperties, 6}, [&] { return extended(T) + s; })) {
        for (Side* side : {&cold, &hot}) {
            if (T == side->mean && !side->found) {
                take_grid_point(table, T, side->props);
                side->found = true;
            }
        }
        for (Side* side : {&cold, &hot}) {
            if (T > side->mean && !side->found && side->mean >= 0.0f) {
                interpolate(table, T, s, *side);
                side->found = true;
            }
        }
    }
}

}  // namespace

void lookup_mean_properties(ProgramState& state) {
    const DesignCase& design = state.design;
    store<&ProgramState::Tc_avg>(kWaterProperties, state,
                                 [&] { return (extended(design.Tc_in) + design.Tc_out) / 2.0f; });
    store<&ProgramState::Th_avg>(kWaterProperties, state,
                                 [&] { return (extended(design.Th_in) + design.Th_out) / 2.0f; });

    Side cold{state.Tc_avg, state.cold, false};
    Side hot{state.Th_avg, state.hot, false};
    walk(state.table, 0.0f, 100.0f, 10.0f, cold, hot);
    walk(state.table, 100.0f, 200.0f, 20.0f, cold, hot);
}

// The line is labelled as the film temperature, so it shows the mean of the
// two stream temperatures rather than repeating the hot one.
float film_temperature(const ProgramState& state) {
    return evaluate({kWaterProperties, 7}, [&] { return (extended(state.Tc_avg) + state.Th_avg) / 2.0f; });
}

}  // namespace zelvaronic
