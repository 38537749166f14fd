// The frame cap: frames come no faster than the target, and a late frame does not make the next ones rush.
#include "app/desktop/FrameLimiter.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using namespace engine;
using Clock = FrameLimiter::Clock;
using std::chrono::milliseconds;

TEST(FrameLimiter, FramesComeNoFasterThanTheTarget) {
    FrameLimiter limiter;
    limiter.Wait(100);
    auto start = Clock::now();
    for (int i = 0; i < 10; ++i)
        limiter.Wait(100);
    EXPECT_GE(Clock::now() - start, milliseconds(95));
}

TEST(FrameLimiter, ALateFrameRestartsTheScheduleInsteadOfRushing) {
    FrameLimiter limiter;
    limiter.Wait(100);
    std::this_thread::sleep_for(milliseconds(60)); // a slow frame: six periods late
    auto start = Clock::now();
    limiter.Wait(100);
    EXPECT_LT(Clock::now() - start, milliseconds(5)); // no wait after a late frame
    limiter.Wait(100);
    limiter.Wait(100);
    EXPECT_GE(Clock::now() - start, milliseconds(19)); // and then the full period again
}

TEST(FrameLimiter, NoTargetMeansNoWait) {
    FrameLimiter limiter;
    auto start = Clock::now();
    for (int i = 0; i < 100; ++i)
        limiter.Wait(0);
    EXPECT_LT(Clock::now() - start, milliseconds(20));
}

} // namespace
