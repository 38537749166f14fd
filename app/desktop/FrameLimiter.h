// Holds the windowed loop to the frame-rate target: each frame ends no sooner than one period after the
// previous one, on a steady schedule, so frames neither drift nor bunch up after a slow one.
#pragma once

#include <chrono>
#include <functional>

namespace engine {

class FrameLimiter {
public:
    using Clock = std::chrono::steady_clock;
    // Where the limiter reads the time and how it waits: the steady clock and a real sleep unless a test
    // gives its own.
    struct Timing {
        std::function<Clock::time_point()> now;
        std::function<void(Clock::time_point)> sleepUntil;
    };

    FrameLimiter();
    explicit FrameLimiter(Timing timing) : timing_(std::move(timing)) {}

    // Sleeps until the next frame is due at `framesPerSecond`; 0 or less returns at once.
    void Wait(int framesPerSecond);

private:
    Timing timing_;
    Clock::time_point next_{};
    bool started_ = false;
};

} // namespace engine
