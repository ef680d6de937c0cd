// Pacing a window's frames by the clock: a simulated display and frame loop, with presents that wait
// for the display and presents that only claim to.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/FramePacer.h"

namespace {

using rt::FramePacer;

constexpr double kPeriod = 1.0 / 60;

struct Loop {
    bool presentWaits = false;    // true vsync: presenting blocks until the display's next refresh
    double presentCost = 0.0002;  // returning from the present
    double oversleep = 0;         // a sleep wakes this much late
    double now = 0;
    std::vector<double> starts;
    FramePacer pacer;

    // One frame of `work` seconds: its start time is recorded.
    void Frame(double work) {
        starts.push_back(now);
        now += work;
        if (presentWaits) now = std::ceil(now / kPeriod + 1e-9) * kPeriod;
        now += presentCost;
        const double sleep = pacer.Next(now, kPeriod);
        if (sleep > 0) now += sleep + oversleep;
    }
    double MeanPeriod(size_t from) const {
        return (starts.back() - starts[from]) / static_cast<double>(starts.size() - 1 - from);
    }
};

TEST(FramePacerTest, FramesKeepTheDisplaysRateWhateverTheyCostOrThePresentClaims) {
    struct Case {
        bool presentWaits;
        double work, oversleep;
    };
    // A cheap frame, one costing more than half a period (once left unpaced), sleeps that overshoot, a
    // slow software present (5 ms to send a 1080p frame), and a present that truly waits.
    for (const Case c : {Case{false, 0.001, 0}, Case{false, 0.012, 0}, Case{false, 0.004, 0.0011},
                         Case{false, 0.009, 0.0005}, Case{true, 0.001, 0}, Case{true, 0.015, 0}}) {
        Loop loop;
        loop.presentWaits = c.presentWaits;
        loop.oversleep = c.oversleep;
        for (int i = 0; i < 600; ++i) loop.Frame(c.work);
        EXPECT_NEAR(loop.MeanPeriod(10), kPeriod, 0.0002)
            << "waits " << c.presentWaits << " work " << c.work << " oversleep " << c.oversleep;
    }
}

TEST(FramePacerTest, APresentThatWaitsIsNotFollowedByASleep) {
    Loop loop;
    loop.presentWaits = true;
    for (int i = 0; i < 120; ++i) loop.Frame(0.002);
    // Every frame starts just after a refresh (the present's own cost), never a sleep later.
    for (size_t i = 2; i < loop.starts.size(); ++i)
        EXPECT_NEAR(std::fmod(loop.starts[i], kPeriod), loop.presentCost, 1e-6) << i;
}

TEST(FramePacerTest, ALateFrameStartsTheNextAtOnceWithoutAHurriedBurstAfterIt) {
    Loop loop;
    for (int i = 0; i < 30; ++i) loop.Frame(0.002);
    loop.Frame(0.1);  // a stall of six periods
    const size_t stalled = loop.starts.size() - 1;
    for (int i = 0; i < 30; ++i) loop.Frame(0.002);
    EXPECT_NEAR(loop.starts[stalled + 1] - loop.starts[stalled], 0.1 + loop.presentCost, 1e-6);
    for (size_t i = stalled + 2; i < loop.starts.size(); ++i)
        EXPECT_NEAR(loop.starts[i] - loop.starts[i - 1], kPeriod, 1e-6) << i;
}

}  // namespace
