// Starts a menu scene that shows the current vehicle's body parts at carPosition.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
template <class T> class TypeInfo;
}

namespace game {

class PerformanceManager : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> carPosition;

    void Awake() override;

    static void Describe(engine::TypeInfo<PerformanceManager>& t);
};

} // namespace game
