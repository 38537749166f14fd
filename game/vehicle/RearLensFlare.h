// Dims a rear-light flare with the camera's distance from the rear pivot.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
template <class T> class TypeInfo;
}

namespace game {

class RearLensFlare : public engine::Behaviour {
public:
    static inline engine::Ref<engine::Transform> pivot;
    float startBrightness = 0;

    void Start() override;
    void Update() override;

    static void Describe(engine::TypeInfo<RearLensFlare>& t);
};

} // namespace game
