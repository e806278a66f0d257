/*
 * Checks the lookup that averages the inlet and outlet temperatures of both streams and fills
 * their water properties from the table. Each case starts from a new state, loads the table, may
 * plant earlier values, then runs the lookup and compares both streams. An expectation is a
 * function of the loaded table, so grid points are checked against the table itself and points
 * between them against fixed texts. Properties are compared as printed text, the two means as
 * exact singles.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "model/state.hpp"
#include "model/water_properties.hpp"
#include "model/water_table.hpp"
#include "numeric/number_text.hpp"

namespace zelvaronic {
namespace {

// The five properties as the property screen shows them.
using Shown = std::array<std::string, 5>;
using Expected = std::function<Shown(const PropertyTable&)>;

Shown shown(const WaterProps& p) {
    return {number_text(p.rho), number_text(p.cp), number_text(p.k), number_text(p.mu), number_text(p.Pr)};
}

// The values at a grid point.
Expected at(int T) {
    return [T](const PropertyTable& t) { return shown(WaterProps{t.rho[T], t.cp[T], t.k[T], t.mu[T], t.Pr[T]}); };
}

// A point between two grid points: the values on the straight line.
Expected between(Shown texts) {
    return [texts](const PropertyTable&) { return texts; };
}
// 32.5 lies a quarter of the way from 30 to 40, 57.5 three quarters of the way from 50 to 60, and
// 110 halfway from 100 to 120, since the grid steps by 20 above 100.
const Shown k32_5 = {" 994.825", " .998", " .531", " .000761", " 5.16"};
const Shown k57_5 = {" 984.4", " .999175", " .55775", " 4.8725E-04", " 3.1425"};
const Shown k110 = {" 950.75", " 1.0105", " .5875", " .0002585", " 1.6"};
const Shown k15 = {" 997.95", " 1.00005", " .5055", " .0011545", " 8.24"};

// Below 10 the line runs from the zeros of index 0.
Expected half_of_ten() {
    return [](const PropertyTable& t) {
        return shown(WaterProps{t.rho[10] / 2, t.cp[10] / 2, t.k[10] / 2, t.mu[10] / 2, t.Pr[10] / 2});
    };
}

Expected zeros() {
    return [](const PropertyTable&) { return shown(WaterProps{}); };
}

// An empty function marks a side the lookup must leave alone; the test then expects the values
// saved before the lookup.
const Expected kUnchanged = nullptr;

// What the state holds before the lookup: a fresh run, values left by an
// earlier stage (distinct from every table value), or the lookup of 45.
enum class Before { FreshRun, LeftOver, StudentNumber45 };

const WaterProps kLeftOver{1.0f, 2.0f, 3.0f, 4.0f, 5.0f};

// Only the four temperatures differ between cases; the last two fields are the same throughout.
DesignCase design(float Tc_in, float Tc_out, float Th_in, float Th_out) {
    return DesignCase{Tc_in, Tc_out, Th_in, Th_out, 22500.0f, 40.0f};
}

struct LookupCase {
    std::string name;
    Before before;
    DesignCase design;
    float Tc_avg, Th_avg;
    Expected cold, hot;
};

void expect_props(const WaterProps& actual, const Shown& expected, const std::string& what) {
    EXPECT_EQ(shown(actual), expected) << what;
}

TEST(PropertyLookup, SettlesEachMeanTemperatureOnTheGrid) {
    const LookupCase cases[] = {
        {"32.5 between 30 and 40, 57.5 between 50 and 60", Before::LeftOver, design(20, 45, 67.5f, 47.5f), 32.5f, 57.5f,
         between(k32_5), between(k57_5)},
        {"40 on the grid, 110 between 100 and 120", Before::LeftOver, design(30, 50, 120, 100), 40, 110, at(40),
         between(k110)},
        {"5 at half the 10 degree values, 100 on the grid", Before::LeftOver, design(0, 10, 90, 110), 5, 100,
         half_of_ten(), at(100)},
        {"0 takes the zeros of index 0", Before::LeftOver, design(0, 0, 200, 200), 0, 200, zeros(), at(200)},
        {"above 200 on the first student number", Before::FreshRun, design(20, 45, 250, 210), 32.5f, 230,
         between(k32_5), zeros()},
        {"above 200 keeps the previous number's values", Before::StudentNumber45, design(20, 40, 300, 250), 30, 275,
         at(30), between(k57_5)},
        {"equal means", Before::LeftOver, design(20, 45, 45, 20), 32.5f, 32.5f, between(k32_5), between(k32_5)},
        {"below 0 is not settled", Before::LeftOver, design(-10, 0, -20, -10), -5, -15, kUnchanged, kUnchanged},
        {"just below 0 is not settled", Before::LeftOver, design(-1, 0, 15, 15), -0.5f, 15, kUnchanged, between(k15)},
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramState state;
        load_property_table(state);
        // With non-zero values planted, the zeros expected at 0 degrees must have been written by
        // the lookup.
        if (c.before == Before::LeftOver) state.cold = state.hot = kLeftOver;
        // This earlier lookup leaves hot at the values for (67.5 + 47.5) / 2 = 57.5, which the
        // case with a hot mean of 275 expects to find again.
        if (c.before == Before::StudentNumber45) {
            state.design = design(20, 45, 67.5f, 47.5f);
            lookup_mean_properties(state);
        }
        // Saved after the preparation but before the lookup under test, or an unchanged side would
        // be compared with itself.
        const WaterProps cold_before = state.cold;
        const WaterProps hot_before = state.hot;

        state.design = c.design;
        lookup_mean_properties(state);

        EXPECT_EQ(state.Tc_avg, c.Tc_avg);
        EXPECT_EQ(state.Th_avg, c.Th_avg);
        expect_props(state.cold, c.cold ? c.cold(state.table) : shown(cold_before), "cold");
        expect_props(state.hot, c.hot ? c.hot(state.table) : shown(hot_before), "hot");
    }
}

}  // namespace
}  // namespace zelvaronic
