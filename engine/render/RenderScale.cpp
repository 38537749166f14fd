// Steps of 5 % at most every quarter second: small enough that the picture does not visibly jump.
#include "engine/render/RenderScale.h"

#include <algorithm>

namespace engine {

float RenderScale::Update(float frameSeconds, float targetSeconds, float maxScale) {
    maxScale = std::clamp(maxScale, kMinimum, 1.0f);
    // A setting raised (from the console, or a benchmark's scaled part ending) is drawn at once; the
    // frames that follow decide whether it holds. Growing back 5 % a calm spell kept a fixed clock's run,
    // whose frames are always on time, below the set scale for tens of seconds.
    if (maxScale > lastMax_) {
        scale_ = maxScale;
        calm_ = sinceChange_ = 0;
        lastWasUp_ = false;
    }
    lastMax_ = maxScale;
    if (frameSeconds <= 0 || targetSeconds <= 0) return scale_ = std::min(scale_, maxScale);
    // A frame of several seconds (a load, a stop in a debugger) says nothing about the renderer.
    frameSeconds = std::min(frameSeconds, 4 * targetSeconds);
    smoothed_ = smoothed_ <= 0 ? frameSeconds : smoothed_ + (frameSeconds - smoothed_) * 0.1f;
    sinceChange_ += frameSeconds;
    if (smoothed_ > targetSeconds * 1.05f) {
        calm_ = 0;
        if (sinceChange_ >= 0.25f && scale_ > kMinimum) {
            // Taking back a step up: the next try waits twice as long.
            if (lastWasUp_ && sinceChange_ < 1.5f) probeWait_ = std::min(probeWait_ * 2, 60.0f);
            scale_ = std::max(kMinimum, scale_ * 0.95f);
            sinceChange_ = 0;
            lastWasUp_ = false;
        }
    } else if (smoothed_ < targetSeconds * 1.02f) {
        calm_ += frameSeconds;
        if (calm_ >= probeWait_ && scale_ < maxScale) {
            scale_ = std::min(maxScale, scale_ * 1.05f);
            calm_ = 0;
            sinceChange_ = 0;
            lastWasUp_ = true;
        } else if (lastWasUp_ && sinceChange_ > 1.5f) {
            probeWait_ = 2; // the last step up held
            lastWasUp_ = false;
        }
    }
    return scale_ = std::min(scale_, maxScale);
}

} // namespace engine
