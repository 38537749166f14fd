// The player vehicle's contact component: whether it stands on both wheels or flies since a take-off
// point, and whether its body touched anything while airborne. (Trigger volumes join with the riding
// session.)
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <functional>

namespace engine {
template <class T> class TypeInfo;
class Collider;
} // namespace engine

namespace game {

class VehicleController;

class CarCollision : public engine::Behaviour {
public:
    bool grounded = false;          // both wheels down; cleared only when both have left the ground
    bool firstTimeGrounded = false; // jump scoring waits for the first landing on both wheels
    bool touched = false;           // the body hit something since it left the ground
    engine::Ref<VehicleController> vehicleController;
    engine::vec3 jumpedPoint{0}; // where the last take-off was

    // The riding session joins here: told at each take-off (the point) and each landing.
    static inline std::function<void(engine::vec3)> onTakeOff;
    static inline std::function<void()> onLanded;
    // Trigger volumes the vehicle enters and leaves go to the riding session, which sets these.
    static inline std::function<void(CarCollision&, engine::Collider&)> onTriggerEnter, onTriggerExit;

    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter(engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    // The airborne and landing test with the wheels' contacts (one physics step's worth).
    void AirborneTest(bool frontGrounded, bool rearGrounded);

    static void Describe(engine::TypeInfo<CarCollision>& t);
};

} // namespace game
