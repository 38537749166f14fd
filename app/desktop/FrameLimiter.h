// Holds the windowed loop to the frame-rate target: each frame ends no sooner than one period after the
// previous one, on a steady schedule, so frames neither drift nor bunch up after a slow one.
#pragma once

#include <chrono>

namespace engine {

class FrameLimiter {
public:
    using Clock = std::chrono::steady_clock;

    // Sleeps until the next frame is due at `framesPerSecond`; 0 or less returns at once.
    void Wait(int framesPerSecond);
    // The schedule after Wait, for tests: when the next frame is due.
    Clock::time_point nextDue() const { return next_; }
    // Where the next wait measures from (a test clock, or after a pause).
    void Restart(Clock::time_point now) {
        next_ = now;
        started_ = true;
    }

private:
    Clock::time_point next_{};
    bool started_ = false;
};

} // namespace engine
