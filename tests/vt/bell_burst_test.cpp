/*
 * Feeds a burst filter made-up bell times, with no real waiting, and compares which bells it lets
 * ring.
 */
#include "vt/bell_burst.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace zelvaronic {
namespace {

using namespace std::chrono_literals;

// Bells at these times (milliseconds from the start): which of them ring.
struct Case {
    const char* name;
    std::vector<int> at;
    std::vector<bool> rings;
};

TEST(BellBurst, ABurstRingsOnceAndEveryBellLengthensIt) {
    // Gaps of 200 ms stay in a burst and 250 ms ends one, so the limit lies between. In the long
    // burst the bell at 800 is silent because 600 was close, though the last ring was at 0.
    const Case cases[] = {
        {"alone", {0}, {true}},
        {"a paste", {0, 1, 2, 3, 4}, {true, false, false, false, false}},
        {"apart", {0, 250, 600}, {true, true, true}},
        {"a long burst, each bell close to the one before",
         {0, 200, 400, 600, 800},
         {true, false, false, false, false}},
        {"a pause, then a new burst", {0, 100, 400, 410}, {true, false, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh for each case, since it remembers earlier bells.
        BellBurst bells;
        const BellBurst::Clock::time_point start{};
        std::vector<bool> rang;
        for (const int at : c.at) rang.push_back(bells.rings(start + std::chrono::milliseconds(at)));
        EXPECT_EQ(rang, c.rings);
    }
}

}  // namespace
}  // namespace zelvaronic
