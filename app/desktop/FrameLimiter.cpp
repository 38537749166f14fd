// A frame that ran late moves the schedule on rather than making the next frames rush to catch up.
#include "app/desktop/FrameLimiter.h"

#include <thread>

namespace engine {

FrameLimiter::FrameLimiter()
    : FrameLimiter(Timing{[] { return Clock::now(); },
                          [](Clock::time_point due) { std::this_thread::sleep_until(due); }}) {}

void FrameLimiter::Wait(int fps) {
    if (fps <= 0) {
        started_ = false; // a target set again later counts from its first frame
        return;
    }
    const Clock::time_point now = timing_.now();
    if (!started_) {
        next_ = now;
        started_ = true;
    }
    next_ += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
    if (next_ <= now) {
        // Late: start the schedule again from now.
        next_ = now;
        return;
    }
    timing_.sleepUntil(next_);
}

} // namespace engine
