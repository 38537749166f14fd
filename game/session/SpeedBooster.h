// Created while the motorcycle rides through a speed-boost volume: pushes it forward along its own axis
// every physics step until the session destroys it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
template <class T> class TypeInfo;
class Rigidbody;
} // namespace engine

namespace game {

// The forces of the trigger effects (boost, score boxes, explosives) are given for a car of this mass
// (kg); each is scaled by the motorcycle's mass over it, so it changes the speed as much as it would a car's.
inline constexpr float kTriggerReferenceMass = 1500;

class SpeedBooster : public engine::Behaviour {
public:
    engine::Ref<engine::Rigidbody> carRigidbody;
    float force = 50000; // newtons for a car of the reference mass; scaled to the body's own mass

    void FixedUpdate() override;

    static void Describe(engine::TypeInfo<SpeedBooster>& t);
};

} // namespace game
