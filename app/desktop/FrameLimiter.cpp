// A frame that ran late moves the schedule on rather than making the next frames rush to catch up.
#include "app/desktop/FrameLimiter.h"

#include <thread>

namespace engine {

void FrameLimiter::Wait(int fps) {
    Clock::time_point now = Clock::now();
    if (fps <= 0) {
        Restart(now);
        return;
    }
    auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
    if (!started_) Restart(now);
    next_ += period;
    if (next_ <= now) {
        // Late: start the schedule again from now.
        next_ = now;
        return;
    }
    std::this_thread::sleep_until(next_);
}

} // namespace engine
