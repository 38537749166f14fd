// Game time, real time and the time scale, as the frame loop sets them; and the clock it reads.
#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

class Time {
public:
    static inline float time = 0;      // scaled seconds since start
    static inline float deltaTime = 0; // scaled, from a frame time clamped to maximumDeltaTime
    static inline float unscaledTime = 0;
    static inline float unscaledDeltaTime = 0;
    static inline float realtimeSinceStartup = 0;
    static inline float fixedDeltaTime = 0.02f;
    static inline float fixedTime = 0;
    static inline float timeScale = 1; // 0 pauses game time; negative reads as 0
    static inline float maximumDeltaTime = 0.333f;
    static inline int frameCount = 0;
    static inline bool inFixedTimeStep = false;

    // The same clocks in double precision, for waits and long runs.
    static inline double timeAsDouble = 0;
    static inline double unscaledTimeAsDouble = 0;
    static inline double realtimeAsDouble = 0;

    static void Reset();
};

// Where the frame loop gets the length of each frame from.
class Clock {
public:
    virtual ~Clock() = default;
    // Real seconds since the previous call (the first call gives the first frame's length).
    virtual double NextFrameDelta() = 0;
};

// Headless runs: every frame lasts exactly the same, so a script always gives the same result.
class FixedStepClock final : public Clock {
public:
    explicit FixedStepClock(double frameSeconds) : dt_(frameSeconds) {}
    double NextFrameDelta() override { return dt_; }
    double frameSeconds() const { return dt_; }

private:
    double dt_;
};

// Windowed runs: the wall clock.
class SteadyClock final : public Clock {
public:
    double NextFrameDelta() override;

private:
    std::chrono::steady_clock::time_point last_{};
    bool started_ = false;
};

} // namespace engine
