// Holds the frame rate on a slow renderer by drawing the 3D view smaller: when frames run long the
// scale steps down (to half the window's size at least), and after a calm spell it steps back up to
// see whether the renderer can afford it; a step up that had to be taken back waits longer before the
// next try, so the scale settles instead of hunting.
#pragma once

namespace engine {

class RenderScale {
public:
    static constexpr float kMinimum = 0.5f;

    // Once a frame: the frame's real duration, the frame time wanted and the highest scale allowed;
    // returns the scale to draw this frame at.
    float Update(float frameSeconds, float targetSeconds, float maxScale);
    float value() const { return scale_; }

private:
    float scale_ = 1;
    float smoothed_ = 0;    // frame time, smoothed over a few frames
    float sinceChange_ = 0; // seconds since the last step
    float calm_ = 0;        // seconds of frames on time
    float probeWait_ = 2;   // seconds of calm before a step up
    bool lastWasUp_ = false;
    float lastMax_ = 1; // the highest scale allowed at the last update
};

} // namespace engine
