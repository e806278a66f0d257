#pragma once
// When a bell rings: a paste into a full line refuses every character, and a
// burst of bells, each closer than a quarter of a second to the one before,
// rings once. The terminal and the page both ask here.

#include <chrono>
#include <optional>

namespace zelvaronic {

class BellBurst {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr auto kGap = std::chrono::milliseconds(250);

    // Whether a bell asked for at `now` rings; every bell, rung or not,
    // lengthens the burst it is in.
    bool rings(Clock::time_point now) {
        const bool in_burst = last_ && now - *last_ < kGap;
        last_ = now;
        return !in_burst;
    }

private:
    std::optional<Clock::time_point> last_;
};

}  // namespace zelvaronic
