// The rider's body on a moving motorcycle: the upper body hangs into a turn beyond the bike's own
// lean, tucks in with speed, sits up under hard braking and rises off the seat in the air, and the
// head turns back towards the horizon. The hands stay on the grips through HandIK. Without a vehicle
// controller above it (a menu's body parts) the rider keeps the modelled pose.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
template <class T> class TypeInfo;
}

namespace game {

class VehicleController;

class BikeAnimation : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> upperBody; // pivots at the hips
    engine::Ref<engine::Transform> head;
    float hangOff = 0.3f;   // share of the bike's lean the upper body adds into the turn
    float tuck = 12;        // degrees forward at the bike's top speed
    float sitUp = 8;        // degrees back under full braking
    float headLevel = 0.5f; // share of the whole lean the head takes back
    float airRise = 0.06f;  // metres off the seat in the air
    float response = 6;     // per second: how quickly the body follows

    void Awake() override;
    void LateUpdate() override;

    static void Describe(engine::TypeInfo<BikeAnimation>& t);

private:
    engine::Ref<VehicleController> controller_;
    engine::vec3 bodyPosition_{0};
    engine::quat bodyRotation_{1, 0, 0, 0}, headRotation_{1, 0, 0, 0};
    float roll_ = 0, pitch_ = 0, rise_ = 0;
};

} // namespace game
