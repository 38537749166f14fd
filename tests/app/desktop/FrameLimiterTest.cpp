// The frame cap on a clock the test moves: frames end one period apart on a steady schedule whatever each
// one's work took, a late frame does not make the next ones rush, and no target means no sleep.
#include "app/desktop/FrameLimiter.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace engine;
using Clock = FrameLimiter::Clock;
using std::chrono::milliseconds;

// A clock that moves only when a frame works or the limiter sleeps.
struct TestClock {
    Clock::time_point now{};
    int sleeps = 0;
    FrameLimiter Limiter() {
        return FrameLimiter({[this] { return now; },
                             [this](Clock::time_point due) {
                                 ++sleeps;
                                 now = std::max(now, due);
                             }});
    }
};

Clock::duration Period(int fps) {
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
}

TEST(FrameLimiter, FramesEndOnASteadyScheduleWhateverTheirWork) {
    TestClock clock;
    FrameLimiter limiter = clock.Limiter();
    limiter.Wait(60);
    const Clock::time_point first = clock.now;
    for (int frame = 1; frame <= 600; ++frame) {
        clock.now += milliseconds(frame * 7 % 16); // 0 to 15 ms of work, under the 16.7 ms period
        limiter.Wait(60);
        ASSERT_EQ(clock.now - first, frame * Period(60)) << "frame " << frame;
    }
}

TEST(FrameLimiter, ALateFrameRestartsTheScheduleInsteadOfRushing) {
    TestClock clock;
    FrameLimiter limiter = clock.Limiter();
    limiter.Wait(100);
    clock.now += milliseconds(60); // a slow frame: six periods long
    const int sleeps = clock.sleeps;
    const Clock::time_point late = clock.now;
    limiter.Wait(100);
    EXPECT_EQ(clock.sleeps, sleeps) << "no wait after a late frame";
    EXPECT_EQ(clock.now, late);
    for (int frame = 1; frame <= 3; ++frame) {
        clock.now += milliseconds(1);
        limiter.Wait(100);
        EXPECT_EQ(clock.now - late, frame * Period(100)) << "the full period again, frame " << frame;
    }
}

TEST(FrameLimiter, NoTargetMeansNoWaitAndATargetSetAgainStartsFromThere) {
    TestClock clock;
    FrameLimiter limiter = clock.Limiter();
    limiter.Wait(60);
    for (int i = 0; i < 100; ++i)
        limiter.Wait(0);
    EXPECT_EQ(clock.sleeps, 1);
    clock.now += std::chrono::seconds(5);
    const Clock::time_point resumed = clock.now;
    limiter.Wait(60);
    limiter.Wait(60);
    EXPECT_EQ(clock.now - resumed, 2 * Period(60)) << "not rushing to make up the frames with no target";
}

TEST(FrameLimiter, TheRealClockSleeps) {
    // Only a lower bound: a sleep never ends early, however busy the machine.
    FrameLimiter limiter;
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < 5; ++i)
        limiter.Wait(200);
    EXPECT_GE(Clock::now() - start, 5 * Period(200));
}

} // namespace
