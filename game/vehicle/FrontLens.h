// Dims a head-light flare with the camera's distance from the head pivot, scaled by the vehicle's
// head-flare strength, so the flare only shows when the camera is near the front of the motorcycle.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
template <class T> class TypeInfo;
}

namespace game {

class FrontLens : public engine::Behaviour {
public:
    static inline engine::Ref<engine::Transform> pivot;
    float startBrightness = 0; // the flare's own brightness when it started

    void Start() override;
    void Update() override;
    // clamp(b0 - d^2/70, 0, b0): a flare fades out within about 8.4 sqrt(b0) metres of its pivot.
    static float DimmedBrightness(float b0, float distance);

    static void Describe(engine::TypeInfo<FrontLens>& t);
};

} // namespace game
