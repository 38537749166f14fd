// Keeps a rider's hand on its grip as the bar turns and the body moves: the upper arm turns about the
// shoulder and the fore-arm about the elbow, two bones of the lengths they were modelled with, the
// elbow bending the way it was modelled. The arm's parts are children of the object that carries it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
template <class T> class TypeInfo;
}

namespace game {

class HandIK : public engine::Behaviour {
public:
    // Bar-shaped parts whose local +Z runs from shoulder to elbow and from elbow to wrist.
    engine::Ref<engine::Transform> upperArm, foreArm;
    engine::Ref<engine::Transform> hand;   // placed on the grip
    engine::Ref<engine::Transform> target; // the grip, on the parts that steer

    void Awake() override;
    void LateUpdate() override;

    static void Describe(engine::TypeInfo<HandIK>& t);

private:
    bool ready_ = false;
    engine::vec3 shoulder_{0}, bend_{0}; // in this object's space: the shoulder, the elbow's side
    float upperLength_ = 0, foreLength_ = 0;
};

} // namespace game
