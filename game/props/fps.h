// The frame-time label: the smoothed real frame time in milliseconds and the frame rate it makes,
// "16.7 ms (60 fps)".
#pragma once

#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"

#include <string>

namespace engine {
class Label;
}

namespace game {

class fps : public engine::Behaviour {
public:
    engine::Ref<engine::Label> label; // unset: the label on this object

    void Awake() override;
    void Update() override;
    float deltaTime() const { return deltaTime_; }
    // The text for a smoothed frame time in seconds; a frame time of 0 reads as 0 fps.
    static std::string Text(float smoothedFrameTime);
    static void Describe(engine::TypeInfo<fps>& t);

private:
    float deltaTime_ = 0; // exponentially smoothed, from 0
};

} // namespace game
