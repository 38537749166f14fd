// Time statics and clocks.
#include "engine/core/Time.h"

namespace engine {

// Returns the Time statics to their starting values and measures frame lengths as the gaps between
// calls on a monotonic clock.
void Time::Reset() {
    time = deltaTime = unscaledTime = unscaledDeltaTime = realtimeSinceStartup = fixedTime = 0;
    fixedDeltaTime = 0.02f;
    timeScale = 1;
    maximumDeltaTime = 0.333f;
    frameCount = 0;
    inFixedTimeStep = false;
    timeAsDouble = unscaledTimeAsDouble = realtimeAsDouble = 0;
}

double SteadyClock::NextFrameDelta() {
    auto now = std::chrono::steady_clock::now();
    if (!started_) {
        started_ = true;
        last_ = now;
        // With no earlier call to measure from, the first frame counts as 1/60 second.
        return 1.0 / 60.0;
    }
    double dt = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    return dt;
}

} // namespace engine
