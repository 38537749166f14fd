// Dims a light flare of the motorcycle with the camera's distance from its end's pivot, so a flare
// only shows when the camera is near that end; head flares also follow the vehicle's head-flare
// strength. One definition for both ends; content names them FrontLens and RearLensFlare.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
template <class T> class TypeInfo;
}

namespace game {

enum class FlareEnd { Head, Rear };

template <FlareEnd end> class LensFlareDimmer : public engine::Behaviour {
public:
    static inline engine::Ref<engine::Transform> pivot; // this end's pivot, set as the vehicle is built
    float startBrightness = 0;                          // the flare's own brightness when it started

    void Start() override;
    void Update() override;

    static void Describe(engine::TypeInfo<LensFlareDimmer>& t);
};

using FrontLens = LensFlareDimmer<FlareEnd::Head>;
using RearLensFlare = LensFlareDimmer<FlareEnd::Rear>;

// clamp(b0 - d^2/70, 0, b0): a flare fades out within about 8.4 sqrt(b0) metres of its pivot.
float DimmedFlareBrightness(float b0, float distance);

} // namespace game
